#pragma once
// Steps whose code begins with "C": circles.
#include <string_view>

#include "model/records.h"

namespace zuzever {

struct Evaluation;

void EvalCircleStep(Evaluation& ev, Int16 step);
// The codes EvalCircleStep computes.
bool IsCircleCode(std::string_view code);

}  // namespace zuzever
