#include "play_command.h"

#include <fstream>
#include <optional>

#include "canvas_size.h"
#include "command_options.h"
#include "model/escaped_text.h"
#include "platform/qt/gui_application.h"
#include "scenario_runner.h"
#include "tool_support.h"

namespace zuzever {

namespace {

constexpr const char* kUsage =
    "usage: zuzever-tool play SCRIPT [--size WxH] [--recovery DIR] [--language ja|en]";

struct PlayOptions {
  std::string script;
  CanvasSize size;
  std::string recovery;  // none without --recovery
  // Never the locale's, so that a transcript reads the same everywhere.
  InterfaceLanguage language = InterfaceLanguage::kJapanese;
};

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

constexpr OptionRow<PlayOptions> kOptions[] = {
    {"--size", kNeedsValue, SetCanvasSize<PlayOptions>},
    {"--recovery", "needs a folder", SetRecovery},
    {"--language", "needs ja or en", SetLanguage},
};

// The options, or the reason they cannot be used.
std::optional<PlayOptions> ParseOptions(const std::vector<std::string>& args,
                                        std::string& reason) {
  PlayOptions options;
  if (auto refused = ReadOptions<PlayOptions>(kOptions, args, "scenario file", options, options.script)) {
    reason = *refused;
    return std::nullopt;
  }
  return options;
}

}  // namespace

int RunPlayCommand(const std::vector<std::string>& args, std::ostream& out, std::ostream& err) {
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
  const auto gui = EnsureGuiApplication();
  return RunScenario(script, options->script, options->size, options->recovery, options->language,
                     out, err);
}

}  // namespace zuzever
