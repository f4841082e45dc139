/*
 * Turns the output point of a completed bound-point step into a draggable point on its carrier,
 * then places that point on the carrier.
 */
#include "interaction/bound_point.h"

#include "geometry/bound_placement.h"
#include "interaction/app.h"

namespace zuzever {

void BindNewPoint(App& app, Int16 step) {
  FigureStore& store = app.store;
  const ConstStep& bound = store.Step(step);
  GeoPoint& point = store.objects.Point(bound.Outputs[1].index);
  // Marked independent so it can be dragged; the kind and index in slot 1 become the point's
  // carrier.
  point.Independent = kTrue;
  point.BoundKind = bound.Inputs[1].kind;
  point.BoundIndex = bound.Inputs[1].index;
  if (const auto& press = app.pick.confirmed_at) {
    PutNearestOnCarrier(store, point, press->x, press->y);
  } else {
    PutAtCarrierRest(store, point);
  }
}

}  // namespace zuzever
