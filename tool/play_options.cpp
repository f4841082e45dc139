/*
 * Parses the play subcommand's arguments through one option table; the single argument that is not
 * an option becomes the script path. RunPlay reports bad options as a usage error and an
 * unreadable script as an input error. Only then does it hand the parsed options and the open
 * stream to the caller's play function.
 */
#include "play_options.h"

#include <fstream>
#include <optional>

#include "command_options.h"
#include "model/escaped_text.h"
#include "tool_support.h"

namespace zuzever {

namespace {

constexpr const char* kUsage =
    "usage: zuzever-tool play SCRIPT [--size WxH] [--recovery DIR] [--language ja|en]";

// This check applies even though the table marks --recovery as taking a value: an explicitly empty
// word such as "" would otherwise set no folder.
std::string SetRecovery(PlayOptions& options, const std::string& value) {
  if (value.empty()) return "--recovery needs a folder";
  options.recovery = value;
  return "";
}

std::string SetLanguage(PlayOptions& options, const std::string& value) {
  const auto language = LanguageNamed(value);
  if (!language) return "--language needs ja or en";
  options.language = *language;
  return "";
}

// Each row with a non-empty second field takes the next argument as its value. Its text is the
// message shown when that argument is missing.
constexpr OptionRow<PlayOptions> kOptions[] = {
    {"--size", kNeedsValue, SetCanvasSize<PlayOptions>},
    {"--recovery", "needs a folder", SetRecovery},
    {"--language", "needs ja or en", SetLanguage},
};

// The options, or the reason they cannot be used.
std::optional<PlayOptions> ParseOptions(const std::vector<std::string>& args,
                                        std::string& reason) {
  PlayOptions options;
  // The file argument is written straight into options.script, so a successful parse always
  // carries a script path.
  if (auto refused = ReadOptions<PlayOptions>(kOptions, args, "scenario file", options, options.script)) {
    reason = *refused;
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
  // The script is opened in binary, so its bytes reach the player exactly as stored, with no
  // newline translation.
  std::ifstream script(options->script, std::ios::binary);
  if (!script) {
    err << "zuzever-tool: " << EscapedText(options->script) << ": cannot open the scenario\n";
    return kInputError;
  }
  return play(*options, script);
}

}  // namespace zuzever
