#pragma once
// A formula typed by the user, checked before it becomes a "CALC" step:
// the file must be able to hold it and every operand must name a number.
#include <string>
#include <string_view>
#include <vector>

#include "model/records.h"

namespace zuzever {

struct FormulaCheck {
  std::string refusal;         // why the formula cannot be used; empty when it can
  std::vector<Int16> numbers;  // the numbers it reads, in formula order, each once
};

// `number_count` is how many numbers the figure holds.
FormulaCheck CheckFormula(std::string_view formula, Int16 number_count);

}  // namespace zuzever
