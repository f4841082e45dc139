/*
 * Picks the interface language from locale variables that LanguageOfLocale reads through a lookup
 * function. LanguageOf feeds it a map, so no real environment is touched. LANGUAGE, LC_ALL,
 * LC_MESSAGES and LANG are looked at in that order, and the first non-empty one decides. Only
 * values starting "en", alone or followed by '_' or '@', give English; anything else, or no
 * variable, gives Japanese.
 */
#include "platform/interface_language.h"

#include <gtest/gtest.h>

#include <map>
#include <string>

namespace zuzever {
namespace {

using Environment = std::map<std::string, std::string>;

InterfaceLanguage LanguageOf(const Environment& environment) {
  return LanguageOfLocale([&environment](const char* name) -> const char* {
    const auto found = environment.find(name);
    // A missing name gives nullptr, as with getenv; the pointer stays valid while the map lives.
    return found == environment.end() ? nullptr : found->second.c_str();
  });
}

TEST(InterfaceLanguage, TheFirstLocaleVariableSetDecides) {
  constexpr auto ja = InterfaceLanguage::kJapanese;
  constexpr auto en = InterfaceLanguage::kEnglish;
  struct Case {
    Environment environment;
    InterfaceLanguage expected;
  };
  // A LANGUAGE list with no entry for ja or en still decides, as Japanese, instead of falling
  // through to LANG.
  const Case cases[] = {
      {{}, ja},
      {{{"LANG", "en_US.UTF-8"}}, en},
      {{{"LANG", "ja_JP.UTF-8"}}, ja},
      {{{"LANG", "de_DE.UTF-8"}}, ja},
      {{{"LANG", "C"}}, ja},
      {{{"LANG", "POSIX"}}, ja},
      {{{"LANG", "C.UTF-8"}}, ja},
      {{{"LANG", "english"}}, ja},
      {{{"LANG", "en"}}, en},
      {{{"LANG", "en_GB@euro"}}, en},
      {{{"LC_MESSAGES", "en_GB.UTF-8"}, {"LANG", "ja_JP.UTF-8"}}, en},
      {{{"LC_ALL", "ja_JP.UTF-8"}, {"LC_MESSAGES", "en_GB.UTF-8"}}, ja},
      {{{"LANGUAGE", "en"}, {"LC_ALL", "ja_JP.UTF-8"}}, en},
      // An empty variable counts as not set.
      {{{"LANGUAGE", ""}, {"LC_ALL", ""}, {"LANG", "en_US"}}, en},
      // The first entry of the list that names one of the two languages.
      {{{"LANGUAGE", "fr:en_GB:ja"}, {"LANG", "ja_JP"}}, en},
      {{{"LANGUAGE", "ja:en"}}, ja},
      {{{"LANGUAGE", "fr:de"}, {"LANG", "en_US"}}, ja},
      {{{"LANGUAGE", ":en:"}}, en},
  };
  for (const Case& c : cases) {
    EXPECT_EQ(LanguageOf(c.environment), c.expected) << ::testing::PrintToString(c.environment);
  }
}

// LanguageNamed matches exactly: case, region suffix and blanks all make it fail.
TEST(InterfaceLanguage, OnlyJaAndEnNameALanguage) {
  EXPECT_EQ(LanguageNamed("ja"), InterfaceLanguage::kJapanese);
  EXPECT_EQ(LanguageNamed("en"), InterfaceLanguage::kEnglish);
  for (const char* name : {"", "EN", "en_US", "english", "fr", " en"}) {
    EXPECT_FALSE(LanguageNamed(name).has_value()) << name;
  }
}

}  // namespace
}  // namespace zuzever
