/*
 * Runs one fuzz input. The two leading bytes set the axis, label and locus switches and the number
 * of digits. The remaining bytes are written to a temporary file that is loaded as the load
 * command loads it, then reported and redrawn. Each input gets a fresh App, while the Qt
 * application and the image canvas persist across inputs.
 */
#include "figure_input.h"

#include <unistd.h>

#include <filesystem>
#include <fstream>
#include <memory>
#include <string>

#include "files/figure_report.h"
#include "interaction/app.h"
#include "interaction/redraw.h"
#include "model/text_functions.h"
#include "platform/headless_platform.h"
#include "platform/qt/gui_application.h"
#include "platform/qt/image_canvas.h"
#include "shell/file_commands.h"

namespace zuzever {
namespace {

constexpr int kCanvasWidth = 64;
constexpr int kCanvasHeight = 48;
constexpr std::uint8_t kAxisBit = 1;
constexpr std::uint8_t kLabelsBit = 2;
constexpr std::uint8_t kLocusBit = 4;

// One file for every input of this process.
const std::string& InputFile() {
  // Built once per process. The process id keeps parallel fuzzing processes from writing over each
  // other's file.
  static const std::string path =
      (std::filesystem::temp_directory_path() /
       ("zuzever-fuzz-" + std::to_string(::getpid()) + ".dat"))
          .string();
  return path;
}

Int16 SwitchOf(std::uint8_t switches, std::uint8_t bit) { return (switches & bit) != 0 ? kTrue : kFalse; }

}  // namespace

void RunFigureInput(const std::uint8_t* data, std::size_t size) {
  // Created on the first call and kept, so that image drawing has a GUI application behind it.
  static const std::unique_ptr<QGuiApplication> gui = EnsureGuiApplication();
  // Inputs too short to hold both switch bytes do nothing.
  if (size < kFigureInputSwitchBytes) return;
  const std::uint8_t switches = data[0];
  // The remainder keeps the digit count within 0 to kMaxDigits, whatever the byte holds.
  const auto digits = static_cast<Int16>(data[1] % (kMaxDigits + 1));
  // Truncated so that no tail of a longer earlier input survives after this one.
  std::ofstream(InputFile(), std::ios::binary | std::ios::trunc)
      .write(reinterpret_cast<const char*>(data + kFigureInputSwitchBytes),
             static_cast<std::streamsize>(size - kFigureInputSwitchBytes));

  // Kept, with the text masks it has made: every redraw starts by clearing it.
  static ImageCanvas canvas(kCanvasWidth, kCanvasHeight);
  HeadlessPlatform platform(canvas);
  App app(platform);
  app.view.AxisSW = SwitchOf(switches, kAxisBit);
  // NotChrDisp is the inverse of the labels bit: a set bit turns labels on.
  app.settings.NotChrDisp = SwitchOf(switches, kLabelsBit) == kTrue ? kFalse : kTrue;
  app.settings.NumOfDigits = digits;
  app.locus.LocusSW = SwitchOf(switches, kLocusBit);
  // Inputs that fail to load stop here, before the report and the redraw.
  if (!LoadFigure(app, InputFile()).ok) return;
  const std::string report = FigureReportText(app.store, app.CurrentFile);
  RedrawAll(app);
}

}  // namespace zuzever
