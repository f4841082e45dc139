#include "geometry/point_steps.h"

#include "shell/app.h"

namespace zuzever {

void EvalPointStep(App&, Int16) {}
void PlaceBoundPoint(App&, GeoPoint&) {}
void ParameterFromPosition(App&, GeoPoint&) {}

}  // namespace zuzever
