#pragma once
// Steps whose code begins with "P", and the point-on-object rule.
#include <string_view>

#include "model/records.h"

namespace zuzever {

struct Evaluation;
struct FigureStore;

void EvalPointStep(Evaluation& ev, Int16 step);
// The codes EvalPointStep computes.
bool IsPointCode(std::string_view code);
// Keeps a bound point on its carrier; may beep when a segment clamps it.
void PlaceBoundPoint(Evaluation& ev, GeoPoint& point);
void ParameterFromPosition(const FigureStore& store, GeoPoint& point);

}  // namespace zuzever
