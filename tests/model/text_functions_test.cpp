/*
 * Table-driven tests of the text helpers: splitting fields and file paths, writing and reading
 * numbers as text, fitting texts to display columns and cutting fractions. Each test walks an
 * array of cases and prints the input on failure, so one failing case does not hide the others.
 */
#include <gtest/gtest.h>

#include <cfloat>
#include <cmath>
#include <limits>
#include <optional>
#include <string>

#include "model/fixed_text.h"
#include "model/text_functions.h"

namespace zuzever {
namespace {

// Concatenates count copies of text, giving an empty string for a count of zero or less; the cases
// use it to build texts with an exact number of multi-byte characters.
std::string Repeat(const std::string& text, int count) {
  std::string repeated;
  for (int i = 0; i < count; ++i) repeated += text;
  return repeated;
}

// Fields are numbered from 1, and any one character of delimiters ends a field. An n past the last
// field, or an n of zero or less, gives an empty field. An empty delimiter set makes the whole
// text field 1.
TEST(FieldOf, SplitsAtTheNearestDelimiter) {
  struct Case {
    std::string text;
    std::string delimiters;
    int n;
    std::string field;
  };
  // Sets the search window: a delimiter is found only within the first 99 characters from the
  // field's start. With 98 leading characters the comma is the 99th and splits; with 99 it is the
  // 100th, so the rest of the text becomes the field.
  const std::string long_head(99, 'x');
  const Case cases[] = {
      {"a,b,c", ",", 1, "a"},
      {"a,b,c", ",", 2, "b"},
      {"a,b,c", ",", 3, "c"},
      {"a,b,c", ",", 4, ""},
      {"a,,b", ",", 2, ""},
      {"a,,b", ",", 3, "b"},
      {",a", ",", 1, ""},
      {",a", ",", 2, "a"},
      {"abc", ",", 1, "abc"},
      {"abc", ",", 2, ""},
      {"", ",", 1, ""},
      {"", ",", 2, ""},
      {"a,b", "", 1, "a,b"},
      {"a,b", "", 2, ""},
      {"a,b", ",", 0, ""},
      {"a,b", ",", -3, ""},
      {"a+b*c", "+-*/^", 2, "b"},
      {"a+b*c", "+-*/^", 3, "c"},
      {"N1-N2", "+-*/^", 1, "N1"},
      {"r@N1*2", "@", 2, "N1*2"},
      {"名前=値", "=", 1, "名前"},
      {"名前=値", "=", 2, "値"},
      {"a、b", "、", 2, "b"},
      {long_head.substr(1) + ",b", ",", 1, long_head.substr(1)},
      {long_head + ",b", ",", 1, long_head + ",b"},
      {long_head + ",b", ",", 2, ""},
      // Positions count characters, not bytes.
      {Repeat("あ", 98) + ",b", ",", 1, Repeat("あ", 98)},
      {Repeat("あ", 99) + ",b", ",", 1, Repeat("あ", 99) + ",b"},
      {"a," + long_head + ",b", ",", 2, long_head + ",b"},
  };
  // The message carries text, delimiters and n, so the failing case can be found in the table.
  for (const Case& c : cases) {
    EXPECT_EQ(FieldOf(c.text, c.delimiters, c.n), c.field)
        << "'" << c.text << "' at '" << c.delimiters << "' n " << c.n;
  }
}

// The directory runs up to and including the last '\\', '/' or ':', and the file name is the rest.
// Joining the two gives back the path, and a path with no separator is all file name.
TEST(PathParts, SplitAtTheLastSeparator) {
  struct Case {
    const char* path;
    const char* directory;
    const char* file;
  };
  const Case cases[] = {
      {"C:\\fig\\a.dat", "C:\\fig\\", "a.dat"},
      {"untitled", "", "untitled"},
      {"C:", "C:", ""},
      {"C:\\fig\\", "C:\\fig\\", ""},
      {"/home/user/図形.dat", "/home/user/", "図形.dat"},
      {"dir/sub\\x:y", "dir/sub\\x:", "y"},
      {"/", "/", ""},
      {"", "", ""},
  };
  for (const Case& c : cases) {
    EXPECT_EQ(DirectoryPart(c.path), c.directory) << c.path;
    EXPECT_EQ(FileNamePart(c.path), c.file) << c.path;
  }
}

// A non-negative value gets a leading blank and a negative one a '-'. A zero before the point is
// dropped, and digits are rounded to fifteen significant.
TEST(NumberText, WritesTheShortestTextToFifteenDigits) {
  struct Case {
    double value;
    const char* text;
  };
  // Worked rounding: 123456789012345.6 keeps fifteen digits as 123456789012346. From 1E+15 up, and
  // below .001, the text switches to E notation with a signed exponent of at least two digits, so
  // 999999999999999.9 rounds up into " 1E+15". Negative zero is written like zero.
  const Case cases[] = {
      {3, " 3"},
      {-2, "-2"},
      {0, " 0"},
      {-0.0, " 0"},
      {2.5, " 2.5"},
      {0.5, " .5"},
      {-0.25, "-.25"},
      {1.0 / 3, " .333333333333333"},
      {2.0 / 3, " .666666666666667"},
      {0.1 + 0.2, " .3"},
      {std::sqrt(10.0), " 3.16227766016838"},
      {100, " 100"},
      {1234.5, " 1234.5"},
      {-1e14, "-100000000000000"},
      {999999999999999, " 999999999999999"},
      {123456789012345.6, " 123456789012346"},
      {1e15, " 1E+15"},
      {-2.5e20, "-2.5E+20"},
      {999999999999999.9, " 1E+15"},
      {1.5e300, " 1.5E+300"},
      {0.001, " .001"},
      {-0.00125, "-.00125"},
      {0.0009, " 9E-04"},
      {0.0001, " 1E-04"},
      {1e-5, " 1E-05"},
      {2.5e-7, " 2.5E-07"},
      {-1.0 / 3 * 1e-10, "-3.33333333333333E-11"},
      {DBL_MAX, " 1.79769313486232E+308"},
      {std::numeric_limits<double>::denorm_min(), " 4.94065645841247E-324"},
      {std::numeric_limits<double>::quiet_NaN(), " NaN"},
      {std::numeric_limits<double>::infinity(), " Inf"},
      {-std::numeric_limits<double>::infinity(), "-Inf"},
  };
  for (const Case& c : cases) EXPECT_EQ(NumberText(c.value), c.text) << c.text;
}

// Full-width characters take two columns, ASCII and half-width katakana
// one; a cut never splits a character, the blank it leaves is padded.
TEST(FixedColumns, PadsAndCutsByDisplayWidth) {
  // Each case gives a text, the columns to fit it to, the expected field and the text's own
  // display width.
  struct Case {
    const char* text;
    int columns;
    const char* field;
    int width;  // of the text
  };
  // In "角度Ａ" at 5 columns the last character would need columns 5 and 6, so it is dropped and one
  // blank fills column 5. "∠ABC" measures 5, so ∠ counts as two columns here.
  const Case cases[] = {
      {"AB", 4, "AB  ", 2},
      {"角度", 6, "角度  ", 4},
      {"∠ABC", 6, "∠ABC ", 5},
      {"ｶｸﾄﾞ", 5, "ｶｸﾄﾞ ", 4},
      {"角度Ａ", 5, "角度 ", 6},
      {"ABCDEF", 3, "ABC", 6},
      {"", 2, "  ", 0},
      {"角", 0, "", 2},
  };
  for (const Case& c : cases) {
    EXPECT_EQ(FixedColumns(c.text, c.columns), c.field) << c.text;
    EXPECT_EQ(DisplayWidth(c.text), c.width) << c.text;
    // Checks that the result's width equals the columns asked for, including a cut that leaves a
    // blank and zero columns.
    EXPECT_EQ(DisplayWidth(FixedColumns(c.text, c.columns)), c.columns) << c.text;
  }
}

// Keeps at most digits places after the point, cutting rather than rounding (" .999" at 2 gives "
// .99"). Fewer places are padded with blanks up to digits, so " 2.5" at 3 gains two. Texts with no
// point, E-notation texts and " NaN" come back unchanged, and zero or negative digits keep only
// the point.
TEST(DigitsText, CutsOrPadsTheFraction) {
  struct Case {
    const char* text;
    Int16 digits;
    const char* result;
  };
  const Case cases[] = {
      {" 3.14159", 3, " 3.141"},
      {" 2.5", 3, " 2.5  "},
      {" 7", 3, " 7"},
      {" 1E-05", 3, " 1E-05"},
      {" 2.5E-07", 3, " 2.5E-07"},
      {" 3.14", 0, " 3."},
      {"-.25", 1, "-.2"},
      {" .999", 2, " .99"},
      {" 3.16227766016838", 20, " 3.16227766016838      "},
      {" 3.14", -1, " 3."},
      {" NaN", 3, " NaN"},
  };
  for (const Case& c : cases) EXPECT_EQ(DigitsText(c.text, c.digits), c.result) << c.text;
}

// Leading blanks and one sign are skipped, and the longest number at the start is read. An
// exponent counts only when digits follow its 'e' and optional sign. Names like inf and nan and
// hex forms read as 0, underflow gives 0, and overflow is held at plus or minus DBL_MAX.
TEST(LeadingValue, ReadsTheLongestNumberAtTheStart) {
  struct Case {
    const char* text;
    double value;
  };
  // "123456789e300" is 1.23456789e308, still under DBL_MAX, while "1234567890e300" would be
  // 1.23e309 and is clamped. "0.0000000001e310" comes out as 1e300, so mantissa and exponent are
  // combined before the overflow test.
  const Case cases[] = {
      {"1/2", 1},
      {"abc", 0},
      {"2.5e3", 2500},
      {"2.5E-1", 0.25},
      {"", 0},
      {"   ", 0},
      {"  -3.5xyz", -3.5},
      {"+4", 4},
      {".5", 0.5},
      {"-.25", -0.25},
      {"1.2.3", 1.2},
      {"7e", 7},
      {"7e+", 7},
      {"7e-2x", 0.07},
      {"1 2", 1},
      {"- 5", 0},
      {"+-5", 0},
      {".", 0},
      {"-", 0},
      {"inf", 0},
      {"nan", 0},
      {"0x1A", 0},
      {" 3.16227766016838", 3.16227766016838},
      {"1e-400", 0},
      {"0.000001e-320", 0},
      {"1e400", DBL_MAX},
      {"-1e99999999999999999999", -DBL_MAX},
      {"123456789e300", 1.23456789e308},
      {"1234567890e300", DBL_MAX},
      {"0.0000000001e310", 1e300},
  };
  for (const Case& c : cases) {
    const double value = LeadingValue(c.text);
    // The value is checked as finite before it is compared, so no case may yield an infinity or
    // NaN.
    EXPECT_TRUE(std::isfinite(value)) << c.text;
    EXPECT_DOUBLE_EQ(value, c.value) << c.text;
  }
}

// Round trip through NumberText: the relative tolerance of 1e-14 fits its fifteen significant
// digits, and 0.0009 and 1e15 pass through E notation.
TEST(LeadingValue, ReadsBackEveryNumberText) {
  for (double value : {2.5, -0.25, 1.0 / 3, 1e15, -2.5e-7, 123456.789, 0.0009}) {
    EXPECT_NEAR(LeadingValue(NumberText(value)), value, std::fabs(value) * 1e-14) << value;
  }
}

// Answers to the option boxes, as an input method may type them.
TEST(WholeNumberValue, TakesOneNumberWithBlanksAndItsFullWidthForms) {
  // The whole text must be one number, with blanks allowed around it. Trailing characters, an
  // empty text and "inf" give nullopt, and overflow is clamped to plus or minus DBL_MAX.
  struct Case {
    const char* text;
    std::optional<double> value;
  };
  const Case cases[] = {
      {"+5", 5},
      {" 3.7 ", 3.7},
      {"1e400", DBL_MAX},
      {"-1e400", -DBL_MAX},
      {"\uFF12\uFF10", 20},
      {"\u3000\uFF0B\uFF17\uFF0E\uFF15\u3000", 7.5},
      {"\uFF0D\uFF13", -3},
      {"1/2", std::nullopt},
      {"3x", std::nullopt},
      {"\uFF13\uFF58", std::nullopt},
      {"abc", std::nullopt},
      {"", std::nullopt},
      {"inf", std::nullopt},
  };
  for (const Case& c : cases) {
    // The full-width cases parse only because HalfWidthNumberText converts them first;
    // WholeNumberValue alone sees ASCII.
    EXPECT_EQ(WholeNumberValue(HalfWidthNumberText(c.text)), c.value) << c.text;
  }
}

TEST(HalfWidthNumberText, LeavesOtherTextAsItIs) {
  // Only the first two characters become ASCII digits; the blank, the other letters and the last
  // two escaped characters are left as they were.
  EXPECT_EQ(HalfWidthNumberText("\uFF10\uFF19 \u70B9A\uFF1A\uFF1A"), "09 \u70B9A\uFF1A\uFF1A");
}

}  // namespace
}  // namespace zuzever
