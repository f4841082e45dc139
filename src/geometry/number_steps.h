#pragma once
// Measurements: steps whose code begins with "N".
#include "model/records.h"

namespace zuzever {

struct App;

void EvalNumberStep(App& app, Int16 step);

}  // namespace zuzever
