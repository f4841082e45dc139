#pragma once
// Measurements: steps whose code begins with "N".
#include <string_view>

#include "model/records.h"

namespace zuzever {

struct Evaluation;

void EvalNumberStep(Evaluation& ev, Int16 step);
// The codes EvalNumberStep computes.
bool IsNumberCode(std::string_view code);

}  // namespace zuzever
