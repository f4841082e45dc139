/*
 * Routes a headless platform's events to a stream and turns a failed figure load into one error
 * line.
 */
#include "tool_support.h"

#include "model/escaped_text.h"
#include "platform/headless_platform.h"
#include "shell/file_commands.h"

namespace zuzever {

void ReportEventsTo(HeadlessPlatform& platform, std::ostream& err) {
  platform.SetListener([&err](const std::string& event) { err << EscapedText(event) << '\n'; });
}

bool LoadFigureOrReport(App& app, const std::string& path, std::ostream& err) {
  const FileResult result = LoadFigure(app, path);
  if (result.ok) return true;
  err << "zuzever-tool: " << EscapedText(path);
  // The line number appears only when the load reports a positive one.
  if (result.line > 0) err << ':' << result.line;
  err << ": " << result.message << '\n';
  return false;
}

}  // namespace zuzever
