/*
 * Plays a scenario for the play subcommand. RunPlay handles the options and opens the script; this
 * callback then runs the scenario while a GUI application exists.
 */
#include "play_command.h"

#include "platform/qt/gui_application.h"
#include "play_options.h"
#include "qt_scenario.h"

namespace zuzever {

int RunPlayCommand(const std::vector<std::string>& args, std::ostream& out, std::ostream& err) {
  return RunPlay(args, err, [&](const PlayOptions& options, std::istream& script) {
    // gui is held until RunScenario returns, so the Qt canvas, pictures and translations have an
    // application for the whole run.
    const auto gui = EnsureGuiApplication();
    return RunScenario(script, options.script, options.size, options.recovery, options.language,
                       out, err);
  });
}

}  // namespace zuzever
