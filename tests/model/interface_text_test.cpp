/*
 * Tests the interface text helpers. WithArgs puts numbered arguments into a pattern, Translate and
 * TranslateMarked look text up through the translator that SetTextTranslator installs for the
 * whole process, and WithoutAccessKey strips access-key marks from captions.
 */
#include "model/interface_text.h"

#include <gtest/gtest.h>

#include <string>

namespace zuzever {
namespace {

TEST(InterfaceText, ArgumentsGoWhereTheTranslationPutsThem) {
  struct Case {
    const char* text;
    const char* expected;
  };
  const Case cases[] = {
      {"%1は%2までです。", "点は30までです。"},
      {"%2 are limited to %1", "30 are limited to 点"},
      {"%1%1", "点点"},
      {"100% of %1", "100% of 点"},  // a % without a digit stays
      {"%3 is not given", "%3 is not given"},
      {"ends in %", "ends in %"},
  };
  // %1 and %2 stand for the first and second arguments, in any order and as often as they appear.
  // A marker with no argument, or a % with no digit after it, is copied as it is.
  for (const Case& c : cases) EXPECT_EQ(WithArgs(c.text, {"点", "30"}), c.expected) << c.text;
  // An argument holding a marker is not filled in again.
  EXPECT_EQ(WithArgs("%1 and %2", {"%2", "b"}), "%2 and b");
}

TEST(InterfaceText, JapaneseWithoutATranslatorAndWhereTheTranslatorHasNone) {
  EXPECT_EQ(Translate("Menu", "保存"), "保存");
  // An empty answer counts as no translation, so the Japanese source is kept. The translator is
  // removed again at the end.
  SetTextTranslator([](const char* context, const char* source) -> std::string {
    return std::string(context) == "Menu" && std::string(source) == "保存" ? "Save" : "";
  });
  EXPECT_EQ(Translate("Menu", "保存"), "Save");
  // The view covers only the first six bytes, which are the two characters of 保存, so it is looked
  // up under that key.
  EXPECT_EQ(TranslateMarked("Menu", std::string_view("保存した", 6)), "Save");
  EXPECT_EQ(Translate("Question", "保存"), "保存");
  EXPECT_EQ(Translate("Menu", "終了"), "終了");
  SetTextTranslator(nullptr);
  EXPECT_EQ(Translate("Menu", "保存"), "保存");
}

TEST(InterfaceText, AccessKeysComeOffTheCaption) {
  const struct {
    const char* caption;
    const char* shown;
  } cases[] = {
      {"保存する(&S)", "保存する"},     {"&Save", "Save"},
      {"Do&n't Save", "Don't Save"},   {"Lines && Circles", "Lines & Circles"},
      {"(&&)", "(&)"},                 {"ends in &", "ends in &"},
      {"作図(継続)(&C)", "作図(継続)"}, {"後で", "後で"},
  };
  // A trailing (&X) goes together with its parentheses, a single & is removed, && becomes &, and a
  // lone & at the end stays.
  for (const auto& c : cases) EXPECT_EQ(WithoutAccessKey(c.caption), c.shown) << c.caption;
}

}  // namespace
}  // namespace zuzever
