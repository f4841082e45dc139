#pragma once
// Number fields of construction files: 16-bit integers and finite reals,
// written and read the same way whatever the locale.
#include <optional>
#include <string>
#include <string_view>

#include "model/records.h"

namespace zuzever {

// Up to 15 significant digits, "." as the point, a 0 before the point of
// magnitudes below 1, and "E" with a sign and at least two exponent digits
// from 1E+15 upward and below 1E-04. What no file could hold is written as
// the nearest real that reads back: NaN as 0, beyond the largest real that
// 15 digits give as that real.
std::string RealFieldText(double value);
std::string IntFieldText(Int16 value);

// Empty when the text is not wholly a number of the type.
std::optional<long long> ParseWholeInteger(std::string_view text);
// Any real that the text holds wholly; a text out of the range of reals
// (overflow or underflow) reads as infinity, and "inf" and "nan" as such.
std::optional<double> ParseWholeReal(std::string_view text);

}  // namespace zuzever
