/*
 * Implements the render subcommand, which turns a figure file into a .png, .ppm, .svg or .pdf. The
 * options come from one table and are then checked as a whole. They are applied to an App before
 * the figure is loaded, so the load draws with them. Raster output draws on a scaled image canvas
 * and saves it, optionally cropped to the figure. Vector output loads on a canvas that keeps
 * nothing, then draws the whole figure once onto the file's surface.
 */
#include "render_command.h"

#include <cmath>
#include <optional>

#include "canvas_size.h"
#include "command_options.h"

#include "interaction/app.h"
#include "interaction/redraw.h"
#include "model/escaped_text.h"
#include "model/text_functions.h"
#include "parse_number.h"
#include "platform/headless_platform.h"
#include "platform/qt/gui_application.h"
#include "platform/qt/scaled_image_canvas.h"
#include "platform/qt/image_file.h"
#include "platform/qt/vector_file.h"
#include "platform/switchable_canvas.h"
#include "platform/white_paper_canvas.h"
#include "shell/picture_commands.h"
#include "tool_support.h"
#include "view/view_transform.h"

namespace zuzever {

namespace {

constexpr const char* kUsage =
    "usage: zuzever-tool render FILE -o OUT [--size WxH] [--axes] [--no-labels] [--digits N] "
    "[--dp D] [--scale R] [--background white] [--crop]";

constexpr const char* kWhiteBackground = "white";
// Device pixel ratios of the screens there are.
constexpr double kLargestScale = 4;

// The defaults give a full-size, uncropped picture on the ordinary background, with labels, no
// axes, no digits and the standard scale.
struct RenderOptions {
  std::string file;
  std::string out;
  CanvasSize size;
  bool axes = false;
  bool labels = true;
  Int16 digits = 0;
  double dp = kStandardDp;
  double scale = 1;
  bool white_paper = false;
  bool crop = false;
};

// Switches have an empty needs field in the table, so their value is always empty and is ignored.
std::string SetAxes(RenderOptions& options, const std::string&) {
  options.axes = true;
  return "";
}

std::string SetNoLabels(RenderOptions& options, const std::string&) {
  options.labels = false;
  return "";
}

std::string SetCrop(RenderOptions& options, const std::string&) {
  options.crop = true;
  return "";
}

// The file name alone chooses the writer later, so a name without one of these four endings is
// refused here.
std::string SetOut(RenderOptions& options, const std::string& value) {
  if (!IsImageFileName(value) && !IsVectorFileName(value)) {
    return "output \"" + value + "\" must end in .png, .ppm, .svg or .pdf";
  }
  options.out = value;
  return "";
}

std::string SetBackground(RenderOptions& options, const std::string& value) {
  if (value != kWhiteBackground) return "background \"" + value + "\" is not " + kWhiteBackground;
  options.white_paper = true;
  return "";
}

// Writing the range test as a negation also refuses NaN, because every comparison with NaN is
// false. For example, "1.5" passes, while "0.5" and "nan" are refused.
std::string SetScale(RenderOptions& options, const std::string& value) {
  const auto scale = ParseNumber<double>(value);
  if (!scale || !(*scale >= 1 && *scale <= kLargestScale)) {
    return "scale \"" + value + "\" is not a number from 1 to " +
           std::to_string(static_cast<int>(kLargestScale));
  }
  options.scale = *scale;
  return "";
}

std::string SetDigits(RenderOptions& options, const std::string& value) {
  const auto digits = ParseNumber<int>(value);
  // The range is checked on the int before narrowing to Int16, so large input cannot wrap into the
  // range.
  if (!digits || *digits < 0 || *digits > kMaxDigits) {
    return "digits \"" + value + "\" is not a whole number from 0 to " + std::to_string(kMaxDigits);
  }
  options.digits = static_cast<Int16>(*digits);
  return "";
}

std::string SetDp(RenderOptions& options, const std::string& value) {
  const auto dp = ParseNumber<double>(value);
  // Infinity, NaN, zero and negative values are all refused, since dp divides the world across the
  // canvas pixels. For example, "0" and "inf" both fail.
  if (!dp || !std::isfinite(*dp) || *dp <= 0) return "dp \"" + value + "\" is not a positive number";
  options.dp = *dp;
  return "";
}

// Only -o, --size, --digits, --dp, --scale and --background consume the following argument. Any
// other word starting with '-' that is not in this table is reported as an unknown option.
constexpr OptionRow<RenderOptions> kOptions[] = {
    {"--axes", "", SetAxes},
    {"--no-labels", "", SetNoLabels},
    {"-o", kNeedsValue, SetOut},
    {"--size", kNeedsValue, SetCanvasSize<RenderOptions>},
    {"--digits", kNeedsValue, SetDigits},
    {"--dp", kNeedsValue, SetDp},
    {"--scale", kNeedsValue, SetScale},
    {"--background", kNeedsValue, SetBackground},
    {"--crop", "", SetCrop},
};

// The options, or the reason they cannot be used.
std::optional<RenderOptions> ParseOptions(const std::vector<std::string>& args,
                                          std::string& reason) {
  RenderOptions options;
  // The one non-option argument becomes options.file. Both a missing file and a second file are
  // refused by ReadOptions.
  if (auto refused = ReadOptions<RenderOptions>(kOptions, args, "figure file", options, options.file)) {
    reason = *refused;
    return std::nullopt;
  }
  if (options.out.empty()) {
    reason = "no output file (-o OUT)";
    return std::nullopt;
  }
  // This check runs after all options are read, so --size and --scale may come in either order and
  // are still judged together.
  if (DeviceSide(options.size.width, options.scale) > kLargestCanvasSide ||
      DeviceSide(options.size.height, options.scale) > kLargestCanvasSide) {
    reason = "the size at that scale exceeds " + std::to_string(kLargestCanvasSide) +
             " pixels a side";
    return std::nullopt;
  }
  return options;
}

// The scale is set first and SetScreen is then called with the canvas. Labels are hidden by
// setting NotChrDisp to kTrue when --no-labels was given.
void ApplyOptions(App& app, const RenderOptions& options) {
  app.view.dp = options.dp;
  SetScreen(app.view, app.canvas);
  app.view.AxisSW = options.axes ? kTrue : kFalse;
  app.settings.NotChrDisp = options.labels ? kFalse : kTrue;
  app.settings.NumOfDigits = options.digits;
}

// The figure's area when the picture is cropped to it.
std::optional<PixelArea> CropOf(App& app, const RenderOptions& options) {
  // Without --crop the result is empty, and each caller then uses the whole canvas.
  return options.crop ? FigureArea(app) : std::nullopt;
}

int CannotWrite(const RenderOptions& options, const std::string& reason, std::ostream& err) {
  err << "zuzever-tool: " << EscapedText(options.out)
      << ": cannot write the image: " << EscapedText(reason) << '\n';
  return kInputError;
}

// With a white background, the platform draws through a WhitePaperCanvas that wraps the screen
// canvas, so the saved image is still read from the screen. The default area is the whole canvas
// in its given size, and the scale is passed alongside it for cropping.
int RenderImage(const RenderOptions& options, std::ostream& err) {
  ScaledImageCanvas screen(options.size.width, options.size.height, options.scale);
  WhitePaperCanvas paper(screen.canvas());
  HeadlessPlatform platform(options.white_paper ? paper : screen.canvas());
  ReportEventsTo(platform, err);
  App app(platform);
  ApplyOptions(app, options);
  // A figure that cannot be loaded has already been reported on err by this call, so only the
  // status is returned here.
  if (!LoadFigureOrReport(app, options.file, err)) return kInputError;
  const PixelArea area = CropOf(app, options).value_or(
      PixelArea{0, 0, options.size.width, options.size.height});
  std::string reason;
  if (!SaveImageFile(CroppedImage(screen.Image(), area, options.scale), options.out, reason)) {
    return CannotWrite(options, reason, err);
  }
  return 0;
}

// The load draws on a canvas that keeps nothing; the picture is then drawn
// once, so that nothing erased on the way reaches it.
int RenderVector(const RenderOptions& options, std::ostream& err) {
  NullCanvas pixels(options.size.width, options.size.height);
  SwitchableCanvas canvas(pixels);
  HeadlessPlatform platform(canvas);
  ReportEventsTo(platform, err);
  App app(platform);
  ApplyOptions(app, options);
  if (!LoadFigureOrReport(app, options.file, err)) return kInputError;
  // The load has reported what drawing the figure raises.
  platform.SetListener(nullptr);
  std::string reason;
  // The picture keeps the requested size at scale 1. Its drawing callback runs when the file is
  // written, and the figure's crop area is taken from the loaded app.
  const Picture picture{options.size.width, options.size.height, 1, [&](Canvas& surface) {
                          WhitePaperCanvas paper(surface);
                          // The switchable canvas points at the file's surface, or at a white
                          // paper over it, only while DrawWholeFigure runs. It then points back at
                          // pixels, so no later drawing reaches a surface that the writer owns.
                          canvas.SwitchTo(options.white_paper ? static_cast<Canvas&>(paper) : surface);
                          DrawWholeFigure(app);
                          canvas.SwitchTo(pixels);
                        },
                        CropOf(app, options)};
  const bool written = WriteVectorFile(options.out, picture, reason);
  return written ? 0 : CannotWrite(options, reason, err);
}

}  // namespace

// Returns kUsageError for bad options and kInputError for an unreadable figure or an unwritable
// output. It returns 0 on success; out is unused because nothing is printed.
int RunRenderCommand(const std::vector<std::string>& args, std::ostream&, std::ostream& err) {
  std::string reason;
  const std::optional<RenderOptions> options = ParseOptions(args, reason);
  if (!options) {
    err << "zuzever-tool: render: " << EscapedText(reason) << " (" << kUsage << ")\n";
    return kUsageError;
  }
  // The GUI application is made only after the options are accepted, and it lives through both
  // kinds of rendering.
  const auto gui = EnsureGuiApplication();
  // The writer is chosen by the output name's ending, the same test SetOut already checked.
  return IsVectorFileName(options->out) ? RenderVector(*options, err) : RenderImage(*options, err);
}

}  // namespace zuzever
