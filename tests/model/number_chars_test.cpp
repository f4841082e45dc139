// The fallback writes and reads numbers exactly as the standard library
// does, over a large table of doubles: where WebAssembly has no
// floating-point to_chars, figures and reports must read the same.
#include <gtest/gtest.h>

#include <bit>
#include <charconv>
#include <cmath>
#include <cstdint>
#include <limits>
#include <random>
#include <string>
#include <vector>

#include "model/number_chars.h"

namespace zuzever {
namespace {

using Limits = std::numeric_limits<double>;

// Builds a fixed table of finite doubles: extreme and rounding-sensitive values, every power of
// two with both neighbours, and a seeded random sample of whole numbers, bit patterns, subnormals
// and typed decimals.
std::vector<double> TableOfDoubles() {
  std::vector<double> values = {Limits::max(), Limits::min(), Limits::denorm_min(),
                                Limits::epsilon(), 0.1, 0.3, 1.0 / 3, 2.0 / 3, 123456.0,
                                1e21, 1e22, 1e23, 9.999999999999999e22, 1e-5, 1e-6, 1e-7,
                                5e-324, 2.2250738585072009e-308, 9007199254740993.0};
  // The exponents run from -1074, the smallest subnormal power of two, up to 1023, the largest
  // finite one.
  for (int e = -1074; e <= 1023; ++e) {
    const double power = std::ldexp(1.0, e);
    values.push_back(power);
    values.push_back(std::nextafter(power, 0.0));
    values.push_back(std::nextafter(power, Limits::infinity()));
  }
  for (int i = 0; i <= 20000; ++i) values.push_back(i);
  // The fixed seed gives the same table on every run, so a failure can be reproduced.
  std::mt19937_64 random(32);
  for (int i = 0; i < 50000; ++i) {
    // Whole numbers of every size, written in fixed form up to 10^21 and past 2^53.
    values.push_back(std::ldexp(static_cast<double>(random() >> 11), static_cast<int>(random() % 60)));
    // Any finite bit pattern.
    const double any = std::bit_cast<double>(random());
    if (std::isfinite(any)) values.push_back(any);
    // Subnormals.
    values.push_back(std::bit_cast<double>(random() & 0x000fffffffffffffULL));
    // Decimals as a user types them.
    values.push_back(static_cast<double>(random() % 2000000) / std::pow(10.0, random() % 12));
  }
  return values;
}

std::string StandardText(double value) {
  // 400 characters are enough for any double in the formats used here; the longest is the largest
  // value in fixed notation with three decimals.
  char buffer[400];
  const auto result = std::to_chars(buffer, buffer + sizeof buffer, value);
  return std::string(buffer, result.ptr);
}

std::string StandardText(double value, std::chars_format format, int precision) {
  char buffer[400];
  const auto result = std::to_chars(buffer, buffer + sizeof buffer, value, format, precision);
  return std::string(buffer, result.ptr);
}

std::string FallbackText(double value) {
  char buffer[400];
  const auto result = fallback_chars::ToChars(buffer, buffer + sizeof buffer, value);
  // Shortest output must always fit in this buffer, so any error code fails the test.
  EXPECT_EQ(result.ec, std::errc());
  return std::string(buffer, result.ptr);
}

std::string FallbackText(double value, std::chars_format format, int precision) {
  char buffer[400];
  const auto result = fallback_chars::ToChars(buffer, buffer + sizeof buffer, value, format, precision);
  return std::string(buffer, result.ptr);
}

TEST(NumberChars, ShortestTextIsTheStandardOneAndReadsBack) {
  int differing = 0;
  for (const double magnitude : TableOfDoubles()) {
    // Each value is checked with both signs, so that writing the sign is tested too.
    for (const double value : {magnitude, -magnitude}) {
      const std::string text = FallbackText(value);
      // Only the first ten differences are reported, so one broken rule does not flood the log,
      // while the count still shows how many there were.
      if (text != StandardText(value) && ++differing <= 10) {
        ADD_FAILURE() << StandardText(value) << " written as " << text;
      }
      double back = 0;
      // The shortest text must read back as exactly the same double.
      fallback_chars::FromChars(text.data(), text.data() + text.size(), back);
      if (back != value && ++differing <= 10) ADD_FAILURE() << text << " read back as " << back;
    }
  }
  EXPECT_EQ(differing, 0);
}

TEST(NumberChars, TextsWithAPrecisionAreTheStandardOnes) {
  const std::vector<double> values = TableOfDoubles();
  int differing = 0;
  // Taking every seventh value keeps the four precise formats quick to run over the large table.
  for (std::size_t i = 0; i < values.size(); i += 7) {
    for (const auto& [format, precision] : {std::pair{std::chars_format::general, 15},
                                            std::pair{std::chars_format::scientific, 14},
                                            std::pair{std::chars_format::general, 1},
                                            std::pair{std::chars_format::fixed, 3}}) {
      const std::string text = FallbackText(values[i], format, precision);
      if (text != StandardText(values[i], format, precision) && ++differing <= 10) {
        ADD_FAILURE() << StandardText(values[i], format, precision) << " written as " << text;
      }
    }
  }
  EXPECT_EQ(differing, 0);
}

TEST(NumberChars, SpecialValuesAndShortBuffers) {
  for (const double value : {0.0, -0.0, Limits::infinity(), -Limits::infinity(), Limits::quiet_NaN()}) {
    EXPECT_EQ(FallbackText(value), StandardText(value));
  }
  char small[3];
  // Three characters cannot hold 1234.5, so the fallback must report value_too_large, as the
  // standard function does.
  EXPECT_EQ(fallback_chars::ToChars(small, small + sizeof small, 1234.5).ec, std::errc::value_too_large);
}

// Texts read as the standard library reads them: how far, with what
// outcome and to what value.
template <typename Real>
void ExpectReadAsStandard(const std::string& text) {
  // Both results start at 7 because the standard function leaves the value unchanged on an error,
  // and the fallback must do the same.
  Real standard = 7;
  Real fallback = 7;
  const auto want = std::from_chars(text.data(), text.data() + text.size(), standard);
  const auto got = fallback_chars::FromChars(text.data(), text.data() + text.size(), fallback);
  // The number of characters read must match as well as the value, so "1.5e3x" has to stop before
  // the x.
  EXPECT_EQ(got.ptr - text.data(), want.ptr - text.data()) << '"' << text << '"';
  EXPECT_EQ(got.ec, want.ec) << '"' << text << '"';
  // A NaN never equals itself, so it is only checked as NaN; every other result is compared by its
  // bits, which tells 0 from -0.
  if (std::isnan(standard)) {
    EXPECT_TRUE(std::isnan(fallback)) << '"' << text << '"';
  } else {
    using Bits = std::conditional_t<sizeof(Real) == 8, std::uint64_t, std::uint32_t>;
    EXPECT_EQ(std::bit_cast<Bits>(fallback), std::bit_cast<Bits>(standard)) << '"' << text << '"';
  }
}

TEST(NumberChars, ReadsAsTheStandardLibrary) {
  // Covers empty and partial texts, the spellings of infinity and NaN, exponents out of range, and
  // decimals close to the limits and rounding boundaries of double and float.
  const char* const texts[] = {
      "", "-", ".", "-.", "e5", "1e", "1e+", "1e-x", "+1", " 1", "0x10", "1.5e3x", "00012",
      ".5", "5.", "-0", "0.000", "1E5", "1e+05", "12.5abc", "inf", "-Infinity", "INFINITE",
      "nan", "NaN(123)", "nan(", "1e400", "-1e400", "1e-400", "0e999999", "4.9e-324",
      "2.4703282292062328e-324", "2.4703282292062327e-324", "1.7976931348623157e308",
      "1.7976931348623159e308", "179769313486231580793728971405303415079934132710037826936173778980444968292764750946649017977587207096330286416692887910946555547851940402630657488671505820681908902000708383676273854845817711531764475730270069855571366959622842914819860834936475292719074168444365510704342711559699508093042880177904174497791", "3.4028235e38", "3.4028236e38", "1e-46", "1.4e-45", "0.1", "9007199254740993",
      "1.00000000000000011102230246251565404236316680908203125",
      "1.000000000000000111022302462515654042363166809082031251"};
  for (const char* text : texts) {
    // Each text is read both as a double and as a float, since their range and rounding differ.
    ExpectReadAsStandard<double>(text);
    ExpectReadAsStandard<float>(text);
  }
}

}  // namespace
}  // namespace zuzever
