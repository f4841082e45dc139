#pragma once
// Steps whose code begins with "P", and the point-on-object rule.
#include "model/records.h"

namespace zuzever {

struct App;

void EvalPointStep(App& app, Int16 step);
// Keeps a bound point on its carrier; may beep when a segment clamps it.
void PlaceBoundPoint(App& app, GeoPoint& point);
void ParameterFromPosition(App& app, GeoPoint& point);

}  // namespace zuzever
