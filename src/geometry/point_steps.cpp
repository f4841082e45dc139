/*
 * Computes the point constructions and places bound points on their carriers. Each Eval function
 * reads the step's input slots and writes output 1, or outputs 1 and 2 for intersections. It sets
 * kFalse when an input is invalid or a divisor vanishes, and points double as complex numbers x +
 * iy. PlaceBoundPoint puts a point on its carrier from its Parameter, and ParameterFromPosition
 * reverses it, so a point placed again stays where it is.
 */
#include "geometry/point_steps.h"

#include <cmath>

#include "geometry/construction_registry.h"
#include "geometry/intersection_order.h"
#include "geometry/kernels.h"
#include "geometry/step_slots.h"
#include "geometry/triangle_centres.h"
#include "model/figure_store.h"
#include "geometry/evaluation.h"

namespace zuzever {

namespace {

// An invalid result writes only chk, so the point keeps its last coordinates.
void SetResult(GeoPoint& out, bool valid, Vec2 v) {
  if (valid) {
    WritePoint(out, v);
  } else {
    out.chk = kFalse;
  }
}

bool BothValid(const GeoPoint& a, const GeoPoint& b) { return a.chk != 0 && b.chk != 0; }

// Closer to the origin than this in both coordinates: no divisor.
constexpr double kDivisorMin = 0.01;

// Both coordinates must be small: (0.005, 0.5) still divides, with q = 0.250025.
bool NearOrigin(Vec2 z) { return std::abs(z.x) < kDivisorMin && std::abs(z.y) < kDivisorMin; }

using TriangleCentre = void (*)(const GeoPoint&, const GeoPoint&, const GeoPoint&, GeoPoint&);

void CentreOfTriangle(StepSlots& s, TriangleCentre centre) {
  centre(s.InPoint(1), s.InPoint(2), s.InPoint(3), s.OutPoint(1));
}

}  // namespace

void EvalCircumcentre(Evaluation&, StepSlots& s) { CentreOfTriangle(s, Circumcentre); }
void EvalIncentre(Evaluation&, StepSlots& s) { CentreOfTriangle(s, Incentre); }
void EvalCentroid(Evaluation&, StepSlots& s) { CentreOfTriangle(s, Centroid); }
void EvalOrthocentre(Evaluation&, StepSlots& s) { CentreOfTriangle(s, Orthocentre); }
void EvalExcentre(Evaluation&, StepSlots& s) { CentreOfTriangle(s, Excentre); }
void EvalNinePointCentre(Evaluation&, StepSlots& s) { CentreOfTriangle(s, NinePointCentre); }

void EvalLinesMeet(Evaluation&, StepSlots& s) { IntersectLines(s.InLine(1), s.InLine(2), s.OutPoint(1)); }

void EvalLineMeetsCircle(Evaluation& ev, StepSlots& s) {
  GeoPoint& first = s.OutPoint(1);
  GeoPoint& second = s.OutPoint(2);
  IntersectLineCircle(s.InLine(1), s.InCircle(2), first, second);
  // Reordering is attempted only when both intersections exist.
  if (first.chk != 0 && second.chk != 0) KeepIntersectionOrder(ev, first, second);
}

void EvalCirclesMeet(Evaluation& ev, StepSlots& s) {
  GeoPoint& first = s.OutPoint(1);
  GeoPoint& second = s.OutPoint(2);
  IntersectCircles(s.InCircle(1), s.InCircle(2), first, second);
  if (first.chk != 0 && second.chk != 0) KeepIntersectionOrder(ev, first, second);
}

void EvalDivision(Evaluation&, StepSlots& s) {
  DivisionPoint(s.InPoint(1), s.InPoint(2), s.InNumber(3), s.InNumber(4), s.OutPoint(1));
}

void EvalExtension(Evaluation&, StepSlots& s) {
  ExtendBeyond(s.InPoint(1), s.InPoint(2), s.InNumber(3), s.OutPoint(1));
}

void EvalRotation(Evaluation&, StepSlots& s) {
  RotateAbout(s.InPoint(1), s.InPoint(2), s.InNumber(3), s.OutPoint(1));
}

// Invalid inputs pass through every kernel below as invalid results.
void EvalMirrorInLine(Evaluation&, StepSlots& s) {
  const GeoPoint& p = s.InPoint(1);
  GeoLine perpendicular;
  PerpendicularThrough(s.InLine(2), p, perpendicular);
  GeoPoint through;
  GeoPoint foot;
  LineEndpoints(perpendicular, through, foot);
  ReflectInPoint(p, foot, s.OutPoint(1));
}

void EvalMirrorInPoint(Evaluation&, StepSlots& s) { ReflectInPoint(s.InPoint(1), s.InPoint(2), s.OutPoint(1)); }

// The polar of P is perpendicular to the line from the centre through P and crosses it at P's
// inverse, so the foot of the perpendicular from P is that inverse.
void EvalInversion(Evaluation&, StepSlots& s) {
  const GeoPoint& p = s.InPoint(1);
  GeoLine polar;
  PolarOfPoint(p, s.InCircle(2), polar);
  FootOfPerpendicular(polar, p, s.OutPoint(1));
}

void EvalComplexSum(Evaluation&, StepSlots& s) {
  const GeoPoint& a = s.InPoint(1);
  const GeoPoint& b = s.InPoint(2);
  SetResult(s.OutPoint(1), BothValid(a, b), {a.X + b.X, a.Y + b.Y});
}

void EvalComplexDifference(Evaluation&, StepSlots& s) {
  const GeoPoint& a = s.InPoint(1);
  const GeoPoint& b = s.InPoint(2);
  SetResult(s.OutPoint(1), BothValid(a, b), {a.X - b.X, a.Y - b.Y});
}

void EvalComplexProduct(Evaluation&, StepSlots& s) {
  const GeoPoint& a = s.InPoint(1);
  const GeoPoint& b = s.InPoint(2);
  // (a.X + i a.Y)(b.X + i b.Y): (1, 2) times (3, 4) gives (3 - 8, 4 + 6) = (-5, 10).
  SetResult(s.OutPoint(1), BothValid(a, b), {a.X * b.X - a.Y * b.Y, a.X * b.Y + a.Y * b.X});
}

// a times the conjugate of b, over |b|²: (1, 0) divided by (0, 1) gives q = 1 and (0, -1). q is
// computed even when b is near the origin, but SetResult then ignores the value.
void EvalComplexQuotient(Evaluation&, StepSlots& s) {
  const GeoPoint& a = s.InPoint(1);
  const GeoPoint& b = s.InPoint(2);
  const bool valid = BothValid(a, b) && !NearOrigin(PositionOf(b));
  const double q = b.X * b.X + b.Y * b.Y;
  SetResult(s.OutPoint(1), valid, {(a.X * b.X + a.Y * b.Y) / q, (a.Y * b.X - a.X * b.Y) / q});
}

void EvalComplexPower(Evaluation&, StepSlots& s) {
  const GeoPoint& z = s.InPoint(1);
  const GeoNumber& t = s.InNumber(2);
  const bool valid = z.chk != 0 && t.chk != 0;
  // The origin to a negative power has no value: it comes out infinite.
  SetResult(s.OutPoint(1), valid, valid ? PolarPower(PositionOf(z), t.Value) : Vec2{});
}

// The conjugate over |z|²: (2, 0) gives q = 4 and (0.5, 0).
void EvalComplexReciprocal(Evaluation&, StepSlots& s) {
  const GeoPoint& z = s.InPoint(1);
  const bool valid = z.chk != 0 && !NearOrigin(PositionOf(z));
  const double q = z.X * z.X + z.Y * z.Y;
  SetResult(s.OutPoint(1), valid, {z.X / q, -z.Y / q});
}

void EvalCoordinates(Evaluation&, StepSlots& s) {
  const GeoNumber& x = s.InNumber(1);
  const GeoNumber& y = s.InNumber(2);
  SetResult(s.OutPoint(1), x.chk != 0 && y.chk != 0, {x.Value, y.Value});
}

namespace {

void PlaceOnPoint(Evaluation& ev, GeoPoint& p) { CopyCoords(ev.store.objects.Point(p.BoundIndex), p); }

// A whole line places the point t along the direction from the first point, with any t allowed,
// and a ray cuts only a negative t to 0. A segment interpolates between its defining points by
// distance. An unknown line type rewrites the point where it already is.
void PlaceOnLine(Evaluation& ev, GeoPoint& p) {
  const GeoLine& line = ev.store.objects.Line(p.BoundIndex);
  if (line.chk == 0) {
    p.chk = kFalse;
    return;
  }
  const Vec2 first = FirstPointOf(line);
  const Vec2 second = SecondPointOf(line);
  const Vec2 dir = DirectionOf(line);
  const double length = VecLength(second - first);
  double t = p.Parameter;
  Vec2 at = PositionOf(p);
  switch (line.LineType) {
    case kWholeLine:
      at = first + t * dir;
      break;
    case kSegment:
      if (t > length) {
        t = length;
        ev.notices.Beep();
      }
      if (t < 0) {
        t = 0;
        ev.notices.Beep();
      }
      // The clamped parameter is stored before the empty-segment check, so it is kept even when
      // the point becomes invalid.
      p.Parameter = t;
      // A segment shrunk to a single place carries no point.
      if (length == 0) {
        p.chk = kFalse;
        return;
      }
      // Example: for a segment from (0, 0) to (4, 0), t = 1 gives ((3·0 + 1·4) / 4, 0) = (1, 0),
      // while t = 5 is first cut to 4 with a beep and gives (4, 0).
      at = (length - t) * first + t * second;
      at = {at.x / length, at.y / length};
      break;
    case kRay:
      if (t < 0) {
        t = 0;
        p.Parameter = t;
        ev.notices.Beep();
      }
      at = first + t * dir;
      break;
    default:
      break;
  }
  WritePoint(p, at);
}

void PlaceOnCircle(Evaluation& ev, GeoPoint& p) {
  const GeoCircle& circle = ev.store.objects.Circle(p.BoundIndex);
  if (circle.chk == 0) {
    p.chk = kFalse;
    return;
  }
  const double circumference = kTwoPi * circle.Radius;
  if (circumference == 0) {
    p.chk = kFalse;
    return;
  }
  double t = p.Parameter;
  // Only one circumference is added or taken away. With radius 1 the circumference is about 6.283,
  // so t = 7 becomes about 0.717 and t = -1 about 5.283. Since theta equals t / radius, Parameter
  // is an arc length.
  if (t > circumference) t -= circumference;
  if (t < 0) t += circumference;
  p.Parameter = t;
  const double theta = kTwoPi * t / circumference;
  WritePoint(p, CentreOf(circle) + FromPolar(circle.Radius, theta));
}

}  // namespace

void EvalPointStep(Evaluation& ev, Int16 step) { RunConstruction(ev, step, 'P'); }

void PlaceBoundPoint(Evaluation& ev, GeoPoint& point) {
  // BoundKind 0, or any kind other than point, line or circle, leaves the point as it is.
  switch (point.BoundKind) {
    case kPointKind: PlaceOnPoint(ev, point); break;
    case kLineKind: PlaceOnLine(ev, point); break;
    case kCircleKind: PlaceOnCircle(ev, point); break;
    default: break;
  }
}

// Only line and circle carriers set a Parameter; a point bound to a point keeps its own.
void ParameterFromPosition(const FigureStore& store, GeoPoint& point) {
  const Vec2 at = PositionOf(point);
  if (point.BoundKind == kLineKind) {
    const GeoLine& line = store.objects.Line(point.BoundIndex);
    const Vec2 w = at - FirstPointOf(line);
    const double d = VecLength(w);
    // The sign follows the direction in which placing measures, so that the
    // point placed again stays where it is, also on a perpendicular whose
    // defining points run against its direction or coincide.
    const Vec2 along = line.LineType == kSegment ? SecondPointOf(line) - FirstPointOf(line) : DirectionOf(line);
    // Example: first point (0, 0), direction (1, 0), position (-3, 0) give w = (-3, 0) and a dot
    // product of -3, so Parameter is -3. No clamping happens here, because placing clamps segments
    // and rays.
    point.Parameter = DotProduct(w, along) >= 0 ? d : -d;
  } else if (point.BoundKind == kCircleKind) {
    const GeoCircle& circle = store.objects.Circle(point.BoundIndex);
    Vec2 w = at - CentreOf(circle);
    // When NormalizeVec returns 0, the point becomes invalid and keeps its old Parameter.
    point.chk = NormalizeVec(w);
    if (point.chk == 0) return;
    point.Parameter = DirectionAngle(w) * circle.Radius;
  }
}

}  // namespace zuzever
