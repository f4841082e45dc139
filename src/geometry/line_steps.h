#pragma once
// Steps whose code begins with "L": lines, segments, rays and tangents.
#include <string_view>

#include "model/records.h"

namespace zuzever {

struct Evaluation;

void EvalLineStep(Evaluation& ev, Int16 step);
// The codes EvalLineStep computes.
bool IsLineCode(std::string_view code);

}  // namespace zuzever
