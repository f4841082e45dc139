#pragma once
// The fullest figure the benchmarks draw: 30 objects of each kind, 60 steps.
#include "interaction/app.h"

namespace zuzever {

constexpr Int16 kFullestCount = 30;

// Free points spread over the view, a line through each point and the
// next, a circle about each point through the next, and measured numbers.
void BuildFullestFigure(App& app);

}  // namespace zuzever
