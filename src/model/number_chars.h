#pragma once
// Numbers to text and back in the C locale, as std::to_chars and
// std::from_chars write and read them. Where the standard library lacks the
// floating-point forms (WebAssembly's), a fallback over the C library
// writes the same text.
#include <charconv>
#include <type_traits>

namespace zuzever {

namespace fallback_chars {

// The shortest text that reads back as `value`, fixed or scientific,
// whichever is shorter (fixed on a tie).
std::to_chars_result ToChars(char* first, char* last, double value);
// With `precision` digits, as printf's %e, %f or %g writes them.
std::to_chars_result ToChars(char* first, char* last, double value, std::chars_format format,
                             int precision);
// A decimal number, "inf", "infinity" or "nan": no blanks, no "+" before it.
std::from_chars_result FromChars(const char* first, const char* last, double& value);
std::from_chars_result FromChars(const char* first, const char* last, float& value);

}  // namespace fallback_chars

#if defined(__cpp_lib_to_chars)
inline std::to_chars_result ToChars(char* first, char* last, double value) {
  return std::to_chars(first, last, value);
}
inline std::to_chars_result ToChars(char* first, char* last, double value,
                                    std::chars_format format, int precision) {
  return std::to_chars(first, last, value, format, precision);
}
template <typename Real>
std::from_chars_result FromChars(const char* first, const char* last, Real& value) {
  return std::from_chars(first, last, value);
}
#else
using fallback_chars::FromChars;
using fallback_chars::ToChars;
#endif

// Integers are read by the standard library everywhere.
template <typename Number>
std::from_chars_result NumberFromChars(const char* first, const char* last, Number& value) {
  if constexpr (std::is_floating_point_v<Number>) {
    return FromChars(first, last, value);
  } else {
    return std::from_chars(first, last, value);
  }
}

}  // namespace zuzever
