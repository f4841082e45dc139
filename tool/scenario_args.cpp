/*
 * Splits the text after a command word into blank-separated words that point into that same text,
 * so RestAfter can find where a word ends and return everything after it with inner blanks kept.
 * The remaining functions build the error wordings that the scenario commands return.
 */
#include "scenario_args.h"

namespace zuzever {

namespace {

constexpr std::string_view kBlanks = " \t";

std::string Quoted(std::string_view word) { return "\"" + std::string(word) + "\""; }

}  // namespace

std::string_view TrimBlanks(std::string_view text) {
  const auto first = text.find_first_not_of(kBlanks);
  if (first == std::string_view::npos) return {};
  const auto last = text.find_last_not_of(kBlanks);
  return text.substr(first, last - first + 1);
}

std::vector<std::string_view> SplitWords(std::string_view text) {
  std::vector<std::string_view> words;
  std::size_t at = text.find_first_not_of(kBlanks);
  while (at != std::string_view::npos) {
    // On the last word find_first_of gives npos, and min turns that into the text's end: for "ab"
    // starting at 0, end is 2.
    const std::size_t end = std::min(text.find_first_of(kBlanks, at), text.size());
    words.push_back(text.substr(at, end - at));
    at = text.find_first_not_of(kBlanks, end);
  }
  return words;
}

ScenarioArgs::ScenarioArgs(std::string_view text) : text_(text), words_(SplitWords(text)) {}

std::string_view ScenarioArgs::RestAfter(std::size_t skipped) const {
  if (skipped >= words_.size()) return {};
  if (skipped == 0) return TrimBlanks(text_);
  const std::string_view last = words_[skipped - 1];
  // This works because every word views text_ itself. For "a  b c" with skipped 1, word "a" ends
  // at offset 1, so the rest is "  b c", trimmed to "b c".
  const auto end = static_cast<std::size_t>(last.data() + last.size() - text_.data());
  return TrimBlanks(text_.substr(end));
}

std::string Missing(std::string_view what) { return "missing " + std::string(what); }

std::string Unexpected(std::string_view word) { return "unexpected argument " + Quoted(word); }

std::string Bad(std::string_view what, std::string_view word) {
  return "bad " + std::string(what) + " " + Quoted(word);
}

ScenarioError NothingAfter(const ScenarioArgs& args, std::size_t used) {
  if (args.size() > used) return Unexpected(args[used]);
  return std::nullopt;
}

}  // namespace zuzever
