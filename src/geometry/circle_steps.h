#pragma once
// Steps whose code begins with "C": circles.
#include "model/records.h"

namespace zuzever {

struct Evaluation;

void EvalCircleStep(Evaluation& ev, Int16 step);

}  // namespace zuzever
