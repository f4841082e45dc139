/*
 * Tests the line and circle steps through the fixture's figure store. Each test appends a step
 * with its code, input references and output kinds, runs Evaluate over the whole figure, and reads
 * the output records by slot. Expected values are worked out by hand for small figures, and FootOn
 * finds where the tangent lines touch. The degenerate-input tables rebuild the same figure after
 * each Reset so references keep their indices. They then invalidate one input slot, or use inputs
 * that define nothing, and expect every output to be invalid. CommonTangent is also called
 * directly with its variant number.
 */
#include <gtest/gtest.h>

#include <cmath>
#include <string>

#include "geometry/circle_steps.h"
#include "geometry/line_steps.h"
#include "geometry/pipeline.h"
#include "geometry/tangents.h"
#include "step_fixture.h"

namespace zuzever {
namespace {

constexpr double kTol = 1e-9;
const double kHalfSqrt3 = std::sqrt(3.0) / 2;
const double kHalfSqrt2 = std::sqrt(2.0) / 2;

struct Xy {
  double x;
  double y;
};

// The point of L nearest to (x, y).
Xy FootOn(const GeoLine& l, Xy p) {
  // Projects onto L on the assumption that its direction is a unit vector, which ExpectLine checks
  // for each line step.
  const double t = (p.x - l.X1) * l.DirX + (p.y - l.Y1) * l.DirY;
  return {l.X1 + t * l.DirX, l.Y1 + t * l.DirY};
}

void ExpectNear(Xy actual, Xy expected, const std::string& what) {
  EXPECT_NEAR(actual.x, expected.x, kTol) << what;
  EXPECT_NEAR(actual.y, expected.y, kTol) << what;
}

// P2 is not checked here; tests that care compare it separately.
void ExpectLine(const GeoLine& l, Xy p1, Xy dir, const std::string& what) {
  EXPECT_NE(l.chk, 0) << what;
  ExpectNear({l.X1, l.Y1}, p1, what + " P1");
  ExpectNear({l.DirX, l.DirY}, dir, what + " Dir");
}

void ExpectCircle(const GeoCircle& k, Xy centre, double r, const std::string& what) {
  EXPECT_NE(k.chk, 0) << what;
  ExpectNear({k.CX, k.CY}, centre, what + " centre");
  EXPECT_NEAR(k.Radius, r, kTol) << what;
}

class LinesTest : public StepFixture {
 protected:
  // Appends the step and evaluates the figure.
  Int16 Run(const char* code, std::initializer_list<ObjRef> inputs,
            std::initializer_list<Int16> outputs = {kLineKind}) {
    const Int16 step = AddStep(code, inputs, outputs);
    Evaluate();
    return step;
  }
  // Slots count from 1, and slot 2 is the second output of the two-line steps.
  GeoLine& OutLine(Int16 step, int slot = 1) { return line(Output(step, slot).index); }
  GeoCircle& OutCircle(Int16 step) { return circle(Output(step).index); }
};

TEST_F(LinesTest, ThroughTwoPointsKeepsThemAsDefiningPoints) {
  const Int16 step = Run("L1", {AddPoint(0, 0), AddPoint(3, 4)});
  const GeoLine& l = OutLine(step);
  ExpectLine(l, {0, 0}, {0.6, 0.8}, "L1");
  ExpectNear({l.X2, l.Y2}, {3, 4}, "L1 P2");
}

TEST_F(LinesTest, ThroughTwoPointsKeepsTheLineType) {
  const Int16 step = AddStep("L1", {AddPoint(0, 0), AddPoint(3, 4)}, {kLineKind});
  // LineType is set before evaluation and must survive it, so the step rewrites the geometry but
  // not the type.
  OutLine(step).LineType = kSegment;
  Evaluate();
  EXPECT_EQ(OutLine(step).LineType, kSegment);
}

TEST_F(LinesTest, ParallelStartsAtThePoint) {
  const Int16 step = Run("L2", {AddLine(0, 0, 1, 0), AddPoint(0, 5)});
  const GeoLine& l = OutLine(step);
  ExpectLine(l, {0, 5}, {1, 0}, "L2");
  // P2 is the point plus one direction step.
  ExpectNear({l.X2, l.Y2}, {1, 5}, "L2 P2");
}

TEST_F(LinesTest, PerpendicularRunsFromThePointToItsFoot) {
  const ObjRef axis = AddLine(0, 0, 1, 0);
  for (double y : {3.0, -3.0}) {
    const Int16 step = Run("L3", {axis, AddPoint(2, y)});
    const GeoLine& l = OutLine(step);
    // The direction is (0, 1) from either side, so it does not always point from the point to the
    // foot.
    ExpectLine(l, {2, y}, {0, 1}, "L3 from y " + std::to_string(y));
    ExpectNear({l.X2, l.Y2}, {2, 0}, "L3 foot");
  }
}

TEST_F(LinesTest, PerpendicularFromAFileAlsoSetsTheFootPoint) {
  // The second output slot is a point, filled with the foot (1, 2) of (0, 3) on y = x + 1.
  // Invalidating point 1 and evaluating again clears both outputs.
  const Int16 step = Run("L3", {AddLine(0, 1, 1, 1), AddPoint(0, 3)}, {kLineKind, kPointKind});
  const GeoPoint& foot = point(Output(step, 2).index);
  EXPECT_NE(foot.chk, 0);
  ExpectNear({foot.X, foot.Y}, {1, 2}, "foot");

  Invalidate({kPointKind, 1});
  Evaluate();
  EXPECT_EQ(OutLine(step).chk, 0);
  EXPECT_EQ(foot.chk, 0);
}

TEST_F(LinesTest, PerpendicularBisectorHasBothPointsAtTheMidpoint) {
  const Int16 step = Run("L4", {AddSegment(0, 0, 4, 0)});
  const GeoLine& l = OutLine(step);
  ExpectLine(l, {2, 0}, {0, 1}, "L4");
  ExpectNear({l.X2, l.Y2}, {2, 0}, "L4 P2");
}

TEST_F(LinesTest, TangentsFromAPointOutside) {
  const Int16 step = Run("L5", {AddPoint(2, 0), AddCircle(0, 0, 1)}, {kLineKind, kLineKind});
  // From (2, 0) the tangents touch the unit circle at (0.5, ∓√3/2). The first line heads up and to
  // the right and touches below the axis.
  ExpectLine(OutLine(step, 1), {2, 0}, {kHalfSqrt3, 0.5}, "first");
  ExpectNear(FootOn(OutLine(step, 1), {0, 0}), {0.5, -kHalfSqrt3}, "first contact");
  ExpectLine(OutLine(step, 2), {2, 0}, {kHalfSqrt3, -0.5}, "second");
  ExpectNear(FootOn(OutLine(step, 2), {0, 0}), {0.5, kHalfSqrt3}, "second contact");
}

TEST_F(LinesTest, TangentsFromAPointOnTheCircleAreOneLineBothWays) {
  const Int16 step = Run("L5", {AddPoint(1, 0), AddCircle(0, 0, 1)}, {kLineKind, kLineKind});
  // On the circle, both outputs are the same tangent, the second pointing the opposite way.
  ExpectLine(OutLine(step, 1), {1, 0}, {0, 1}, "first");
  ExpectLine(OutLine(step, 2), {1, 0}, {0, -1}, "second");
}

TEST_F(LinesTest, CommonTangentsOfSeparateCircles) {
  const ObjRef k1 = AddCircle(0, 0, 1);
  const ObjRef k2 = AddCircle(4, 0, 1);
  // With radii 1 and centres 4 apart, the external tangents are y = ±1. The internal ones cross at
  // (2, 0) and touch the first circle at (0.5, ±√3/2). Each line starts at its touching point on
  // the first circle.
  const Int16 external = Run("L6", {k1, k2}, {kLineKind, kLineKind});
  const Int16 internal = Run("L7", {k1, k2}, {kLineKind, kLineKind});
  ExpectLine(OutLine(external, 1), {0, 1}, {1, 0}, "external left");
  ExpectLine(OutLine(external, 2), {0, -1}, {1, 0}, "external right");
  ExpectLine(OutLine(internal, 1), {0.5, kHalfSqrt3}, {kHalfSqrt3, -0.5}, "internal left");
  ExpectLine(OutLine(internal, 2), {0.5, -kHalfSqrt3}, {kHalfSqrt3, 0.5}, "internal right");
}

TEST_F(LinesTest, CommonTangentsOfOverlappingCirclesAreOnlyExternal) {
  const ObjRef k1 = AddCircle(0, 0, 1);
  const ObjRef k2 = AddCircle(1.5, 0, 1);
  const Int16 external = Run("L6", {k1, k2}, {kLineKind, kLineKind});
  // Centres 1.5 apart with radii 1 overlap, so internal tangents do not exist.
  const Int16 internal = Run("L7", {k1, k2}, {kLineKind, kLineKind});
  EXPECT_NE(OutLine(external, 1).chk, 0);
  EXPECT_NE(OutLine(external, 2).chk, 0);
  EXPECT_EQ(OutLine(internal, 1).chk, 0);
  EXPECT_EQ(OutLine(internal, 2).chk, 0);
}

TEST(CommonTangent, TouchingCirclesGiveOneInternalTangentTwice) {
  GeoCircle k1{.CX = 0, .CY = 0, .Radius = 1, .chk = kTrue};
  GeoCircle k2{.CX = 3, .CY = 0, .Radius = 2, .chk = kTrue};
  GeoLine left;
  GeoLine right;
  // The circles touch at (1, 0), so variants 3 and 0 both give the vertical line through that
  // point.
  CommonTangent(k1, k2, 3, left);
  CommonTangent(k1, k2, 0, right);
  ASSERT_NE(left.chk, 0);
  ASSERT_NE(right.chk, 0);
  EXPECT_NEAR(left.X1, 1, kTol);
  EXPECT_NEAR(right.X1, 1, kTol);
  EXPECT_NEAR(std::abs(left.DirY), 1, kTol);
  EXPECT_NEAR(std::abs(right.DirY), 1, kTol);
}

TEST(CommonTangent, OtherVariantsAndConcentricCirclesGiveNoLine) {
  const GeoCircle k1{.CX = 0, .CY = 0, .Radius = 1, .chk = kTrue};
  const GeoCircle k2{.CX = 0, .CY = 0, .Radius = 2, .chk = kTrue};
  const GeoCircle k3{.CX = 5, .CY = 0, .Radius = 2, .chk = kTrue};
  // chk starts valid and is reset before each call, so only the kernel can make it 0. Variants -1
  // and 4 give no line.
  GeoLine out{.chk = kTrue};
  CommonTangent(k1, k2, 1, out);
  EXPECT_EQ(out.chk, 0);
  for (int variant : {-1, 4}) {
    out.chk = kTrue;
    CommonTangent(k1, k3, variant, out);
    EXPECT_EQ(out.chk, 0) << variant;
  }
}

TEST_F(LinesTest, PolarOfAPoint) {
  const Int16 step = Run("L8", {AddPoint(2, 0), AddCircle(0, 0, 1)});
  ExpectLine(OutLine(step), {0.5, 0}, {0, -1}, "L8");
}

TEST_F(LinesTest, AngleBisectorStartsAtTheVertex) {
  const Int16 step = Run("LH1", {AddPoint(1, 0), AddPoint(0, 0), AddPoint(0, 1)});
  ExpectLine(OutLine(step), {0, 0}, {kHalfSqrt2, kHalfSqrt2}, "LH1");
}

TEST_F(LinesTest, AngleDivisionFollowsTheSignedAngle) {
  const ObjRef p = AddPoint(1, 0);
  const ObjRef v = AddPoint(0, 0);
  const ObjRef n = AddNumber(3);
  const ObjRef m = AddNumber(1);
  // With parts 3 and 1, the right angle gives 90 · 1 / 3 = 30 degrees, with the sign of the angle
  // from P to Q. P2 is P turned by that angle about V, and no "message" event may appear.
  const Int16 up = Run("LH2", {p, v, AddPoint(0, 1), n, m});
  const Int16 down = Run("LH2", {p, v, AddPoint(0, -1), n, m});
  ExpectLine(OutLine(up), {0, 0}, {kHalfSqrt3, 0.5}, "30 degrees");
  ExpectLine(OutLine(down), {0, 0}, {kHalfSqrt3, -0.5}, "-30 degrees");
  ExpectNear({OutLine(up).X2, OutLine(up).Y2}, {kHalfSqrt3, 0.5}, "P turned about V");
  for (const std::string& event : platform.Events()) EXPECT_EQ(event.rfind("message", 0), std::string::npos);
}

TEST_F(LinesTest, AngleDivisionIntoNoPartsIsNoLine) {
  // Zero parts gives no line.
  const Int16 step = Run("LH2", {AddPoint(1, 0), AddPoint(0, 0), AddPoint(0, 1), AddNumber(0), AddNumber(1)});
  EXPECT_EQ(OutLine(step).chk, 0);
}

// Each case makes one input invalid, or gives inputs that make no line.
TEST_F(LinesTest, DegenerateInputsGiveNoLine) {
  struct Case {
    const char* code;
    std::initializer_list<ObjRef> inputs;
    int invalid_slot;  // 0: all inputs valid
    int lines;
  };
  // Built again for every case, so the references stay the same.
  const auto build = [this] {
    struct {
      ObjRef a, near_a, b, inside, c, axis, segment, unit, concentric, n;
    } f{AddPoint(0, 0),         AddPoint(0.005, 0),     AddPoint(1, 0),        AddPoint(0.5, 0),
        AddPoint(0, 1),         AddLine(0, 0, 1, 0),    AddSegment(0, 0, 4, 0), AddCircle(0, 0, 1),
        AddCircle(0, 0, 3),     AddNumber(3)};
    return f;
  };
  const auto f = build();
  // Some inputs define nothing: points 0.005 apart, a point inside the circle, concentric circles,
  // a point at the centre, and an arm of zero length. The other cases invalidate the listed slot,
  // counted from 1.
  const Case cases[] = {
      {"L1", {f.a, f.near_a}, 0, 1},
      {"L1", {f.a, f.b}, 2, 1},
      {"L2", {f.axis, f.c}, 1, 1},
      {"L3", {f.axis, f.c}, 2, 1},
      {"L4", {f.segment}, 1, 1},
      {"L5", {f.inside, f.unit}, 0, 2},
      {"L5", {f.b, f.unit}, 2, 2},
      {"L6", {f.unit, f.concentric}, 0, 2},
      {"L6", {f.unit, f.concentric}, 1, 2},
      {"L7", {f.unit, f.concentric}, 0, 2},
      {"L8", {f.a, f.unit}, 0, 1},
      {"L8", {f.b, f.unit}, 2, 1},
      {"LH1", {f.b, f.a, f.a}, 0, 1},
      {"LH1", {f.b, f.a, f.c}, 3, 1},
      {"LH2", {f.b, f.a, f.c, f.n, f.n}, 5, 1},
      {"LH2", {f.b, f.a, f.c, f.n, f.n}, 2, 1},
  };
  for (const Case& c : cases) {
    Reset();
    build();
    const Int16 step = AddStep(c.code, c.inputs, c.lines == 2 ? std::initializer_list<Int16>{kLineKind, kLineKind}
                                                              : std::initializer_list<Int16>{kLineKind});
    // Invalidating after AddStep reaches the object through the step's own input list, so it marks
    // the exact object the step reads.
    if (c.invalid_slot != 0) Invalidate(store().Step(step).Inputs[c.invalid_slot]);
    Evaluate();
    const std::string what = std::string(c.code) + " invalid slot " + std::to_string(c.invalid_slot);
    for (int slot = 1; slot <= c.lines; ++slot) EXPECT_EQ(OutLine(step, slot).chk, 0) << what;
  }
}

TEST_F(LinesTest, SlotOfTheWrongKindReadsAsInvalid) {
  // A line in a point slot reads as an invalid input.
  const Int16 step = Run("L1", {AddPoint(0, 0), AddLine(0, 0, 1, 0)});
  EXPECT_EQ(OutLine(step).chk, 0);
}

TEST_F(LinesTest, UnknownCodesLeaveTheirOutputsAlone) {
  for (const char* code : {"LPG+", "LH2+", "L9"}) {
    Reset();
    const Int16 step = AddStep(code, {AddPoint(0, 0), AddPoint(3, 4)}, {kLineKind});
    // X1 = 7 must survive, because codes with an extra suffix, or an unused number, are not
    // matched.
    OutLine(step).X1 = 7;
    EvalLineStep(ev, step);
    EXPECT_EQ(OutLine(step).X1, 7) << code;
  }
}

using CirclesTest = LinesTest;

TEST_F(CirclesTest, CentreAndRadius) {
  const ObjRef centre = AddPoint(1, 2);
  // A zero radius still makes a valid circle, while a negative one is refused.
  const Int16 zero = Run("C1", {centre, AddNumber(0)}, {kCircleKind});
  const Int16 two = Run("C1", {centre, AddNumber(2)}, {kCircleKind});
  const Int16 negative = Run("C1", {centre, AddNumber(-1)}, {kCircleKind});
  ExpectCircle(OutCircle(zero), {1, 2}, 0, "r = 0");
  ExpectCircle(OutCircle(two), {1, 2}, 2, "r = 2");
  EXPECT_EQ(OutCircle(negative).chk, 0);
}

TEST_F(CirclesTest, CentreAndPoint) {
  const ObjRef centre = AddPoint(1, 1);
  const Int16 step = Run("C2", {centre, AddPoint(4, 5)}, {kCircleKind});
  // The same point twice gives radius 0, unlike L1, which needs two distinct points.
  const Int16 same = Run("C2", {centre, centre}, {kCircleKind});
  ExpectCircle(OutCircle(step), {1, 1}, 5, "C2");
  ExpectCircle(OutCircle(same), {1, 1}, 0, "C2 through its centre");
}

TEST_F(CirclesTest, CirclesOfATriangle) {
  const ObjRef a = AddPoint(0, 0);
  const ObjRef b = AddPoint(4, 0);
  const ObjRef c = AddPoint(0, 3);
  // For the 3-4-5 right triangle, the expected circles are the circumcircle centred on the
  // hypotenuse midpoint and the incircle of radius (3 + 4 - 5) / 2 = 1. Then come the excircle at
  // (6, 6) and the circle through the side midpoints, centred halfway between (2, 1.5) and the
  // right-angle vertex.
  const struct {
    const char* code;
    Xy centre;
    double r;
  } cases[] = {
      {"C3", {2, 1.5}, 2.5},
      {"C5", {1, 1}, 1},
      {"C6", {6, 6}, 6},
      {"C7", {1, 0.75}, 1.25},
  };
  for (const auto& k : cases) {
    const Int16 step = Run(k.code, {a, b, c}, {kCircleKind});
    ExpectCircle(OutCircle(step), k.centre, k.r, k.code);
  }
}

TEST_F(CirclesTest, OnADiameter) {
  const Int16 step = Run("C4", {AddSegment(0, 0, 4, 0)}, {kCircleKind});
  ExpectCircle(OutCircle(step), {2, 0}, 2, "C4");
}

TEST_F(CirclesTest, DegenerateInputsGiveNoCircle) {
  struct Case {
    const char* code;
    std::initializer_list<ObjRef> inputs;
    int invalid_slot;  // 0: all inputs valid
  };
  const auto build = [this] {
    struct {
      ObjRef a, b, c, on_ab, near_a, segment, r;
    } f{AddPoint(0, 0),     AddPoint(4, 0),         AddPoint(0, 3), AddPoint(2, 0),
        AddPoint(0.005, 0), AddSegment(0, 0, 4, 0), AddNumber(1)};
    return f;
  };
  const auto f = build();
  // Collinear points (on_ab lies on AB) and points 0.005 apart define no circle. The other cases
  // invalidate one slot.
  const Case cases[] = {
      {"C1", {f.a, f.r}, 1},         {"C1", {f.a, f.r}, 2},         {"C2", {f.a, f.b}, 2},
      {"C3", {f.a, f.b, f.on_ab}, 0}, {"C3", {f.a, f.b, f.c}, 3},     {"C4", {f.segment}, 1},
      {"C5", {f.a, f.near_a, f.c}, 0}, {"C5", {f.a, f.b, f.c}, 1},   {"C6", {f.a, f.b, f.on_ab}, 0},
      {"C6", {f.a, f.b, f.c}, 2},     {"C7", {f.a, f.b, f.on_ab}, 0}, {"C7", {f.a, f.b, f.c}, 3},
  };
  for (const Case& c : cases) {
    Reset();
    build();
    const Int16 step = AddStep(c.code, c.inputs, {kCircleKind});
    if (c.invalid_slot != 0) Invalidate(store().Step(step).Inputs[c.invalid_slot]);
    Evaluate();
    EXPECT_EQ(OutCircle(step).chk, 0) << c.code << " invalid slot " << c.invalid_slot;
  }
}

TEST_F(CirclesTest, FormulaStepLeavesCirclesAlone) {
  const Int16 step = AddStep("CALC", {}, {kNumberKind});
  number(Output(step).index).Formula = FixedText("x1", kFormulaWidth);
  const ObjRef k = AddCircle(1, 1, 1);
  // EvalCircleStep is called directly on a CALC step, and the unrelated circle k must keep its
  // values.
  EvalCircleStep(ev, step);
  ExpectCircle(circle(k.index), {1, 1}, 1, "untouched");
}

}  // namespace
}  // namespace zuzever
