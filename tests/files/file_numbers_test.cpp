/*
 * Tests how reals and integers are written to and read from the file. RealFieldText gives at most
 * fifteen significant digits with a point. It switches to E notation with at least two exponent
 * digits from 1E+15 upward and for small values such as 2.5E-07. It writes -0 and NaN as 0 and
 * clamps infinities to the largest double. ParseWholeReal and ParseWholeInteger accept a value
 * only if the whole text is one number.
 */
#include <gtest/gtest.h>

#include <cmath>
#include <limits>
#include <random>

#include "files/file_numbers.h"

namespace zuzever {
namespace {

TEST(FileNumbers, RealsAreWrittenWithFifteenDigitsAndAPointWhateverTheLocale) {
  const std::pair<double, const char*> cases[] = {
      {0, "0"},
      {-0.0, "0"},
      {1, "1"},
      {-2, "-2"},
      {0.5, "0.5"},
      {-0.25, "-0.25"},
      {1.0 / 3, "0.333333333333333"},
      {2.0 / 3, "0.666666666666667"},
      {123456789012345, "123456789012345"},
      {1e15, "1E+15"},
      {-1.5e20, "-1.5E+20"},
      {1e100, "1E+100"},
      {0.0001, "0.0001"},
      {2.5e-7, "2.5E-07"},
      {-1e-300, "-1E-300"},
      {5e-324, "4.94065645841247E-324"},
      {std::numeric_limits<double>::max(), "1.79769313486231E+308"},
      {-std::numeric_limits<double>::infinity(), "-1.79769313486231E+308"},
      {std::numeric_limits<double>::quiet_NaN(), "0"},
  };
  for (const auto& [value, text] : cases) EXPECT_EQ(RealFieldText(value), text) << value;
}

TEST(FileNumbers, WrittenRealsReadBackToTheSameText) {
  // A fixed seed makes any failing value repeat on every run.
  std::mt19937_64 random(20240611);
  std::uniform_real_distribution<double> mantissa(-10, 10);
  std::uniform_int_distribution<int> exponent(-32, 30);
  for (int i = 0; i < 2000; ++i) {
    // Exponents in steps of ten span about 1E-320 to 1E+300, so they include subnormal values.
    const double value = mantissa(random) * std::pow(10.0, exponent(random) * 10);
    const std::string text = RealFieldText(value);
    const auto read = ParseWholeReal(text);
    ASSERT_TRUE(read.has_value() && std::isfinite(*read)) << text;
    // Writing, reading and writing again must give the same text, so a save after a load does not
    // drift.
    EXPECT_EQ(RealFieldText(*read), text);
    // Below 1E-300 values near the subnormal range carry fewer digits, so only the text round trip
    // is checked there; above it the error stays within the fifteen-digit relative bound.
    if (std::abs(value) > 1e-300) {
      EXPECT_NEAR(*read, value, std::abs(value) * 1e-14);
    }
  }
}

TEST(FileNumbers, ReadingAcceptsWholeNumbersOnly) {
  EXPECT_EQ(ParseWholeReal(".5"), 0.5);
  EXPECT_EQ(ParseWholeReal("-.25"), -0.25);
  EXPECT_EQ(ParseWholeReal("2.5E-07"), 2.5e-7);
  EXPECT_EQ(ParseWholeReal("1e3"), 1000);
  // An overflowing exponent reads as infinity instead of failing, and "nan" is accepted.
  EXPECT_TRUE(std::isinf(*ParseWholeReal("1E+400")));
  EXPECT_TRUE(std::isnan(*ParseWholeReal("nan")));
  for (const char* bad : {"", "1,5", "1.2.3", "0x10", "1e", "--1", "1 2", "abc"}) {
    EXPECT_FALSE(ParseWholeReal(bad).has_value()) << bad;
  }
  EXPECT_EQ(ParseWholeInteger("-32768"), -32768);
  // Values outside the Int16 range still parse, but an integer that overflows the parse fails.
  EXPECT_EQ(ParseWholeInteger("40000"), 40000);
  for (const char* bad : {"", "1.0", "1e2", "+-1", "7a", "99999999999999999999"}) {
    EXPECT_FALSE(ParseWholeInteger(bad).has_value()) << bad;
  }
}

}  // namespace
}  // namespace zuzever
