/*
 * Plays each fuzz input as a scenario script on a 64 by 48 canvas with the Japanese interface. Its
 * transcript and error output are collected in memory and thrown away. The first call makes a
 * per-process scratch folder the working directory, and it stays so for every later input.
 */
#include "play_input.h"

#include <unistd.h>

#include <filesystem>
#include <memory>
#include <sstream>
#include <string>

#include "platform/qt/gui_application.h"
#include "qt_scenario.h"

namespace zuzever {

namespace {

constexpr CanvasSize kCanvas{64, 48};

// Entered once: every input of this process plays there.
void EnterScratchFolder() {
  const auto folder = std::filesystem::temp_directory_path() /
                      ("zuzever-fuzz-play-" + std::to_string(::getpid()));
  std::filesystem::create_directories(folder);
  std::filesystem::current_path(folder);
}

}  // namespace

void RunPlayInput(const std::uint8_t* data, std::size_t size) {
  static const std::unique_ptr<QGuiApplication> gui = EnsureGuiApplication();
  // The comma expression makes the static's one-time initialisation enter the folder exactly once.
  static const bool entered = (EnterScratchFolder(), true);
  (void)entered;
  std::istringstream script(std::string(reinterpret_cast<const char*>(data), size));
  std::ostringstream transcript;
  std::ostringstream errors;
  RunScenario(script, "fuzz.scn", kCanvas, "", InterfaceLanguage::kJapanese, transcript, errors);
}

}  // namespace zuzever
