/*
 * Picks the interface language from locale variables read through an EnvironmentLookup in a fixed
 * order; LanguageOfList walks a colon-separated list, and LanguageNamed recognises only "ja" and
 * "en".
 */
#include "platform/interface_language.h"

#include <string>

namespace zuzever {

namespace {

// Checked in this order; the first one that is set and non-empty decides, even when it names
// neither language.
constexpr const char* kLocaleVariables[] = {"LANGUAGE", "LC_ALL", "LC_MESSAGES", "LANG"};

// "en_GB.UTF-8@euro" names the language "en".
std::string_view LanguagePart(std::string_view locale) {
  return locale.substr(0, locale.find_first_of("_.@"));
}

std::optional<InterfaceLanguage> LanguageOfList(std::string_view list) {
  while (!list.empty()) {
    const std::size_t colon = list.find(':');
    // For "fr:en_US:ja" the first entry gives "fr", which names nothing; the second gives "en", so
    // the result is English.
    if (const auto language = LanguageNamed(LanguagePart(list.substr(0, colon)))) return language;
    if (colon == std::string_view::npos) break;
    list.remove_prefix(colon + 1);
  }
  return std::nullopt;
}

}  // namespace

std::optional<InterfaceLanguage> LanguageNamed(std::string_view name) {
  if (name == "ja") return InterfaceLanguage::kJapanese;
  if (name == "en") return InterfaceLanguage::kEnglish;
  return std::nullopt;
}

InterfaceLanguage LanguageOfLocale(const EnvironmentLookup& lookup) {
  for (const char* variable : kLocaleVariables) {
    const char* value = lookup(variable);
    if (value == nullptr || *value == '\0') continue;
    // A set variable ends the search: LC_ALL=de with LANG=en_US gives Japanese, because LANG is
    // never read.
    return LanguageOfList(value).value_or(InterfaceLanguage::kJapanese);
  }
  return InterfaceLanguage::kJapanese;
}

}  // namespace zuzever
