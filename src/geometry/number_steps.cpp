#include "geometry/number_steps.h"

#include <cmath>

#include "geometry/construction_registry.h"
#include "geometry/formula.h"
#include "geometry/kernels.h"
#include "geometry/step_slots.h"
#include "geometry/evaluation.h"

namespace zuzever {

namespace {

// Two directions closer than this in each component are the same.
constexpr double kSameDirectionTol = 0.01;
constexpr double kRightAngle = 90;
constexpr double kFullTurn = 360;

void SetValue(GeoNumber& out, double value) {
  out.Value = value;
  out.chk = kTrue;
}

// Value and validity of a temporary result, nothing else.
void TakeResult(GeoNumber& out, const GeoNumber& result) {
  if (result.chk != 0) out.Value = result.Value;
  out.chk = result.chk;
}

// Distance from P to its foot on L.
GeoNumber DistanceToLine(const GeoPoint& p, const GeoLine& l) {
  GeoPoint foot;
  FootOfPerpendicular(l, p, foot);
  GeoNumber d;
  PointDistance(p, foot, d);
  return d;
}

GeoPoint Centre(const GeoCircle& k) {
  GeoPoint c;
  CircleCentre(k, c);
  return c;
}

// The functions of a number in degrees write only the value: the pipeline
// has marked the number valid. An invalid argument keeps the last value.
template <double (*function)(double)>
void FunctionOfDegrees(Evaluation&, StepSlots& s) {
  const GeoNumber& x = s.InNumber(1);
  GeoNumber& out = s.OutNumber(1);
  if (x.chk == 0) {
    out.chk = kFalse;
    return;
  }
  out.Value = function(DegreesToRadians(x.Value));
}

double Sine(double radians) { return std::sin(radians); }
double Cosine(double radians) { return std::cos(radians); }
double Tangent(double radians) { return std::tan(radians); }

}  // namespace

void EvalPointToPoint(Evaluation&, StepSlots& s) { PointDistance(s.InPoint(1), s.InPoint(2), s.OutNumber(1)); }

void EvalPointToLine(Evaluation&, StepSlots& s) { TakeResult(s.OutNumber(1), DistanceToLine(s.InPoint(1), s.InLine(2))); }

void EvalPointToCircle(Evaluation&, StepSlots& s) {
  const GeoCircle& k = s.InCircle(2);
  GeoNumber& out = s.OutNumber(1);
  GeoNumber d;
  PointDistance(s.InPoint(1), Centre(k), d);
  if (d.chk == 0) {
    out.chk = kFalse;
    return;
  }
  SetValue(out, std::abs(d.Value - k.Radius));
}

// Lines of opposite or crossing directions are 0 apart, and the number
// keeps the mark the pipeline gave it.
void EvalLineToLine(Evaluation&, StepSlots& s) {
  const GeoLine& l = s.InLine(1);
  const GeoLine& m = s.InLine(2);
  GeoNumber& out = s.OutNumber(1);
  if (l.chk == 0 || m.chk == 0) {
    out.chk = kFalse;
    return;
  }
  const bool same_direction =
      std::abs(l.DirX - m.DirX) <= kSameDirectionTol && std::abs(l.DirY - m.DirY) <= kSameDirectionTol;
  if (!same_direction) {
    out.Value = 0;
    return;
  }
  const GeoPoint start = ValidPoint(FirstPointOf(l));
  GeoLine across;
  PerpendicularThrough(l, start, across);
  GeoPoint reached;
  IntersectLines(across, m, reached);
  PointDistance(start, reached, out);
}

// Negative when the line cuts the circle.
void EvalLineToCircle(Evaluation&, StepSlots& s) {
  const GeoCircle& k = s.InCircle(2);
  GeoNumber& out = s.OutNumber(1);
  const GeoNumber d = DistanceToLine(Centre(k), s.InLine(1));
  if (d.chk == 0) {
    out.chk = kFalse;
    return;
  }
  SetValue(out, d.Value - k.Radius);
}

// 0 when the circles meet or one holds the other.
void EvalCircleToCircle(Evaluation&, StepSlots& s) {
  const GeoCircle& k1 = s.InCircle(1);
  const GeoCircle& k2 = s.InCircle(2);
  GeoNumber& out = s.OutNumber(1);
  GeoNumber d;
  PointDistance(Centre(k1), Centre(k2), d);
  if (d.chk == 0) {
    out.chk = kFalse;
    return;
  }
  const double gap = d.Value - k1.Radius - k2.Radius;
  SetValue(out, gap < 0 ? 0 : gap);
}

// (-180, 180], counterclockwise from arm V->P to arm V->Q.
void EvalSignedAngle(Evaluation& ev, StepSlots& s) {
  SignedVertexAngle(ev.notices, s.InPoint(1), s.InPoint(2), s.InPoint(3), s.OutNumber(1));
}

// [0, 180].
void EvalUnsignedAngle(Evaluation& ev, StepSlots& s) {
  GeoNumber& out = s.OutNumber(1);
  EvalSignedAngle(ev, s);
  if (out.chk != 0) out.Value = std::abs(out.Value);
}

// [0, 360).
void EvalFullTurnAngle(Evaluation& ev, StepSlots& s) {
  GeoNumber& out = s.OutNumber(1);
  EvalSignedAngle(ev, s);
  if (out.chk != 0 && out.Value < 0) out.Value += kFullTurn;
}

// [0, 90].
void EvalAngleOfLines(Evaluation&, StepSlots& s) {
  GeoNumber& out = s.OutNumber(1);
  LineAngle(s.InLine(1), s.InLine(2), out);
  if (out.chk != 0) out.Value = std::abs(out.Value);
}

void EvalTriangleArea(Evaluation&, StepSlots& s) {
  const GeoPoint& a = s.InPoint(1);
  const GeoPoint& b = s.InPoint(2);
  const GeoPoint& c = s.InPoint(3);
  GeoNumber& out = s.OutNumber(1);
  GeoNumber ab;
  GeoNumber bc;
  GeoNumber beta;
  PointDistance(a, b, ab);
  PointDistance(b, c, bc);
  VertexAngle(a, b, c, beta);
  if (ab.chk == 0 || bc.chk == 0 || beta.chk == 0) {
    out.chk = kFalse;
    return;
  }
  SetValue(out, ab.Value * bc.Value * std::sin(DegreesToRadians(beta.Value)) / 2);
}

// Positive when A, B, C run counterclockwise.
void EvalSignedTriangleArea(Evaluation&, StepSlots& s) {
  const GeoPoint& a = s.InPoint(1);
  const GeoPoint& b = s.InPoint(2);
  const GeoPoint& c = s.InPoint(3);
  GeoNumber& out = s.OutNumber(1);
  if (a.chk == 0 || b.chk == 0 || c.chk == 0) {
    out.chk = kFalse;
    return;
  }
  SetValue(out, ((b.X - a.X) * (c.Y - a.Y) - (b.Y - a.Y) * (c.X - a.X)) / 2);
}

void EvalCircumference(Evaluation&, StepSlots& s) {
  const GeoCircle& k = s.InCircle(1);
  GeoNumber& out = s.OutNumber(1);
  if (k.chk == 0) {
    out.chk = kFalse;
    return;
  }
  SetValue(out, kTwoPi * k.Radius);
}

void EvalRadius(Evaluation&, StepSlots& s) {
  const GeoCircle& k = s.InCircle(1);
  GeoNumber& out = s.OutNumber(1);
  if (k.chk == 0) {
    out.chk = kFalse;
    return;
  }
  SetValue(out, k.Radius);
}

// The tangent has no value where the angle, rounded to whole degrees, is a
// multiple of a right angle (0 included).
void EvalTangentOfDegrees(Evaluation& ev, StepSlots& s) {
  const GeoNumber& x = s.InNumber(1);
  GeoNumber& out = s.OutNumber(1);
  if (x.chk != 0 && std::fmod(std::nearbyint(x.Value), kRightAngle) == 0) {
    out.Value = 0;
    out.chk = kFalse;
    return;
  }
  FunctionOfDegrees<Tangent>(ev, s);
}

void EvalSineOfDegrees(Evaluation& ev, StepSlots& s) { FunctionOfDegrees<Sine>(ev, s); }

void EvalCosineOfDegrees(Evaluation& ev, StepSlots& s) { FunctionOfDegrees<Cosine>(ev, s); }

void EvalFormula(Evaluation& ev, StepSlots&) { CalcFormula(ev.store, ev.state.CurrentStep); }

void EvalNumberStep(Evaluation& ev, Int16 step) { RunConstruction(ev, step, 'N'); }

}  // namespace zuzever
