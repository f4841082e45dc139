/*
 * Builds a session's parts in dependency order: the canvas from the system, the platform on the
 * canvas, then the app on the platform. It also routes every platform event to the transcript.
 * Start runs start-up once and, when a recovery folder is given, offers the copies left there.
 */
#include "scenario_session.h"

#include "model/escaped_text.h"
#include "shell/recovery.h"
#include "shell/start_up.h"
#include "shell/view_commands.h"

namespace zuzever {

ScenarioSession::ScenarioSession(PlayerSystem& player_system, const std::string& recovery,
                                 std::ostream& transcript)
    : system(player_system),
      canvas(player_system.Canvas()),
      platform(canvas),
      app(platform),
      out(transcript),
      recovery_folder(recovery) {
  platform.SetListener([this](const std::string& event) { out << EscapedText(event) << '\n'; });
  platform.SetPictureMaker(system.Pictures());
}

void ScenarioSession::Start() {
  started = true;
  StartUp(app);
  CanvasSizeChanged(app);
  if (recovery_folder.empty()) return;
  UseRecoveryFolder(app, recovery_folder);
  OfferLeftCopies(app);
}

}  // namespace zuzever
