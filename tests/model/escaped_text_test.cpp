#include <gtest/gtest.h>

#include <string>

#include "model/escaped_text.h"

namespace zuzever {
namespace {

TEST(EscapedText, WritesOutControlCharacters) {
  struct Case {
    std::string text;
    std::string shown;
  };
  const Case cases[] = {
      {std::string("1\rX"), "1\\rX"},
      // Sets a terminal's title, then clears its screen.
      {std::string("\x1b]0;owned\x07\x1b[2J"), "\\x1b]0;owned\\x07\\x1b[2J"},
      {std::string("a\tb\nc"), "a\\tb\\nc"},
      {std::string("\x7f", 1), "\\x7f"},
      {std::string("\0z", 2), "\\x00z"},
      {"\xc2\x9b" "2J", "\\u009b2J"},
  };
  for (const Case& c : cases) EXPECT_EQ(EscapedText(c.text), c.shown) << c.shown;
}

TEST(EscapedText, KeepsValidTextAndEscapesStrayBytes) {
  const std::string japanese = "作図データ ½ 𝑥 C:\\図\\a.dat";
  EXPECT_EQ(EscapedText(japanese), japanese);
  EXPECT_EQ(EscapedText(EscapedText("\x1b[2J")), EscapedText("\x1b[2J"));
  // A Shift_JIS byte pair, a cut sequence, an overlong slash, a surrogate.
  EXPECT_EQ(EscapedText("\x82\xa0"), "\\x82\\xa0");
  EXPECT_EQ(EscapedText("a\xe4\xbd"), "a\\xe4\\xbd");
  EXPECT_EQ(EscapedText("\xc0\xaf"), "\\xc0\\xaf");
  EXPECT_EQ(EscapedText("\xed\xa0\x80"), "\\xed\\xa0\\x80");
}

}  // namespace
}  // namespace zuzever
