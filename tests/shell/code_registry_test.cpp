// The registry is the one place a construction code is described; what the
// rest of the program needs of a code, beside its entry, must be there for
// every code. The entries themselves are checked in tests/geometry.
#include <gtest/gtest.h>

#include <fstream>
#include <map>
#include <sstream>
#include <string>
#include <string_view>
#include <utility>

#include "geometry/construction_registry.h"
#include "geometry/object_descriptions.h"
#include "shell/menu_table.h"

namespace zuzever {
namespace {

std::string ReadText(const std::string& path) {
  std::ifstream in(path);
  std::ostringstream text;
  text << in.rdbuf();
  return text.str();
}

std::string Between(const std::string& text, std::size_t from, const std::string& open,
                    const std::string& close) {
  const std::size_t start = text.find(open, from);
  if (start == std::string::npos) return "";
  const std::size_t end = text.find(close, start + open.size());
  return end == std::string::npos ? "" : text.substr(start + open.size(), end - start - open.size());
}

std::string Unescaped(std::string text) {
  static const std::pair<const char*, const char*> kEntities[] = {
      {"&lt;", "<"}, {"&gt;", ">"}, {"&quot;", "\""}, {"&apos;", "'"}, {"&amp;", "&"}};
  for (const auto& [entity, character] : kEntities) {
    for (std::size_t at = text.find(entity); at != std::string::npos; at = text.find(entity, at + 1)) {
      text.replace(at, std::string_view(entity).size(), character);
    }
  }
  return text;
}

// The finished English texts of one context of the .ts file, by their source.
std::map<std::string, std::string> EnglishTexts(const std::string& ts, const std::string& context) {
  std::map<std::string, std::string> english;
  const std::size_t at = ts.find("<name>" + context + "</name>");
  if (at == std::string::npos) return english;
  const std::size_t end = ts.find("</context>", at);
  for (std::size_t message = ts.find("<message>", at); message < end;
       message = ts.find("<message>", message + 1)) {
    const std::string translation = Between(ts, message, "<translation", "</translation>");
    if (translation.starts_with(" type=\"unfinished\"")) continue;
    english[Unescaped(Between(ts, message, "<source>", "</source>"))] =
        translation.substr(translation.find('>') + 1);
  }
  return english;
}

bool HasMenuRow(std::string_view code) {
  for (const MenuItem& item : MenuTable()) {
    if (item.code == code) return true;
  }
  return false;
}

TEST(CodeRegistry, EveryCodeHasWhatTheProgramNeedsOfIt) {
  const std::string ts = ReadText(ZUZEVER_SOURCE_DIR "/translations/zuzever_en.ts");
  const std::string dictionary = ReadText(ZUZEVER_SOURCE_DIR "/fuzz/figure.dict");
  ASSERT_FALSE(ts.empty());
  ASSERT_FALSE(dictionary.empty());
  const std::map<std::string, std::string> english = EnglishTexts(ts, "Construction");
  for (const Construction& c : Constructions()) {
    const std::string code(c.code);
    SCOPED_TRACE(code);
    // Without a description the code itself is shown, in either language.
    if (!c.description.empty()) {
      const auto found = english.find(std::string(c.description));
      EXPECT_TRUE(found != english.end() && !found->second.empty()) << "no English description";
    }
    EXPECT_NE(dictionary.find("\"\\\"" + code + "\\\"\""), std::string::npos) << "not in the fuzz dictionary";
    if (!c.requirement.issued_by_command) continue;
    EXPECT_TRUE(HasMenuRow(c.code)) << "no menu row";
  }
}

// A step that computes something makes at least its first output, and a
// command makes what its output slots claim; the object list describes each.
TEST(CodeRegistry, EveryObjectACodeMakesIsDescribedInBothLanguages) {
  const std::map<std::string, std::string> english =
      EnglishTexts(ReadText(ZUZEVER_SOURCE_DIR "/translations/zuzever_en.ts"), "ObjectDescription");
  for (const Construction& c : Constructions()) {
    const Int16 first_input = c.requirement.inputs[0].kind;
    for (int slot = 1; slot <= kSlotCount; ++slot) {
      SCOPED_TRACE(std::string(c.code) + " output " + std::to_string(slot));
      const bool makes = c.requirement.outputs[static_cast<std::size_t>(slot - 1)].kind != 0 ||
                         (slot == 1 && c.evaluate != nullptr);
      const std::string_view description = DescriptionTemplate(c.code, slot, first_input);
      EXPECT_EQ(!description.empty(), makes);
      if (description.empty()) continue;
      const auto found = english.find(std::string(description));
      EXPECT_TRUE(found != english.end() && !found->second.empty()) << "no English description";
    }
  }
  // "円上" puts the bound point on a circle.
  const std::string_view on_circle = DescriptionTemplate(kBoundPointCode, 1, kCircleKind);
  EXPECT_NE(on_circle, DescriptionTemplate(kBoundPointCode, 1, kLineKind));
  EXPECT_TRUE(english.contains(std::string(on_circle)));
}

TEST(CodeRegistry, EveryMenuCodeIsACommandOfTheRegistry) {
  for (const MenuItem& item : MenuTable()) {
    if (item.code.empty()) continue;
    SCOPED_TRACE(item.name);
    const Construction* c = FindConstruction(item.code);
    ASSERT_NE(c, nullptr);
    EXPECT_TRUE(c->requirement.issued_by_command);
  }
}

}  // namespace
}  // namespace zuzever
