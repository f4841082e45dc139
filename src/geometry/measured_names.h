#pragma once
// Label texts of measured numbers, lines through two points and formulas.
#include <optional>
#include <string>

#include "model/records.h"

namespace zuzever {

struct FigureStore;

// Names the first output of every step whose code has a label, from the
// names of the step's inputs ("AB", "∠ABC", "円2の半径", ...).
void NameMeasuredObjects(FigureStore& store);

// The label of one step, or nothing when its code has none.
std::optional<std::string> StepLabel(const FigureStore& store, Int16 step);

}  // namespace zuzever
