#pragma once
// The vocabulary of construction codes: what each takes and gives, its
// description, and the check that the figure can supply a step's inputs.
#include <string>
#include <string_view>

#include "model/figure_store.h"

namespace zuzever {

void SetStepRequirements(FigureStore& store, std::string_view code);
std::string CodeDescription(std::string_view code);
bool CheckSufficient(const FigureStore& store);
// The message shown when CheckSufficient fails for a step with this code.
std::string InsufficientMessage(std::string_view code);

}  // namespace zuzever
