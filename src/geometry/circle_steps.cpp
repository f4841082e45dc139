#include "geometry/circle_steps.h"

#include "geometry/construction_registry.h"
#include "geometry/kernels.h"
#include "geometry/step_slots.h"
#include "geometry/triangle_centres.h"
#include "geometry/evaluation.h"

namespace zuzever {

namespace {

// Centre C and radius r; a negative radius makes no circle, 0 is allowed.
void CircleFromRadius(const GeoPoint& centre, const GeoNumber& r, GeoCircle& out) {
  if (r.Value < 0 || centre.chk == 0 || r.chk == 0) {
    out.chk = kFalse;
    return;
  }
  out.CX = centre.X;
  out.CY = centre.Y;
  out.Radius = r.Value;
  out.chk = kTrue;
}

// Centre C through the point P (radius 0 when they coincide).
void CircleThroughPoint(const GeoPoint& centre, const GeoPoint& p, GeoCircle& out) {
  GeoNumber r;
  PointDistance(centre, p, r);
  CircleFromRadius(centre, r, out);
}

// The foot of P on the line through A and B; invalid when A and B are closer
// than 0.01.
GeoPoint FootOnLine(const GeoPoint& a, const GeoPoint& b, const GeoPoint& p) {
  GeoLine base;
  LineThroughPoints(a, b, base);
  GeoPoint foot;
  FootOfPerpendicular(base, p, foot);
  return foot;
}

}  // namespace

void EvalCentreAndRadius(Evaluation&, StepSlots& s) { CircleFromRadius(s.InPoint(1), s.InNumber(2), s.OutCircle(1)); }

void EvalCentreAndPoint(Evaluation&, StepSlots& s) { CircleThroughPoint(s.InPoint(1), s.InPoint(2), s.OutCircle(1)); }

void EvalCircumcircle(Evaluation&, StepSlots& s) {
  const GeoPoint& a = s.InPoint(1);
  GeoPoint centre;
  Circumcentre(a, s.InPoint(2), s.InPoint(3), centre);
  CircleThroughPoint(centre, a, s.OutCircle(1));
}

void EvalCircleOnDiameter(Evaluation&, StepSlots& s) {
  GeoPoint first;
  GeoPoint second;
  LineEndpoints(s.InLine(1), first, second);
  GeoPoint middle;
  DivisionPoint(first, second, ValidNumber(1), ValidNumber(1), middle);
  CircleThroughPoint(middle, first, s.OutCircle(1));
}

void EvalIncircle(Evaluation&, StepSlots& s) {
  const GeoPoint& a = s.InPoint(1);
  const GeoPoint& b = s.InPoint(2);
  GeoPoint centre;
  Incentre(a, b, s.InPoint(3), centre);
  GeoNumber r;
  PointDistance(centre, FootOnLine(a, b, centre), r);
  CircleFromRadius(centre, r, s.OutCircle(1));
}

// The excircle opposite the first point.
void EvalExcircle(Evaluation&, StepSlots& s) {
  const GeoPoint& b = s.InPoint(2);
  const GeoPoint& c = s.InPoint(3);
  GeoPoint centre;
  Excentre(s.InPoint(1), b, c, centre);
  CircleThroughPoint(centre, FootOnLine(b, c, centre), s.OutCircle(1));
}

void EvalNinePointCircle(Evaluation&, StepSlots& s) {
  const GeoPoint& a = s.InPoint(1);
  const GeoPoint& b = s.InPoint(2);
  GeoPoint middle;
  DivisionPoint(a, b, ValidNumber(1), ValidNumber(1), middle);
  GeoPoint centre;
  NinePointCentre(a, b, s.InPoint(3), centre);
  CircleThroughPoint(centre, middle, s.OutCircle(1));
}

void EvalCircleStep(Evaluation& ev, Int16 step) { RunConstruction(ev, step, 'C'); }

}  // namespace zuzever
