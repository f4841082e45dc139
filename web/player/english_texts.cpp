/*
 * Looks up a translation by binary search over the sorted table. It compares (context, source)
 * pairs as string_views, which order byte by byte as the table's sort requires; no exact match
 * gives an empty text.
 */
#include "english_texts.h"

#include <algorithm>
#include <string_view>
#include <utility>

namespace zuzever {

std::string EnglishTextOf(const char* context, const char* source) {
  const auto key = [](const EnglishText& text) {
    return std::pair<std::string_view, std::string_view>(text.context, text.source);
  };
  const std::pair<std::string_view, std::string_view> wanted(context, source);
  const EnglishText* end = kEnglishTexts + kEnglishTextCount;
  const EnglishText* found = std::lower_bound(
      kEnglishTexts, end, wanted,
      [&](const EnglishText& text, const auto& target) { return key(text) < target; });
  return found != end && key(*found) == wanted ? found->translation : "";
}

}  // namespace zuzever
