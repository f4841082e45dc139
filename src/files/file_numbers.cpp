/*
 * Turns reals and 16-bit integers into number-field text, and reads field text back only when
 * nothing is left over. Before writing, a real is forced into what a file can hold. It is then
 * formatted with 15 significant digits, and its exponent letter is made capital.
 */
#include "files/file_numbers.h"

#include <algorithm>
#include <array>
#include <charconv>
#include <cmath>
#include <limits>

#include "model/number_chars.h"

namespace zuzever {
namespace {

constexpr int kSignificantDigits = 15;
// The largest real that 15 digits can write and a reader read back.
constexpr double kLargestWritable = 1.79769313486231e308;

// to_chars writes "e+15"; files use "E".
std::string WithCapitalExponent(std::string text) {
  for (char& c : text) {
    if (c == 'e') c = 'E';
  }
  return text;
}

}  // namespace

std::string RealFieldText(double value) {
  if (std::isnan(value)) value = 0;
  // Infinities land here too, so +inf is written as 1.79769313486231E+308.
  value = std::clamp(value, -kLargestWritable, kLargestWritable);
  if (value == 0) return "0";  // also for -0, which would read back the same anyway
  std::array<char, 64> buffer{};
  const auto [end, ec] =
      ToChars(buffer.data(), buffer.data() + buffer.size(), value, std::chars_format::general,
                    kSignificantDigits);
  // A failed conversion still yields a field that reads back.
  if (ec != std::errc()) return "0";
  return WithCapitalExponent(std::string(buffer.data(), end));
}

std::string IntFieldText(Int16 value) { return std::to_string(value); }

std::optional<long long> ParseWholeInteger(std::string_view text) {
  if (text.empty()) return std::nullopt;
  long long value = 0;
  const auto [end, ec] = std::from_chars(text.data(), text.data() + text.size(), value);
  // Trailing text such as "12 " or "12x", a leading space, or a value beyond the range of long
  // long all give empty.
  if (ec != std::errc() || end != text.data() + text.size()) return std::nullopt;
  return value;
}

std::optional<double> ParseWholeReal(std::string_view text) {
  if (text.empty()) return std::nullopt;
  double value = 0;
  const auto [end, ec] = FromChars(text.data(), text.data() + text.size(), value);
  // This is checked before the range error, so "1e999x" is refused rather than read as infinity.
  if (end != text.data() + text.size()) return std::nullopt;
  if (ec == std::errc::result_out_of_range) return std::numeric_limits<double>::infinity();
  if (ec != std::errc()) return std::nullopt;
  return value;
}

}  // namespace zuzever
