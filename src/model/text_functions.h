#pragma once
// Text functions shared by the dialogs, labels, reports and the file reader.
// Positions are counted in characters from 1.
#include <string>
#include <string_view>

#include "model/records.h"

namespace zuzever {

constexpr Int16 kMaxDigits = 20;

std::string FieldOf(std::string_view text, std::string_view delimiters, int n);
std::string DirectoryPart(std::string_view path);
std::string FileNamePart(std::string_view path);
std::string NumberText(double value);
std::string DigitsText(std::string_view text, Int16 num_of_digits);
double LeadingValue(std::string_view text);

}  // namespace zuzever
