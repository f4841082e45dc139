#pragma once
// Text functions shared by the dialogs, labels, reports and the file reader.
// Positions are counted in characters from 1.
#include <optional>
#include <string>
#include <string_view>

#include "model/records.h"

namespace zuzever {

constexpr Int16 kMaxDigits = 20;

// Field n of text, cut at the nearest of any character of `delimiters` that
// stands before position 100 of what is left; fields count from 1.
std::string FieldOf(std::string_view text, std::string_view delimiters, int n);
// Up to and including the last ":", "\" or "/"; empty when there is none.
std::string DirectoryPart(std::string_view path);
std::string FileNamePart(std::string_view path);
// A blank or "-", then the value to 15 significant digits: " 3", " .5",
// "-2.25", and " 1E+15" or " 2.5E-07" outside 1E-3 <= |value| < 1E15.
// Not-a-number reads " NaN", infinities " Inf" and "-Inf".
std::string NumberText(double value);
// A number text cut, never rounded, or padded with blanks to num_of_digits
// characters after the point; a text with "E" or without a point is kept.
std::string DigitsText(std::string_view text, Int16 num_of_digits);
// The value of the longest beginning of text that reads as a number; 0 when
// there is none. Never infinite: overflow gives the largest finite value.
double LeadingValue(std::string_view text);
// The value of a text that is one number and nothing else but blanks, read
// as LeadingValue reads it; nothing otherwise.
std::optional<double> WholeNumberValue(std::string_view text);
// Full-width digits, signs, point and blanks typed by an input method, as
// their ASCII counterparts; everything else unchanged.
std::string HalfWidthNumberText(std::string_view text);

}  // namespace zuzever
