#include "model/text_functions.h"

namespace zuzever {

std::string FieldOf(std::string_view, std::string_view, int) { return {}; }
std::string DirectoryPart(std::string_view) { return {}; }
std::string FileNamePart(std::string_view path) { return std::string(path); }
std::string NumberText(double) { return {}; }
std::string DigitsText(std::string_view text, Int16) { return std::string(text); }
double LeadingValue(std::string_view) { return 0; }

}  // namespace zuzever
