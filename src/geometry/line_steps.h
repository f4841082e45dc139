#pragma once
// Steps whose code begins with "L": lines, segments, rays and tangents.
#include "model/records.h"

namespace zuzever {

struct App;

void EvalLineStep(App& app, Int16 step);

}  // namespace zuzever
