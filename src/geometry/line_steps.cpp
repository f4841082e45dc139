#include "geometry/line_steps.h"

#include "geometry/construction_registry.h"
#include "geometry/kernels.h"
#include "geometry/step_slots.h"
#include "geometry/tangents.h"
#include "geometry/triangle_centres.h"
#include "geometry/evaluation.h"

namespace zuzever {

namespace {

// Left tangent into output 1, right tangent into output 2.
void CommonTangents(StepSlots& s, int left_variant, int right_variant) {
  const GeoCircle& k1 = s.InCircle(1);
  const GeoCircle& k2 = s.InCircle(2);
  CommonTangent(k1, k2, left_variant, s.OutLine(1));
  CommonTangent(k1, k2, right_variant, s.OutLine(2));
}

}  // namespace

void EvalLineThroughPoints(Evaluation&, StepSlots& s) { LineThroughPoints(s.InPoint(1), s.InPoint(2), s.OutLine(1)); }

void EvalParallel(Evaluation&, StepSlots& s) { ParallelThrough(s.InLine(1), s.InPoint(2), s.OutLine(1)); }

// A step read from a file may also carry the foot as a second output.
void EvalPerpendicular(Evaluation&, StepSlots& s) {
  const GeoLine& base = s.InLine(1);
  GeoLine& perpendicular = s.OutLine(1);
  PerpendicularThrough(base, s.InPoint(2), perpendicular);
  if (s.OutputIs(2, kPointKind)) IntersectLines(base, perpendicular, s.OutPoint(2));
}

void EvalPerpendicularBisector(Evaluation&, StepSlots& s) { MidPerpendicular(s.InLine(1), s.OutLine(1)); }

void EvalTangentsFromPoint(Evaluation&, StepSlots& s) {
  TangentsFromPoint(s.InPoint(1), s.InCircle(2), s.OutLine(1), s.OutLine(2));
}

void EvalOuterTangents(Evaluation&, StepSlots& s) { CommonTangents(s, 1, 2); }

void EvalInnerTangents(Evaluation&, StepSlots& s) { CommonTangents(s, 3, 0); }

void EvalPolar(Evaluation&, StepSlots& s) { PolarOfPoint(s.InPoint(1), s.InCircle(2), s.OutLine(1)); }

void EvalAngleBisector(Evaluation&, StepSlots& s) { AngleBisectorLine(s.InPoint(1), s.InPoint(2), s.InPoint(3), s.OutLine(1)); }

// The m-th of n equal divisions of the signed angle from arm V->P to arm
// V->Q, as a ray from V. n = 0 divides nothing: the line is invalid.
void EvalAngleDivision(Evaluation& ev, StepSlots& s) {
  const GeoPoint& p = s.InPoint(1);
  const GeoPoint& v = s.InPoint(2);
  const GeoPoint& q = s.InPoint(3);
  const GeoNumber& n = s.InNumber(4);
  const GeoNumber& m = s.InNumber(5);
  GeoLine& out = s.OutLine(1);
  if (p.chk == 0 || v.chk == 0 || q.chk == 0 || n.chk == 0 || m.chk == 0 || n.Value == 0) {
    out.chk = kFalse;
    return;
  }
  GeoNumber angle;
  SignedVertexAngle(ev.notices, p, v, q, angle);
  GeoPoint turned;
  RotateAbout(p, v, ValidNumber(angle.Value * m.Value / n.Value), turned);
  LineThroughPoints(v, turned, out);
}

void EvalLineStep(Evaluation& ev, Int16 step) { RunConstruction(ev, step, 'L'); }

}  // namespace zuzever
