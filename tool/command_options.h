#pragma once
// The options of a subcommand as one table, a row per option, read by one
// loop; the argument that is no option is the file the subcommand works on.
#include <optional>
#include <span>
#include <string>
#include <string_view>
#include <vector>

namespace zuzever {

// What an option that takes a value is told when it has none.
inline constexpr std::string_view kNeedsValue = "needs a value";

template <typename Options>
struct OptionRow {
  std::string_view name;
  // What the option is told when its value is missing; empty for a switch,
  // which takes no value.
  std::string_view needs;
  // Sets the option from its value; the reason the value cannot be used,
  // or empty.
  std::string (*set)(Options& options, const std::string& value);
};

// Reads `args` by `table` into `options` and `file`; the reason they cannot
// be used, or nothing. `file_kind` names the file in the reasons.
template <typename Options>
std::optional<std::string> ReadOptions(std::span<const OptionRow<Options>> table,
                                       const std::vector<std::string>& args,
                                       std::string_view file_kind, Options& options,
                                       std::string& file) {
  bool have_file = false;
  for (std::size_t i = 0; i < args.size(); ++i) {
    const std::string& arg = args[i];
    const OptionRow<Options>* row = nullptr;
    for (const OptionRow<Options>& candidate : table) {
      if (candidate.name == arg) row = &candidate;
    }
    if (row != nullptr) {
      std::string value;
      if (!row->needs.empty()) {
        if (i + 1 == args.size()) return arg + " " + std::string(row->needs);
        value = args[++i];
      }
      if (std::string reason = row->set(options, value); !reason.empty()) return reason;
    } else if (arg.starts_with("-") && arg.size() > 1) {
      return "unknown option \"" + arg + "\"";
    } else if (have_file) {
      return "more than one " + std::string(file_kind);
    } else {
      file = arg;
      have_file = true;
    }
  }
  if (!have_file) return "no " + std::string(file_kind);
  return std::nullopt;
}

}  // namespace zuzever
