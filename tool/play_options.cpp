#include "play_options.h"

#include <fstream>
#include <optional>

#include "model/escaped_text.h"
#include "tool_support.h"

namespace zuzever {

namespace {

constexpr const char* kUsage =
    "usage: zuzever-tool play SCRIPT [--size WxH] [--recovery DIR] [--language ja|en]";

// The options, or the reason they cannot be used.
std::optional<PlayOptions> ParseOptions(const std::vector<std::string>& args,
                                        std::string& reason) {
  PlayOptions options;
  bool have_script = false;
  for (std::size_t i = 0; i < args.size(); ++i) {
    const std::string& arg = args[i];
    if (arg == "--size") {
      if (i + 1 == args.size()) {
        reason = "--size needs a value";
        return std::nullopt;
      }
      const std::string& value = args[++i];
      const auto size = ParseCanvasSize(value);
      if (!size) {
        reason = "size \"" + value + "\" is not WxH with " + CanvasSideRule();
        return std::nullopt;
      }
      options.size = *size;
    } else if (arg == "--recovery") {
      if (i + 1 == args.size() || args[i + 1].empty()) {
        reason = "--recovery needs a folder";
        return std::nullopt;
      }
      options.recovery = args[++i];
    } else if (arg == "--language") {
      const auto language = i + 1 < args.size() ? LanguageNamed(args[i + 1]) : std::nullopt;
      if (!language) {
        reason = "--language needs ja or en";
        return std::nullopt;
      }
      options.language = *language;
      ++i;
    } else if (arg.starts_with("-") && arg.size() > 1) {
      reason = "unknown option \"" + arg + "\"";
      return std::nullopt;
    } else if (have_script) {
      reason = "more than one scenario file";
      return std::nullopt;
    } else {
      options.script = arg;
      have_script = true;
    }
  }
  if (!have_script) {
    reason = "no scenario file";
    return std::nullopt;
  }
  return options;
}

}  // namespace

int RunPlay(const std::vector<std::string>& args, std::ostream& err,
            const std::function<int(const PlayOptions&, std::istream& script)>& play) {
  std::string reason;
  const std::optional<PlayOptions> options = ParseOptions(args, reason);
  if (!options) {
    err << "zuzever-tool: play: " << EscapedText(reason) << " (" << kUsage << ")\n";
    return kUsageError;
  }
  std::ifstream script(options->script, std::ios::binary);
  if (!script) {
    err << "zuzever-tool: " << EscapedText(options->script) << ": cannot open the scenario\n";
    return kInputError;
  }
  return play(*options, script);
}

}  // namespace zuzever
