/*
 * Plays a scenario on a Qt image canvas. The interface texts come from the chosen language's
 * translation, which is loaded first. If that translation is missing, nothing is played and an
 * input error is returned.
 */
#include "qt_scenario.h"

#include "platform/qt/image_file.h"
#include "platform/qt/interface_translation.h"
#include "scenario_runner.h"
#include "tool_support.h"

namespace zuzever {

bool QtPlayerSystem::SaveCanvasImage(const std::string& path, std::string& reason) {
  return SaveImageFile(canvas_.Image(), path, reason);
}

int RunScenario(std::istream& script, const std::string& name, CanvasSize size,
                const std::string& recovery_folder, InterfaceLanguage language, std::ostream& out,
                std::ostream& err) {
  // The translation object stays alive until RunScenario returns, so every text shown during the
  // run comes from it.
  const InterfaceTranslation translation(language);
  if (!translation.Loaded()) {
    err << "zuzever-tool: the English texts of the program are missing\n";
    return kInputError;
  }
  // The system owns the image canvas sized from the options and the pictures maker. PlayScenario
  // draws on it and saves its images through it.
  QtPlayerSystem system(size);
  return PlayScenario(script, name, system, recovery_folder, out, err);
}

}  // namespace zuzever
