#pragma once
// The language of the window's texts: Japanese, the program's own, or
// English. Figure data stays Japanese in both.
#include <functional>
#include <optional>
#include <string_view>

namespace zuzever {

enum class InterfaceLanguage { kJapanese, kEnglish };

// "ja" or "en" as given to --language; nothing for any other text.
std::optional<InterfaceLanguage> LanguageNamed(std::string_view name);

// An environment variable's value, null when it is not set.
using EnvironmentLookup = std::function<const char*(const char* name)>;

// What the desktop's locale asks for: the first set of LANGUAGE, LC_ALL,
// LC_MESSAGES and LANG decides, English when it names English and Japanese
// otherwise ("C" and "POSIX" included). LANGUAGE is a list of preferences;
// its first entry that names one of the two languages decides.
InterfaceLanguage LanguageOfLocale(const EnvironmentLookup& lookup);

}  // namespace zuzever
