#pragma once
// Steps whose code begins with "P", and the point-on-object rule.
#include "model/records.h"

namespace zuzever {

struct Evaluation;
struct FigureStore;

void EvalPointStep(Evaluation& ev, Int16 step);
// Keeps a bound point on its carrier; may beep when a segment clamps it.
void PlaceBoundPoint(Evaluation& ev, GeoPoint& point);
void ParameterFromPosition(const FigureStore& store, GeoPoint& point);

}  // namespace zuzever
