#include "scenario_session.h"

#include "model/escaped_text.h"
#include "shell/start_up.h"
#include "shell/view_commands.h"

namespace zuzever {

ScenarioSession::ScenarioSession(CanvasSize size, std::ostream& transcript)
    : canvas(size.width, size.height), platform(canvas), app(platform), out(transcript) {
  platform.SetListener([this](const std::string& event) { out << EscapedText(event) << '\n'; });
  platform.SetPictureMaker(&pictures);
  StartUp(app);
  CanvasSizeChanged(app);
}

}  // namespace zuzever
