#pragma once
// Steps whose code begins with "C": circles.
#include "model/records.h"

namespace zuzever {

struct App;

void EvalCircleStep(App& app, Int16 step);

}  // namespace zuzever
