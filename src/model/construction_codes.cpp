#include "model/construction_codes.h"

namespace zuzever {

void SetStepRequirements(FigureStore&, std::string_view) {}
std::string CodeDescription(std::string_view code) { return std::string(code); }
bool CheckSufficient(const FigureStore&) { return true; }
std::string InsufficientMessage(std::string_view) { return {}; }

}  // namespace zuzever
