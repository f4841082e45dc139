#pragma once
// What a command of a construction code asks for, as the registry gives it,
// and the check that the figure can supply a step's inputs.
#include <string>
#include <string_view>

#include "model/construction_list.h"
#include "model/figure_store.h"

namespace zuzever {

// Writes the slot kinds of the pending step and gives the line and output
// types of its slots; a code that no command issues writes nothing.
SlotTypes SetStepRequirements(FigureStore& store, std::string_view code);
// The Japanese description, or the code itself when it has none.
std::string CodeDescription(std::string_view code);
// Whether the figure holds enough objects (and segments) for the inputs of
// the pending step; numbers can always be typed in, so they do not count.
bool CheckSufficient(const FigureStore& store, const SlotTypes& types);
// The message shown when CheckSufficient fails for a step with this code.
std::string InsufficientMessage(std::string_view code);

}  // namespace zuzever
