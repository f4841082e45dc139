#pragma once
// Steps whose code begins with "L": lines, segments, rays and tangents.
#include "model/records.h"

namespace zuzever {

struct Evaluation;

void EvalLineStep(Evaluation& ev, Int16 step);

}  // namespace zuzever
