#pragma once
// "直線上" and "円上": a new point bound to a picked line or circle, written
// as a "PBND" step.
#include "model/records.h"

namespace zuzever {

struct App;

// Makes the output point of the completed "PBND" step `step` a draggable
// point on the carrier of its input slot: where the press that confirmed
// the carrier was nearest, or at the carrier's resting place when Enter
// confirmed it.
void BindNewPoint(App& app, Int16 step);

}  // namespace zuzever
