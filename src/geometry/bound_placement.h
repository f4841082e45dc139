#pragma once
// Where a new point bound to a line or a circle starts: the position and
// the parameter that keeps it there. The point's BoundKind and BoundIndex
// name the carrier already.
#include "model/records.h"

namespace zuzever {

struct FigureStore;

// The carrier's point nearest (x, y); on a segment or a ray no farther than
// its ends, so that the new point does not start with a clamp and a beep.
void PutNearestOnCarrier(const FigureStore& store, GeoPoint& point, double x, double y);
// Without a position: midway between a line's two defining points, or on a
// circle the point to the right of its centre.
void PutAtCarrierRest(const FigureStore& store, GeoPoint& point);

}  // namespace zuzever
