#pragma once
// The words of a scenario line after its command word, and the reasons a
// line cannot be used.
#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace zuzever {

// Why a scenario line cannot be used; empty when it could.
using ScenarioError = std::optional<std::string>;

class ScenarioArgs {
 public:
  // `text` is what follows the command word.
  explicit ScenarioArgs(std::string_view text);
  std::size_t size() const { return words_.size(); }
  std::string_view operator[](std::size_t i) const { return words_[i]; }
  // The text after the first `skipped` words, blanks trimmed at both ends.
  std::string_view RestAfter(std::size_t skipped) const;

 private:
  std::string_view text_;
  std::vector<std::string_view> words_;
};

std::string Missing(std::string_view what);
std::string Unexpected(std::string_view word);
std::string Bad(std::string_view what, std::string_view word);
// An error unless there is no argument after the first `used`.
ScenarioError NothingAfter(const ScenarioArgs& args, std::size_t used);

// Blanks are spaces and tabs.
std::string_view TrimBlanks(std::string_view text);
std::vector<std::string_view> SplitWords(std::string_view text);

}  // namespace zuzever
