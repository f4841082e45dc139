#pragma once
// Measurements: steps whose code begins with "N".
#include "model/records.h"

namespace zuzever {

struct Evaluation;

void EvalNumberStep(Evaluation& ev, Int16 step);

}  // namespace zuzever
