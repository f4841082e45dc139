/*
 * Writes and reads doubles in the text std::to_chars and std::from_chars use, using only snprintf
 * and strtod. The shortest form searches lengths of 1 to 17 significant digits for the fewest
 * digits of %e output, or of a one-unit neighbour, that strtod reads back as the value, and then
 * picks fixed or scientific layout by length. Reading first measures how much of the text forms a
 * number, passes only that copy to strtod or strtof, and reports an infinite result of finite
 * text, or a zero from nonzero digits, as result_out_of_range.
 */
#include "model/number_chars.h"

#include <cctype>
#include <cmath>
#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <optional>
#include <string>
#include <string_view>

namespace zuzever::fallback_chars {

namespace {

// More than any double needs: 17 significant digits, or the 309 integer
// digits %.0f writes for the largest.
constexpr int kMaxSignificant = 17;
constexpr std::size_t kScratch = 400;

// A positive value as digits d.ddd times ten to the exponent.
struct Decimal {
  std::string digits;  // no trailing zeros
  int exponent = 0;    // of the first digit
};

// When the text does not fit, nothing is written and the result is {last, value_too_large}, as
// std::to_chars reports it.
std::to_chars_result Copy(std::string_view text, char* first, char* last) {
  if (static_cast<std::size_t>(last - first) < text.size()) {
    return {last, std::errc::value_too_large};
  }
  std::memcpy(first, text.data(), text.size());
  return {first + text.size(), std::errc()};
}

std::string Printed(const char* format, int precision, double value) {
  char buffer[kScratch];
  const int length = std::snprintf(buffer, sizeof buffer, format, precision, value);
  return std::string(buffer, static_cast<std::size_t>(length));
}

// "d.ddd" digits and exponent as a text strtod reads.
std::string ScientificText(const std::string& digits, int exponent) {
  std::string text = digits.substr(0, 1);
  if (digits.size() > 1) text += "." + digits.substr(1);
  return text + "e" + std::to_string(exponent);
}

bool ReadsBackAs(const std::string& digits, int exponent, double value) {
  return std::strtod(ScientificText(digits, exponent).c_str(), nullptr) == value;
}

// The digits one unit in the last place away, carrying into the exponent.
std::pair<std::string, int> Stepped(std::string digits, int exponent, int step) {
  // Ten to the number of digits, the first value with one digit more: 1000 for "999".
  const std::uint64_t power = [&] {
    std::uint64_t p = 1;
    for (std::size_t i = 0; i < digits.size(); ++i) p *= 10;
    return p;
  }();
  std::uint64_t number = std::stoull(digits) + static_cast<std::uint64_t>(step);
  // Stepping down from a power of ten: "100" e2 minus one is 99, below power / 10, so the result
  // is "999" e1 (99.9), keeping the length.
  if (step < 0 && number < power / 10) return {std::string(digits.size(), '9'), exponent - 1};
  // Stepping up past all nines: "999" e1 plus one is 1000, giving "100" e2.
  if (number == power) return {"1" + std::string(digits.size() - 1, '0'), exponent + 1};
  return {std::to_string(number), exponent};
}

// The digits of `count` significant digits that read back as `value`:
// the correctly rounded ones, or when they miss, a neighbour that hits, as
// on the narrow side of a power of two. None when no such digits exist.
std::optional<Decimal> DecimalOfLength(double value, int count) {
  // A precision of count - 1 makes %e print exactly count significant digits, such as "1.25e-03"
  // for count 3.
  const std::string text = Printed("%.*e", count - 1, value);
  const std::size_t e = text.find('e');
  // Drops the point by taking the first digit and those between "." and "e"; with count 1 there is
  // no point, e is 1, and only the first digit is kept.
  const std::string digits = text.substr(0, 1) + (e > 2 ? text.substr(2, e - 2) : "");
  const int exponent = std::atoi(text.c_str() + e + 1);
  if (ReadsBackAs(digits, exponent, value)) return Decimal{digits, exponent};
  // The lower neighbour is tried first, so when both read back, the lower one is returned.
  for (int step : {-1, 1}) {
    auto [near, near_exponent] = Stepped(digits, exponent, step);
    if (ReadsBackAs(near, near_exponent, value)) return Decimal{near, near_exponent};
  }
  return std::nullopt;
}

// The fewest digits that read back as the positive finite `value`; of two
// such, the nearer. Whether some digits of a length read back only grows
// with the length, so the length is found by halving.
Decimal ShortestDecimal(double value) {
  int low = 1;
  int high = kMaxSignificant;  // 17 digits always read back
  // Seeding with the 17-digit digits gives a result even if no shorter length hits.
  Decimal found = *DecimalOfLength(value, high);
  // Length high always reads back and lengths below low never do. For 0.1: middle 9 hits with
  // "100000000", then 5, 3, 2 and 1 hit too, ending at "1" e-1.
  while (low < high) {
    const int middle = (low + high) / 2;
    if (const std::optional<Decimal> decimal = DecimalOfLength(value, middle)) {
      found = *decimal;
      high = middle;
    } else {
      low = middle + 1;
    }
  }
  // The printed digits can end in zeros, as "100000000" does; they are trimmed, as Decimal
  // requires.
  const std::size_t last = found.digits.find_last_not_of('0');
  found.digits.erase(last + 1);
  return found;
}

// The exponent always has a sign and at least two digits: "1.5e+07", "2e-300".
std::string ScientificForm(const Decimal& d) {
  std::string text = d.digits.substr(0, 1);
  if (d.digits.size() > 1) text += "." + d.digits.substr(1);
  const int magnitude = std::abs(d.exponent);
  text += d.exponent < 0 ? "e-" : "e+";
  if (magnitude < 10) text += "0";
  return text + std::to_string(magnitude);
}

// An integer is written with all its digits, exactly, as %.0f writes it.
std::string FixedForm(const Decimal& d, double value) {
  const int count = static_cast<int>(d.digits.size());
  // When the digits end at or left of the units place the value is an integer, written exactly by
  // %.0f: "15" e3 gives "1500".
  if (d.exponent >= count - 1) return Printed("%.*f", 0, value);
  if (d.exponent >= 0) {
    // "125" e0 gives "1.25".
    return d.digits.substr(0, d.exponent + 1) + "." + d.digits.substr(d.exponent + 1);
  }
  // "125" e-3 gives "0" + "." + "00" + "125", that is "0.00125".
  return "0." + std::string(-d.exponent - 1, '0') + d.digits;
}

// Length of FixedForm's text without building it, case by case the same as FixedForm; for an
// integer it is exponent + 1, such as 4 for 1500.
std::size_t FixedLength(const Decimal& d) {
  const int count = static_cast<int>(d.digits.size());
  if (d.exponent >= count - 1) return d.exponent + 1;
  if (d.exponent >= 0) return count + 1;
  return 2 + (-d.exponent - 1) + count;
}

std::size_t ScientificLength(const Decimal& d) {
  const std::size_t count = d.digits.size();
  const int magnitude = std::abs(d.exponent);
  // Digits, a point when there is more than one digit, "e" and a sign, then two or three exponent
  // digits: "1.5e+07" is 2 + 1 + 2 + 2 = 7.
  return count + (count > 1 ? 1 : 0) + 2 + (magnitude < 100 ? 2 : 3);
}

// The length of the text from `first` that reads as a number, 0 if none.
std::size_t NumberLength(std::string_view text) {
  std::size_t i = 0;
  if (i < text.size() && text[i] == '-') ++i;
  const auto starts_with_word = [&](std::string_view word) {
    if (text.size() - i < word.size()) return false;
    for (std::size_t k = 0; k < word.size(); ++k) {
      // OR with 0x20 lowers an ASCII capital, so "INF" and "Inf" match; the word is given in lower
      // case.
      if ((text[i + k] | 0x20) != word[k]) return false;
    }
    return true;
  };
  const auto is_digit = [&](std::size_t k) { return k < text.size() && text[k] >= '0' && text[k] <= '9'; };
  // "infinity" is tried before "inf" so that the longer word is taken.
  if (starts_with_word("infinity")) return i + 8;
  if (starts_with_word("inf")) return i + 3;
  if (starts_with_word("nan")) {
    i += 3;
    if (i < text.size() && text[i] == '(') {
      std::size_t k = i + 1;
      while (k < text.size() && (std::isalnum(static_cast<unsigned char>(text[k])) || text[k] == '_')) ++k;
      // A "nan(" without its closing bracket counts only the three letters.
      if (k < text.size() && text[k] == ')') return k + 1;
    }
    return i;
  }
  std::size_t digits = 0;
  while (is_digit(i)) ++i, ++digits;
  if (i < text.size() && text[i] == '.') {
    ++i;
    while (is_digit(i)) ++i, ++digits;
  }
  // A lone "." or "-" is not a number.
  if (digits == 0) return 0;
  if (i < text.size() && (text[i] == 'e' || text[i] == 'E')) {
    std::size_t k = i + 1;
    if (k < text.size() && (text[k] == '+' || text[k] == '-')) ++k;
    // An "e" with no digits after it, as in "2e" or "2e+", is left unread and the number ends
    // before it.
    if (is_digit(k)) {
      while (is_digit(k)) ++k;
      i = k;
    }
  }
  return i;
}

// Looks only at the significand, before any exponent: "0.000e5" has no nonzero digit, so a zero
// read from it is a true zero and not underflow.
bool HasNonZeroDigit(std::string_view number) {
  for (char c : number) {
    if (c == 'e' || c == 'E') break;
    if (c >= '1' && c <= '9') return true;
  }
  return false;
}

template <typename Real, typename Read>
std::from_chars_result ReadNumber(const char* first, const char* last, Real& value, Read read) {
  // Only the measured prefix reaches strtod or strtof, so forms this reader rejects, such as
  // leading blanks, "+" or hexadecimal, are never read by them.
  const std::string number(first, NumberLength(std::string_view(first, last - first)));
  if (number.empty()) return {first, std::errc::invalid_argument};
  const Real result = read(number.c_str());
  // Text ending in a digit or a point is decimal; "inf" ends in a letter, so its infinite result
  // is not overflow.
  const bool finite_text = std::isdigit(static_cast<unsigned char>(number.back())) != 0 ||
                           number.back() == '.';
  const bool overflow = finite_text && std::isinf(result);
  const bool underflow = result == 0 && HasNonZeroDigit(number);
  const char* end = first + number.size();
  // On a range error the end is still reported but value is left unchanged.
  if (overflow || underflow) return {end, std::errc::result_out_of_range};
  value = result;
  return {end, std::errc()};
}

}  // namespace

std::to_chars_result ToChars(char* first, char* last, double value) {
  // The sign bit decides between "nan" and "-nan", and between "0" and "-0" below.
  if (std::isnan(value)) return Copy(std::signbit(value) ? "-nan" : "nan", first, last);
  if (std::isinf(value)) return Copy(value < 0 ? "-inf" : "inf", first, last);
  if (value == 0) return Copy(std::signbit(value) ? "-0" : "0", first, last);
  const std::string sign = value < 0 ? "-" : "";
  const double magnitude = std::fabs(value);
  const Decimal d = ShortestDecimal(magnitude);
  // Fixed wins ties. For 1.5e7 fixed is "15000000" (8) against "1.5e+07" (7), so scientific is
  // written.
  if (FixedLength(d) <= ScientificLength(d)) return Copy(sign + FixedForm(d, magnitude), first, last);
  return Copy(sign + ScientificForm(d), first, last);
}

std::to_chars_result ToChars(char* first, char* last, double value, std::chars_format format,
                             int precision) {
  const char* spec = format == std::chars_format::scientific ? "%.*e"
                     : format == std::chars_format::fixed    ? "%.*f"
                                                             : "%.*g";
  // Infinities and not-a-number are written as the shortest form writes them, whatever the format.
  if (!std::isfinite(value)) return ToChars(first, last, value);
  // A first snprintf with no buffer only measures the length; the string holds one byte more for
  // the null byte, which is removed afterwards.
  const int length = std::snprintf(nullptr, 0, spec, precision, value);
  std::string text(static_cast<std::size_t>(length) + 1, '\0');
  std::snprintf(text.data(), text.size(), spec, precision, value);
  text.pop_back();
  return Copy(text, first, last);
}

std::from_chars_result FromChars(const char* first, const char* last, double& value) {
  return ReadNumber(first, last, value, [](const char* text) { return std::strtod(text, nullptr); });
}

std::from_chars_result FromChars(const char* first, const char* last, float& value) {
  return ReadNumber(first, last, value, [](const char* text) { return std::strtof(text, nullptr); });
}

}  // namespace zuzever::fallback_chars
