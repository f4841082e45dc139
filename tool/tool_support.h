#pragma once
// What the subcommands of zuzever-tool share: exit statuses, the default
// canvas, and loading a figure with its events and errors on stderr.
#include <ostream>
#include <string>

namespace zuzever {

struct App;
class HeadlessPlatform;

constexpr int kInputError = 1;
constexpr int kUsageError = 2;
constexpr int kDefaultCanvasWidth = 401;
constexpr int kDefaultCanvasHeight = 301;

// Message boxes, beeps and dialogs raised by the program go to `err`.
void ReportEventsTo(HeadlessPlatform& platform, std::ostream& err);
// Loads `path` as the load command does; on failure prints one line
// "zuzever-tool: FILE[:LINE]: reason" and returns false.
bool LoadFigureOrReport(App& app, const std::string& path, std::ostream& err);

}  // namespace zuzever
