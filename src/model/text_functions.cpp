/*
 * Implements the shared text helpers, walking UTF-8 text a whole character at a time so that
 * multi-byte delimiters and full-width characters match only whole characters. Numbers are written
 * by rounding to 15 significant digits through the scientific ToChars and then laying the digits
 * out plain or with an "E" exponent. They are read with FromChars after leading blanks and a sign,
 * and an out-of-range result becomes DBL_MAX or zero according to the decimal order of the text
 * read. Full-width characters from an input method can be mapped to ASCII before reading.
 */
#include "model/text_functions.h"

#include <algorithm>
#include <cfloat>
#include <charconv>
#include <cmath>
#include <iterator>
#include <utility>

#include "model/fixed_text.h"
#include "model/number_chars.h"

namespace zuzever {
namespace {

// A delimiter at this character position or later does not cut the text.
constexpr int kFieldSearchLimit = 100;
// Any of these ends the directory part of a path.
constexpr std::string_view kPathSeparators = ":\\/";

constexpr int kSignificantDigits = 15;
// Magnitudes written without an exponent: 1E-3 up to below 1E15.
constexpr int kSmallestPlainExponent = -3;
constexpr int kFirstLargeExponent = 15;
// Exponents are written with at least two digits: E+15, E-07.
constexpr std::size_t kMinExponentDigits = 2;

// Compares a whole UTF-8 character at a time, so a multi-byte delimiter matches only that same
// whole character.
bool IsDelimiter(std::string_view character, std::string_view delimiters) {
  for (std::size_t pos = 0; pos < delimiters.size();) {
    const std::size_t next = NextCharStart(delimiters, pos);
    if (delimiters.substr(pos, next - pos) == character) return true;
    pos = next;
  }
  return false;
}

// Byte position of the first delimiter within the search limit, or npos.
std::size_t FirstDelimiter(std::string_view text, std::string_view delimiters) {
  std::size_t pos = 0;
  // position counts characters from 1, so only characters 1 to 99 are searched; with no delimiter
  // among them, the rest of the text is one field.
  for (int position = 1; pos < text.size() && position < kFieldSearchLimit; ++position) {
    const std::size_t next = NextCharStart(text, pos);
    if (IsDelimiter(text.substr(pos, next - pos), delimiters)) return pos;
    pos = next;
  }
  return std::string_view::npos;
}

struct Decimal {
  std::string digits;  // significant digits without trailing zeros, "0" for zero
  int exponent = 0;    // of the first digit
};

// Fourteen digits after the point give 15 significant ones: 0.1 prints "1.00000000000000e-01",
// which becomes digits "1" and exponent -1.
Decimal RoundedDecimal(double magnitude) {
  char buffer[40];
  const auto result = ToChars(buffer, buffer + sizeof buffer, magnitude,
                                    std::chars_format::scientific, kSignificantDigits - 1);
  const std::string_view text(buffer, static_cast<std::size_t>(result.ptr - buffer));
  const std::size_t e = text.find('e');
  Decimal decimal;
  decimal.digits = std::string(1, text[0]);
  if (e > 2) decimal.digits += text.substr(2, e - 2);
  const std::size_t last = decimal.digits.find_last_not_of('0');
  // Zero prints only zeros, so last is npos and a single "0" is kept.
  decimal.digits.erase(last == std::string::npos ? 1 : last + 1);
  std::string_view exponent = text.substr(e + 1);
  // std::from_chars for integers rejects a leading "+", so it is removed first.
  if (exponent.front() == '+') exponent.remove_prefix(1);
  std::from_chars(exponent.data(), exponent.data() + exponent.size(), decimal.exponent);
  return decimal;
}

std::string ExponentForm(const Decimal& d) {
  std::string text = d.digits.substr(0, 1);
  if (d.digits.size() > 1) text += "." + d.digits.substr(1);
  std::string exponent = std::to_string(std::abs(d.exponent));
  if (exponent.size() < kMinExponentDigits) exponent.insert(0, kMinExponentDigits - exponent.size(), '0');
  return text + "E" + (d.exponent < 0 ? "-" : "+") + exponent;
}

std::string PlainForm(const Decimal& d) {
  if (d.exponent < 0) {
    // There is no zero before the point: 0.0025, digits "25" exponent -3, gives ".0025".
    return "." + std::string(static_cast<std::size_t>(-d.exponent - 1), '0') + d.digits;
  }
  const auto whole_digits = static_cast<std::size_t>(d.exponent) + 1;
  std::string whole = d.digits.substr(0, whole_digits);
  // Missing integer digits are filled with zeros: "15" e3 gives "1500".
  whole.resize(whole_digits, '0');
  if (d.digits.size() <= whole_digits) return whole;
  // "225" e0 gives "2" + "." + "25".
  return whole + "." + d.digits.substr(whole_digits);
}

bool IsDigit(char c) { return c >= '0' && c <= '9'; }

// Decimal exponent of the first nonzero digit of a number text such as
// "0.00012e-5"; used only to tell overflow from underflow.
long long DecimalOrder(std::string_view number) {
  constexpr long long kExponentCeiling = 1'000'000;
  long long order = 0;
  bool found = false;
  bool after_point = false;
  std::size_t pos = 0;
  // Zeros after the point before the first nonzero digit lower the order, and digits after the
  // first nonzero one before the point raise it: "0.00012" gives -4, "120" gives 2.
  for (; pos < number.size() && (IsDigit(number[pos]) || number[pos] == '.'); ++pos) {
    if (number[pos] == '.') {
      after_point = true;
    } else if (!found) {
      if (number[pos] != '0') {
        found = true;
        if (after_point) --order;
      } else if (after_point) {
        --order;
      }
    } else if (!after_point) {
      ++order;
    }
  }
  // The byte after the significand is taken as the "e" of an exponent; its digits are capped at a
  // million so that a long exponent cannot overflow the sum.
  if (pos + 1 < number.size()) {
    ++pos;
    const bool negative = number[pos] == '-';
    if (number[pos] == '-' || number[pos] == '+') ++pos;
    long long exponent = 0;
    for (; pos < number.size() && IsDigit(number[pos]); ++pos) {
      exponent = std::min(exponent * 10 + (number[pos] - '0'), kExponentCeiling);
    }
    order += negative ? -exponent : exponent;
  }
  return order;
}

}  // namespace

// Each pass drops one field and its delimiter and lowers n: "a,b,c" with "," and n 2 gives "b". A
// field past the last gives empty, and with no delimiter at all n 1 gives the whole text.
std::string FieldOf(std::string_view text, std::string_view delimiters, int n) {
  if (n <= 0) return {};
  std::string_view rest = text;
  for (;; --n) {
    const std::size_t cut = FirstDelimiter(rest, delimiters);
    if (cut == std::string_view::npos) return n == 1 ? std::string(rest) : std::string();
    if (n == 1) return std::string(rest.substr(0, cut));
    // NextCharStart skips the whole delimiter character, a multi-byte one too.
    rest.remove_prefix(NextCharStart(rest, cut));
  }
}

std::string DirectoryPart(std::string_view path) {
  const std::size_t last = path.find_last_of(kPathSeparators);
  return last == std::string_view::npos ? std::string() : std::string(path.substr(0, last + 1));
}

std::string FileNamePart(std::string_view path) {
  // What follows the directory part; the whole path when there is no separator.
  return std::string(path.substr(DirectoryPart(path).size()));
}

std::string NumberText(double value) {
  if (std::isnan(value)) return " NaN";
  const std::string sign = value < 0 ? "-" : " ";
  if (std::isinf(value)) return sign + "Inf";
  const Decimal decimal = RoundedDecimal(std::fabs(value));
  // Zero rounds to digits "0" and is written " 0". 0.001 has exponent -3 and stays plain as "
  // .001"; 1E15 has exponent 15 and becomes " 1E+15".
  const bool plain = decimal.digits == "0" || (decimal.exponent >= kSmallestPlainExponent &&
                                               decimal.exponent < kFirstLargeExponent);
  return sign + (plain ? PlainForm(decimal) : ExponentForm(decimal));
}

std::string DigitsText(std::string_view text, Int16 num_of_digits) {
  if (text.find('E') != std::string_view::npos || text.find('.') == std::string_view::npos) {
    return std::string(text);
  }
  // Cut at the first point: "3.14159" with 2 gives "3.14", and " .5" with 3 gives " .5" followed
  // by two blanks.
  const int digits = std::clamp<int>(num_of_digits, 0, kMaxDigits);
  return FieldOf(text, ".", 1) + "." + FixedText(FieldOf(text, ".", 2), digits);
}

namespace {

struct ReadNumber {
  double value = 0;
  std::size_t end = 0;  // bytes of text read, 0 when no number begins it
};

ReadNumber ReadLeadingNumber(std::string_view text) {
  const std::size_t start = text.find_first_not_of(" \t");
  if (start == std::string_view::npos) return {};
  std::string_view number = text.substr(start);
  // The sign is handled here and applied to the value afterwards, since FromChars reads neither
  // "+" nor a sign after blanks.
  const bool negative = number.front() == '-';
  if (number.front() == '-' || number.front() == '+') number.remove_prefix(1);
  // Only digits or a point may begin a number; this also keeps out "inf" and "nan".
  if (number.empty() || !(IsDigit(number.front()) || number.front() == '.')) return {};
  double value = 0;
  // Reads as much of the rest as forms a number: "12abc" gives 12 with the end after "12".
  const auto result = FromChars(number.data(), number.data() + number.size(), value);
  if (result.ec == std::errc::invalid_argument) return {};
  if (result.ec == std::errc::result_out_of_range) {
    const std::string_view read(number.data(), static_cast<std::size_t>(result.ptr - number.data()));
    // A positive decimal order means overflow and gives DBL_MAX; any other order is underflow and
    // gives 0. "1e400" has order 400.
    value = DecimalOrder(read) > 0 ? DBL_MAX : 0.0;
  }
  // The end counts from the start of the whole text, leading blanks and sign included.
  return {negative ? -value : value, static_cast<std::size_t>(result.ptr - text.data())};
}

// Full-width forms an input method types for a number, and the ideographic
// blank.
constexpr std::pair<std::string_view, char> kFullWidth[] = {
    {"\u3000", ' '}, {"\uFF0B", '+'}, {"\uFF0D", '-'}, {"\uFF0E", '.'},
};
constexpr std::string_view kFullWidthZero = "\uFF10";

}  // namespace

double LeadingValue(std::string_view text) { return ReadLeadingNumber(text).value; }

std::optional<double> WholeNumberValue(std::string_view text) {
  const ReadNumber read = ReadLeadingNumber(text);
  // Only blanks and tabs may follow the number; text without a number, or with anything else after
  // it, gives nothing.
  if (read.end == 0 || text.find_first_not_of(" \t", read.end) != std::string_view::npos) {
    return std::nullopt;
  }
  return read.value;
}

std::string HalfWidthNumberText(std::string_view text) {
  std::string out;
  for (std::size_t pos = 0; pos < text.size();) {
    const std::size_t next = NextCharStart(text, pos);
    const std::string_view character = text.substr(pos, next - pos);
    pos = next;
    // U+FF10..U+FF19 differ from each other in their last byte only.
    const bool digit = character.size() == kFullWidthZero.size() &&
                       character.substr(0, 2) == kFullWidthZero.substr(0, 2) &&
                       character[2] >= kFullWidthZero[2] && character[2] <= kFullWidthZero[2] + 9;
    // U+FF13 becomes "3" by how far its last byte lies from that of U+FF10.
    if (digit) {
      out += static_cast<char>('0' + (character[2] - kFullWidthZero[2]));
      continue;
    }
    // Other characters are matched whole against the table; unmatched ones, multi-byte or not, are
    // copied as they are.
    const auto* wide = std::find_if(std::begin(kFullWidth), std::end(kFullWidth),
                                    [&](const auto& w) { return w.first == character; });
    if (wide != std::end(kFullWidth)) {
      out += wide->second;
    } else {
      out += character;
    }
  }
  return out;
}

}  // namespace zuzever
