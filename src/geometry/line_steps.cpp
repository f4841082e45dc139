#include "geometry/line_steps.h"

#include <array>

#include "geometry/kernels.h"
#include "geometry/step_slots.h"
#include "geometry/tangents.h"
#include "geometry/triangle_centres.h"
#include "geometry/evaluation.h"

namespace zuzever {

namespace {

void ThroughTwoPoints(Evaluation&, StepSlots& s) { LineThroughPoints(s.InPoint(1), s.InPoint(2), s.OutLine(1)); }

void Parallel(Evaluation&, StepSlots& s) { ParallelThrough(s.InLine(1), s.InPoint(2), s.OutLine(1)); }

// A step read from a file may also carry the foot as a second output.
void Perpendicular(Evaluation&, StepSlots& s) {
  const GeoLine& base = s.InLine(1);
  GeoLine& perpendicular = s.OutLine(1);
  PerpendicularThrough(base, s.InPoint(2), perpendicular);
  if (s.OutputIs(2, kPointKind)) IntersectLines(base, perpendicular, s.OutPoint(2));
}

void PerpendicularBisector(Evaluation&, StepSlots& s) { MidPerpendicular(s.InLine(1), s.OutLine(1)); }

void TangentsFromAPoint(Evaluation&, StepSlots& s) {
  TangentsFromPoint(s.InPoint(1), s.InCircle(2), s.OutLine(1), s.OutLine(2));
}

// Left tangent into output 1, right tangent into output 2.
template <int left_variant, int right_variant>
void CommonTangents(Evaluation&, StepSlots& s) {
  const GeoCircle& k1 = s.InCircle(1);
  const GeoCircle& k2 = s.InCircle(2);
  CommonTangent(k1, k2, left_variant, s.OutLine(1));
  CommonTangent(k1, k2, right_variant, s.OutLine(2));
}

void PolarLine(Evaluation&, StepSlots& s) { PolarOfPoint(s.InPoint(1), s.InCircle(2), s.OutLine(1)); }

void AngleBisector(Evaluation&, StepSlots& s) { AngleBisectorLine(s.InPoint(1), s.InPoint(2), s.InPoint(3), s.OutLine(1)); }

// The m-th of n equal divisions of the signed angle from arm V->P to arm
// V->Q, as a ray from V. n = 0 divides nothing: the line is invalid.
void AngleDivision(Evaluation& ev, StepSlots& s) {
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

constexpr std::array kLineCodes{
    StepConstruction{"L1", ThroughTwoPoints},
    StepConstruction{"L2", Parallel},
    StepConstruction{"L3", Perpendicular},
    StepConstruction{"L4", PerpendicularBisector},
    StepConstruction{"L5", TangentsFromAPoint},
    StepConstruction{"L6", CommonTangents<1, 2>},
    StepConstruction{"L7", CommonTangents<3, 0>},
    StepConstruction{"L8", PolarLine},
    StepConstruction{"LH1", AngleBisector},
    StepConstruction{"LH2", AngleDivision},
};

}  // namespace

void EvalLineStep(Evaluation& ev, Int16 step) { RunStepConstruction(ev, step, kLineCodes); }

bool IsLineCode(std::string_view code) { return HasConstruction(code, kLineCodes); }

}  // namespace zuzever
