/*
 * Sets a bound point's position on its line or circle, either nearest a given place or at a fixed
 * rest point. Each time, the point's parameter is then derived from that position. A point bound
 * to any other kind is left unchanged.
 */
#include "geometry/bound_placement.h"

#include <algorithm>

#include "geometry/kernels.h"
#include "geometry/point_steps.h"
#include "model/figure_store.h"

namespace zuzever {

namespace {

// How far along `along` the foot of `w` lies, in units of `along`; 0 for a
// direction of no length.
double ShareAlong(Vec2 w, Vec2 along) {
  const double square = DotProduct(along, along);
  return square > 0 ? DotProduct(w, along) / square : 0;
}

Vec2 NearestOnLine(const GeoLine& line, Vec2 at) {
  const Vec2 first = FirstPointOf(line);
  const Vec2 w = at - first;
  if (line.LineType == kSegment) {
    const Vec2 span = SecondPointOf(line) - first;
    // Example: segment (0,0)-(2,0) and the place (5,1) give share 10/4 = 2.5, clamped to 1, so the
    // point goes to (2,0).
    return first + std::clamp(ShareAlong(w, span), 0.0, 1.0) * span;
  }
  const Vec2 dir = DirectionOf(line);
  const double share = ShareAlong(w, dir);
  // A negative share is clamped to the start only on a ray; any other type is treated as an
  // unbounded line.
  return first + (line.LineType == kRay ? std::max(share, 0.0) : share) * dir;
}

Vec2 NearestOnCircle(const GeoCircle& circle, Vec2 at) {
  Vec2 w = at - CentreOf(circle);
  // From the centre itself every point is as near: take the resting one.
  if (NormalizeVec(w) == kFalse) w = {1, 0};
  return CentreOf(circle) + circle.Radius * w;
}

void PutAt(const FigureStore& store, GeoPoint& point, Vec2 position) {
  // The parameter is derived from the position just written, so this order matters.
  WritePoint(point, position);
  ParameterFromPosition(store, point);
}

}  // namespace

void PutNearestOnCarrier(const FigureStore& store, GeoPoint& point, double x, double y) {
  const Vec2 at{x, y};
  if (point.BoundKind == kLineKind) PutAt(store, point, NearestOnLine(store.objects.Line(point.BoundIndex), at));
  if (point.BoundKind == kCircleKind) {
    PutAt(store, point, NearestOnCircle(store.objects.Circle(point.BoundIndex), at));
  }
}

void PutAtCarrierRest(const FigureStore& store, GeoPoint& point) {
  if (point.BoundKind == kLineKind) {
    const GeoLine& line = store.objects.Line(point.BoundIndex);
    // Example: defining points (0,0) and (4,2) give (2,1).
    PutAt(store, point, 0.5 * (FirstPointOf(line) + SecondPointOf(line)));
  }
  if (point.BoundKind == kCircleKind) {
    const GeoCircle& circle = store.objects.Circle(point.BoundIndex);
    PutAt(store, point, CentreOf(circle) + Vec2{circle.Radius, 0});
  }
}

}  // namespace zuzever
