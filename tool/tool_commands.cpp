/*
 * Dispatches zuzever-tool's command line. Render and play get the arguments after their name,
 * while report and check each take exactly one file, load it into a headless program and print
 * what it holds. Any other shape of arguments prints the usage and returns kUsageError. A failed
 * load returns kInputError after its reason has gone to err.
 */
#include "tool_commands.h"

#include <string_view>

#include "files/figure_report.h"
#include "platform/canvas.h"
#include "platform/headless_platform.h"
#include "interaction/app.h"
#include "play_command.h"
#include "render_command.h"
#include "tool_support.h"

namespace zuzever {
namespace {

// Printed for every argument list RunTool does not match, such as "report" alone or "check a b".
constexpr std::string_view kUsage =
    "usage: zuzever-tool report FILE | check FILE | render FILE -o OUT [options] | play SCRIPT "
    "[--size WxH] [--recovery DIR] [--language ja|en]";

// A figure loaded as the load command does, on a headless canvas; message
// boxes and beeps on the way go to `err`.
class LoadedFigure {
 public:
  // Members are built in their declared order (canvas, platform, app), each from the one before,
  // so that order must stay. Events go to err before loading, so messages raised during the load
  // are seen.
  LoadedFigure(const std::string& path, std::ostream& err)
      : canvas_(kDefaultCanvasWidth, kDefaultCanvasHeight), platform_(canvas_), app_(platform_) {
    ReportEventsTo(platform_, err);
    ok_ = LoadFigureOrReport(app_, path, err);
  }
  bool ok() const { return ok_; }
  const App& app() const { return app_; }

 private:
  NullCanvas canvas_;
  HeadlessPlatform platform_;
  App app_;
  bool ok_ = false;
};

int Report(const std::string& path, std::ostream& out, std::ostream& err) {
  LoadedFigure figure(path, err);
  if (!figure.ok()) return kInputError;
  out << WithLfLineEnds(FigureReportText(figure.app().store, figure.app().CurrentFile));
  return 0;
}

int Check(const std::string& path, std::ostream& out, std::ostream& err) {
  LoadedFigure figure(path, err);
  if (!figure.ok()) return kInputError;
  const FigureStore& store = figure.app().store;
  out << "ok: " << store.LMCT << " steps, " << store.NumOfObj[kNumberKind] << " numbers, "
      << store.NumOfObj[kPointKind] << " points, " << store.NumOfObj[kLineKind] << " lines, "
      << store.NumOfObj[kCircleKind] << " circles\n";
  return 0;
}

}  // namespace

int RunTool(const std::vector<std::string>& args, std::ostream& out, std::ostream& err) {
  if (!args.empty() && args[0] == "render") {
    return RunRenderCommand(std::vector<std::string>(args.begin() + 1, args.end()), out, err);
  }
  if (!args.empty() && args[0] == "play") {
    return RunPlayCommand(std::vector<std::string>(args.begin() + 1, args.end()), out, err);
  }
  if (args.size() == 2 && args[0] == "report") return Report(args[1], out, err);
  if (args.size() == 2 && args[0] == "check") return Check(args[1], out, err);
  err << kUsage << '\n';
  return kUsageError;
}

}  // namespace zuzever
