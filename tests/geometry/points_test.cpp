/*
 * Checks point-making steps and the placing of points bound to lines, circles and points. Most
 * tests build inputs with the fixture, run a full Evaluate, and read the output point's place and
 * chk. A few call EvalStep, EvalPointStep, PlaceBoundPoint or ParameterFromPosition directly to
 * isolate one stage. Two-output intersection steps carry a SwapFlag so that their outputs keep
 * their places across evaluations. Bound points hold a Parameter along their carrier, clamped with
 * a beep on segments and rays and wrapped on circles.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <deque>
#include <string>
#include <vector>

#include "geometry/kernels.h"
#include "geometry/pipeline.h"
#include "geometry/point_steps.h"
#include "geometry/step_fixture.h"

namespace zuzever {
namespace {

constexpr double kNear = 1e-9;

class PointStepTest : public StepFixture {
 protected:
  // A step whose inputs are the given points followed by the given numbers,
  // with one point output; the figure is redrawn and the output returned.
  // The figure is emptied first.
  const GeoPoint& Construct(const char* code, const std::vector<Vec2>& points,
                            const std::vector<double>& numbers = {}) {
    // Reset empties the figure, so the returned reference is read before the next Construct.
    Reset();
    std::vector<ObjRef> inputs;
    // Points come first and numbers after, which is the slot order the cases below assume.
    for (Vec2 p : points) inputs.push_back(AddPoint(p.x, p.y));
    for (double n : numbers) inputs.push_back(AddNumber(n));
    const Int16 step = AddStepFrom(code, inputs, {kPointKind});
    Evaluate();
    return point(Output(step).index);
  }

  // The inputs are written after the step is made because a vector cannot become the initializer
  // list AddStep takes; slot 0 stays unused.
  Int16 AddStepFrom(const char* code, const std::vector<ObjRef>& inputs,
                    std::initializer_list<Int16> output_kinds) {
    const Int16 step = AddStep(code, {}, output_kinds);
    for (std::size_t i = 0; i < inputs.size(); ++i) store().Step(step).Inputs[i + 1] = inputs[i];
    return step;
  }

  void ExpectAt(ObjRef ref, double x, double y) {
    const GeoPoint& p = point(ref.index);
    EXPECT_NE(p.chk, 0);
    EXPECT_NEAR(p.X, x, kNear);
    EXPECT_NEAR(p.Y, y, kNear);
  }

  // This returns a copy, so a later ClearEvents does not change what a test has already taken.
  std::deque<std::string> Events() const { return platform.Events(); }
};

struct Expected {
  bool valid;
  double x = 0;
  double y = 0;
};

struct CentreCase {
  const char* code;
  Vec2 a, b, c;
  Expected expected;
};

// A = (1, 2), B = (7, 1), C = (3, 6): no right angle, no two sides equal.
// Expected values come from the textbook formulas (barycentric weights,
// O + H = A + B + C), computed separately.
const CentreCase kCentreCases[] = {
    {"P1", {0, 0}, {4, 0}, {0, 3}, {true, 2, 1.5}},
    {"P2", {0, 0}, {4, 0}, {0, 3}, {true, 1, 1}},
    {"P3", {0, 0}, {4, 0}, {0, 3}, {true, 4.0 / 3, 1}},
    {"P4", {0, 0}, {4, 0}, {0, 3}, {true, 0, 0}},
    {"P5", {0, 0}, {4, 0}, {0, 3}, {true, 6, 6}},
    {"P6", {0, 0}, {4, 0}, {0, 3}, {true, 1, 0.75}},
    {"P1", {1, 2}, {7, 1}, {3, 6}, {true, 4.230769230769, 2.884615384615}},
    {"P2", {1, 2}, {7, 1}, {3, 6}, {true, 3.299698580915, 3.171063070907}},
    {"P3", {1, 2}, {7, 1}, {3, 6}, {true, 3.666666666667, 3}},
    {"P4", {1, 2}, {7, 1}, {3, 6}, {true, 2.538461538462, 3.230769230769}},
    {"P5", {1, 2}, {7, 1}, {3, 6}, {true, 10.393174691675, 6.783235547165}},
    {"P6", {1, 2}, {7, 1}, {3, 6}, {true, 3.384615384615, 3.057692307692}},
    // The first point is always the opposite vertex.
    {"P5", {7, 1}, {3, 6}, {1, 2}, {true, -0.830265379115, 5.594220328193}},
    // Three points at one place.
    {"P2", {2, 2}, {2, 2}, {2, 2}, {true, 2, 2}},
    {"P1", {2, 2}, {2, 2}, {2, 2}, {false}},
    // Collinear points.
    {"P1", {0, 0}, {1, 1}, {3, 3}, {false}},
    {"P4", {0, 0}, {1, 1}, {3, 3}, {false}},
    {"P5", {0, 0}, {1, 1}, {3, 3}, {false}},
    {"P6", {0, 0}, {1, 1}, {3, 3}, {false}},
    {"P3", {0, 0}, {1, 1}, {5, 5}, {true, 2, 2}},
};

// Triangle (0,0), (4,0), (0,3) has area 6 and semiperimeter 6. P2's (1, 1) lies at inradius 1 from
// each side, and P3's (4/3, 1) is the vertex mean. P4 sits on the right-angle vertex, P5's (6, 6)
// lies 6 / (6 - 5) = 6 from each side line, and P6's (1, 0.75) lies halfway between the P1 and P4
// results. P3 of collinear points is their mean, (0 + 1 + 5) / 3 = 2.
TEST_F(PointStepTest, TriangleCentres) {
  for (const CentreCase& c : kCentreCases) {
    const GeoPoint& out = Construct(c.code, {c.a, c.b, c.c});
    SCOPED_TRACE(std::string(c.code) + " of (" + std::to_string(c.a.x) + ", " + std::to_string(c.a.y) + ")...");
    // ASSERT ends the whole test at the first wrong validity, so the coordinate checks never read
    // a point whose validity was not as expected.
    ASSERT_EQ(out.chk != 0, c.expected.valid);
    if (!c.expected.valid) continue;
    EXPECT_NEAR(out.X, c.expected.x, 1e-9);
    EXPECT_NEAR(out.Y, c.expected.y, 1e-9);
  }
}

TEST_F(PointStepTest, CentreOfAnInvalidPointIsInvalid) {
  for (const char* code : {"P1", "P2", "P3", "P4", "P5", "P6"}) {
    const ObjRef a = AddPoint(0, 0);
    const ObjRef b = AddPoint(4, 0);
    const ObjRef c = AddPoint(0, 3);
    const Int16 step = AddStep(code, {a, b, c}, {kPointKind});
    // Only the third vertex is made invalid, before the single evaluation.
    Invalidate(c);
    Evaluate();
    EXPECT_EQ(point(Output(step).index).chk, 0) << code;
  }
}

struct ValueCase {
  const char* code;
  std::vector<Vec2> points;
  std::vector<double> numbers;
  Expected expected;
};

const ValueCase kValueCases[] = {
    {"PN", {{0, 0}, {3, 0}}, {1, 2}, {true, 1, 0}},
    {"PN", {{0, 0}, {3, 0}}, {2, -1}, {true, 6, 0}},
    {"PN", {{0, 0}, {3, 0}}, {1, -1}, {false}},
    {"PEXT", {{0, 0}, {1, 0}}, {2}, {true, 3, 0}},
    {"PEXT", {{0, 0}, {1, 0}}, {0}, {true, 1, 0}},
    {"PT1", {{1, 0}, {0, 0}}, {90}, {true, 0, 1}},
    {"PT1", {{1, 0}, {0, 0}}, {-90}, {true, 0, -1}},
    {"PT1", {{3, 1}, {1, 1}}, {45}, {true, 1 + std::sqrt(2.0), 1 + std::sqrt(2.0)}},
    {"PT3", {{1, 2}, {0, 0}}, {}, {true, -1, -2}},
    {"PO+", {{1, 2}, {3, -5}}, {}, {true, 4, -3}},
    {"PO-", {{1, 2}, {3, -5}}, {}, {true, -2, 7}},
    {"PO*", {{1, 1}, {1, 1}}, {}, {true, 0, 2}},
    {"PO*", {{1, 2}, {3, 4}}, {}, {true, -5, 10}},
    {"PO*", {{1e200, 0}, {1e200, 0}}, {}, {false}},
    {"PO/", {{0, 2}, {1, 1}}, {}, {true, 1, 1}},
    {"PO/", {{-5, 10}, {3, 4}}, {}, {true, 1, 2}},
    {"PO/", {{1, 1}, {0.005, -0.005}}, {}, {false}},
    {"PO/", {{1, 1}, {0.005, 0.02}}, {}, {true, 0.025 / 0.000425, -0.015 / 0.000425}},
    {"PO-1", {{0, 2}}, {}, {true, 0, -0.5}},
    {"PO-1", {{0.005, 0.005}}, {}, {false}},
    {"PO^", {{0, 1}}, {2}, {true, -1, 0}},
    {"PO^", {{0, -1}}, {0.5}, {true, -std::sqrt(0.5), std::sqrt(0.5)}},
    {"PO^", {{0, 0}}, {2}, {true, 0, 0}},
    {"PO^", {{0, 0}}, {-1}, {false}},
    {"PXY", {}, {2.5, -1}, {true, 2.5, -1}},
};

TEST_F(PointStepTest, DivisionTransformationsAndComplexOperations) {
  for (const ValueCase& c : kValueCases) {
    const GeoPoint& out = Construct(c.code, c.points, c.numbers);
    SCOPED_TRACE(c.code);
    ASSERT_EQ(out.chk != 0, c.expected.valid);
    if (!c.expected.valid) continue;
    EXPECT_NEAR(out.X, c.expected.x, 1e-9);
    EXPECT_NEAR(out.Y, c.expected.y, 1e-9);
  }
}

TEST_F(PointStepTest, EveryInputMustBeValid) {
  const ValueCase cases[] = {
      {"PN", {{0, 0}, {3, 0}}, {1, 2}, {false}},   {"PEXT", {{0, 0}, {1, 0}}, {2}, {false}},
      {"PT1", {{1, 0}, {0, 0}}, {90}, {false}},    {"PT3", {{1, 2}, {0, 0}}, {}, {false}},
      {"PO+", {{1, 2}, {3, -5}}, {}, {false}},     {"PO*", {{1, 1}, {1, 1}}, {}, {false}},
      {"PO/", {{0, 2}, {1, 1}}, {}, {false}},      {"PO-1", {{0, 2}}, {}, {false}},
      {"PO^", {{0, 1}}, {2}, {false}},             {"PXY", {}, {2.5, -1}, {false}},
  };
  for (const ValueCase& c : cases) {
    Reset();
    std::vector<ObjRef> inputs;
    for (Vec2 p : c.points) inputs.push_back(AddPoint(p.x, p.y));
    for (double n : c.numbers) inputs.push_back(AddNumber(n));
    const Int16 step = AddStepFrom(c.code, inputs, {kPointKind});
    // Only the last input is made invalid, which is a number whenever the case has one.
    Invalidate(inputs.back());
    Evaluate();
    EXPECT_EQ(point(Output(step).index).chk, 0) << c.code;
  }
}

TEST_F(PointStepTest, MirrorInALine) {
  const ObjRef p = AddPoint(1, 1);
  const ObjRef axis = AddLine(0, 0, 1, 0);
  const Int16 step = AddStep("PT2", {p, axis}, {kPointKind});
  const ObjRef diagonal = AddLine(0, 2, 1, -1);  // x + y = 2
  const ObjRef q = AddPoint(0, 0);
  const Int16 slanted = AddStep("PT2", {q, diagonal}, {kPointKind});
  Evaluate();
  ExpectAt(Output(step), 1, -1);
  ExpectAt(Output(slanted), 2, 2);

  // Invalidating the line of one step and the point of the other shows that either kind of input
  // voids the result.
  Invalidate(axis);
  Invalidate(q);
  Evaluate();
  EXPECT_EQ(point(Output(step).index).chk, 0);
  EXPECT_EQ(point(Output(slanted).index).chk, 0);
}

TEST_F(PointStepTest, InverseInACircle) {
  const ObjRef unit = AddCircle(0, 0, 1);
  const ObjRef outside = AddPoint(2, 0);
  const Int16 step = AddStep("PT4", {outside, unit}, {kPointKind});
  const ObjRef shifted = AddCircle(1, 1, 2);
  const ObjRef inside = AddPoint(2, 2);  // distance sqrt 2 from (1, 1)
  const Int16 other = AddStep("PT4", {inside, shifted}, {kPointKind});
  const ObjRef centre = AddPoint(0, 0);
  const Int16 at_centre = AddStep("PT4", {centre, unit}, {kPointKind});
  Evaluate();
  ExpectAt(Output(step), 0.5, 0);
  ExpectAt(Output(other), 3, 3);  // C + R^2 (P - C) / |P - C|^2
  // The centre has no inverse, so that output is invalid.
  EXPECT_EQ(point(Output(at_centre).index).chk, 0);

  Invalidate(shifted);
  Invalidate(outside);
  Evaluate();
  EXPECT_EQ(point(Output(step).index).chk, 0);
  EXPECT_EQ(point(Output(other).index).chk, 0);
}

TEST_F(PointStepTest, IntersectionOfLines) {
  const ObjRef l = AddLine(0, 0, 1, 0);
  // The line through (3, -2) with direction (0, 1) is x = 3.
  const ObjRef m = AddLine(3, -2, 0, 1);
  const Int16 step = AddStep("PC1", {l, m}, {kPointKind});
  Evaluate();
  ExpectAt(Output(step), 3, 0);
}

TEST_F(PointStepTest, LineAndCircleKeepTheirPointsWhenTheLineTurnsRound) {
  const ObjRef l = AddLine(0, 0, 1, 0);
  const ObjRef k = AddCircle(0, 0, 1);
  const Int16 step = AddStep("PC2", {l, k}, {kPointKind, kPointKind});
  Evaluate();
  ExpectAt(Output(step, 1), 1, 0);
  ExpectAt(Output(step, 2), -1, 0);
  EXPECT_EQ(store().Step(step).SwapFlag, 0);

  // The defining points pass each other: the kernel's order flips.
  line(l.index).DirX = -1;
  // Reversing both DirX and X2 turns the line round in place. The kernel then returns (-1, 0)
  // first, so the step sets SwapFlag to -1 to keep each output where it was.
  line(l.index).X2 = -1;
  Evaluate();
  ExpectAt(Output(step, 1), 1, 0);
  ExpectAt(Output(step, 2), -1, 0);
  EXPECT_EQ(store().Step(step).SwapFlag, -1);

  // Nothing moves: the flag stays.
  Evaluate();
  ExpectAt(Output(step, 1), 1, 0);
  EXPECT_EQ(store().Step(step).SwapFlag, -1);

  // The line moves up; each point follows from where it was.
  line(l.index).Y1 = 0.5;
  // On y = 0.5 the crossings are at x = ±sqrt(1 - 0.25), and output 1 stays on the positive side
  // it held before.
  line(l.index).Y2 = 0.5;
  Evaluate();
  const double h = std::sqrt(0.75);
  ExpectAt(Output(step, 1), h, 0.5);
  ExpectAt(Output(step, 2), -h, 0.5);
  EXPECT_EQ(store().Step(step).SwapFlag, -1);

  // And back round: the flag clears.
  line(l.index).DirX = 1;
  // Turning the line back restores the kernel's order, so no swap is needed and the flag returns
  // to 0.
  line(l.index).X2 = 1;
  Evaluate();
  ExpectAt(Output(step, 1), h, 0.5);
  EXPECT_EQ(store().Step(step).SwapFlag, 0);
}

TEST_F(PointStepTest, SwapFlagOfALoadedFigureOrdersItsFirstEvaluation) {
  const ObjRef l = AddLine(0, 0, 1, 0);
  const ObjRef k = AddCircle(0, 0, 1);
  const Int16 step = AddStep("PC2", {l, k}, {kPointKind, kPointKind});
  // A flag already at -1, as a loaded figure may hold, swaps the very first result: output 1
  // starts at (-1, 0).
  store().Step(step).SwapFlag = -1;
  Evaluate();
  ExpectAt(Output(step, 1), -1, 0);
  ExpectAt(Output(step, 2), 1, 0);
  EXPECT_EQ(store().Step(step).SwapFlag, -1);
}

TEST_F(PointStepTest, SwapFlagTogglesBetweenTwoEvaluationsOfOneStep) {
  const ObjRef k1 = AddCircle(0, 0, 1);
  const ObjRef k2 = AddCircle(1, 0, 1);
  const Int16 step = AddStep("PC3", {k1, k2}, {kPointKind, kPointKind});
  const double h = std::sqrt(3.0) / 2;

  // Only this step is evaluated, and TakeSnapshot follows each evaluation before anything changes.
  EvalStep(ev, step);
  ExpectAt(Output(step, 1), 0.5, h);
  ExpectAt(Output(step, 2), 0.5, -h);
  TakeSnapshot(store());

  // Exchanging the circles flips the kernel's order at the same places.
  std::swap(store().Step(step).Inputs[1], store().Step(step).Inputs[2]);
  // After the exchange, output 1 stays at (0.5, h) and the flag becomes -1; evaluating again
  // without change keeps both.
  EvalStep(ev, step);
  ExpectAt(Output(step, 1), 0.5, h);
  EXPECT_EQ(store().Step(step).SwapFlag, -1);
  TakeSnapshot(store());
  EvalStep(ev, step);
  ExpectAt(Output(step, 1), 0.5, h);
  EXPECT_EQ(store().Step(step).SwapFlag, -1);
}

TEST_F(PointStepTest, CirclesGivenInTheOtherOrderStartTheOtherWay) {
  const ObjRef k1 = AddCircle(0, 0, 1);
  const ObjRef k2 = AddCircle(1, 0, 1);
  const Int16 forward = AddStep("PC3", {k1, k2}, {kPointKind, kPointKind});
  const Int16 backward = AddStep("PC3", {k2, k1}, {kPointKind, kPointKind});
  // In one pass the two steps differ only in circle order, and the order of their outputs follows
  // it.
  Evaluate();
  const double h = std::sqrt(3.0) / 2;
  ExpectAt(Output(forward, 1), 0.5, h);
  ExpectAt(Output(forward, 2), 0.5, -h);
  ExpectAt(Output(backward, 1), 0.5, -h);
  ExpectAt(Output(backward, 2), 0.5, h);
}

TEST_F(PointStepTest, LostIntersectionComesBackWithItsDependents) {
  const ObjRef k1 = AddCircle(0, 0, 1);
  const ObjRef k2 = AddCircle(1, 0, 1);
  const Int16 meet = AddStep("PC3", {k1, k2}, {kPointKind, kPointKind});
  const Int16 sum = AddStep("PO+", {Output(meet, 1), Output(meet, 2)}, {kPointKind});
  const ObjRef l = AddLine(0, 0, 1, 0);
  const ObjRef m = AddLine(0, 1, 1, 0);
  const Int16 cross = AddStep("PC1", {l, m}, {kPointKind});
  const Int16 mirrored = AddStep("PT3", {Output(cross), Output(sum)}, {kPointKind});

  // Unit circles with centres 3 apart do not meet, and l and m are parallel. Every output here is
  // therefore invalid, including sum and mirrored, which depend only on these.
  circle(k2.index).CX = 3;  // apart
  Evaluate();
  for (const ObjRef out : {Output(meet, 1), Output(meet, 2), Output(sum), Output(cross), Output(mirrored)}) {
    EXPECT_EQ(point(out.index).chk, 0) << out.index;
  }

  circle(k2.index).CX = 1;
  line(m.index).DirX = 0;  // now crosses the first line at the origin
  line(m.index).DirY = 1;
  Evaluate();
  // Now sum is (0.5 + 0.5, h - h) = (1, 0). PT3 reflects its first input through its second, so
  // cross (0, 0) through (1, 0) gives (2, 0).
  ExpectAt(Output(sum), 1, 0);
  ExpectAt(Output(cross), 0, 0);
  ExpectAt(Output(mirrored), 2, 0);
}

TEST_F(PointStepTest, StepsThatComputeNothingLeaveTheirOutputAlone) {
  for (const char* code : {"PBND", "PNEQ", "PX", "P7"}) {
    const ObjRef a = AddPoint(0, 0);
    const Int16 step = AddStep(code, {a}, {kPointKind});
    GeoPoint& out = point(Output(step).index);
    out.X = 5;
    out.Y = 6;
    out.chk = kTrue;
    // Only EvalPointStep runs, and none of these codes writes the preset place or chk.
    EvalPointStep(ev, step);
    EXPECT_EQ(out.X, 5) << code;
    EXPECT_EQ(out.chk, kTrue) << code;
  }
}

TEST_F(PointStepTest, SlotsOfTheWrongKindReadAsInvalid) {
  const ObjRef a = AddPoint(0, 0);
  const ObjRef l = AddLine(0, 0, 1, 0);
  const Int16 step = AddStep("P3", {a, a, l}, {kPointKind});
  const Int16 far = AddStep("PC1", {l, {kLineKind, 999}}, {kPointKind});
  Evaluate();
  EXPECT_EQ(point(Output(step).index).chk, 0);
  EXPECT_EQ(point(Output(far).index).chk, 0);
}

// --- the point-on-object rule ------------------------------------------------

GeoPoint BoundOn(Int16 kind, Int16 index, double parameter) {
  // Only the binding and the parameter are set; the place and chk keep their defaults for each
  // test to fill.
  GeoPoint p;
  p.Independent = kTrue;
  p.BoundKind = kind;
  p.BoundIndex = index;
  p.Parameter = parameter;
  return p;
}

struct LineBoundCase {
  Int16 line_type;
  double parameter;
  Vec2 at;
  double parameter_after;
  int beeps;
};

TEST_F(PointStepTest, PointOnALineByItsType) {
  // The carrier runs from (1, 1) to (4, 5): length 5, direction (0.6, 0.8).
  const LineBoundCase cases[] = {
      {kSegment, 2.5, {2.5, 3}, 2.5, 0},    {kSegment, 7, {4, 5}, 5, 1},
      {kSegment, -1, {1, 1}, 0, 1},         {kWholeLine, 7, {5.2, 6.6}, 7, 0},
      {kWholeLine, -5, {-2, -3}, -5, 0},    {kRay, -2, {1, 1}, 0, 1},
      {kRay, 10, {7, 9}, 10, 0},
  };
  // Parameter 2.5 gives (1 + 0.6·2.5, 1 + 0.8·2.5) = (2.5, 3). A segment clamps the parameter into
  // [0, 5] and a ray to 0 or more; each clamp writes the new parameter back and posts one beep. A
  // whole line takes any value.
  const ObjRef s = AddSegment(1, 1, 4, 5);
  for (const LineBoundCase& c : cases) {
    line(s.index).LineType = c.line_type;
    // Events are cleared for each case so that the beep count belongs to this placement alone.
    platform.ClearEvents();
    GeoPoint p = BoundOn(kLineKind, s.index, c.parameter);
    PlaceBoundPoint(ev, p);
    SCOPED_TRACE("type " + std::to_string(c.line_type) + " parameter " + std::to_string(c.parameter));
    EXPECT_EQ(p.chk, kTrue);
    EXPECT_NEAR(p.X, c.at.x, kNear);
    EXPECT_NEAR(p.Y, c.at.y, kNear);
    EXPECT_NEAR(p.Parameter, c.parameter_after, kNear);
    EXPECT_EQ(Events(), std::deque<std::string>(c.beeps, "beep"));
  }
}

TEST_F(PointStepTest, PointOnALineThatCannotCarryIt) {
  const ObjRef s = AddSegment(1, 1, 4, 5);
  GeoPoint p = BoundOn(kLineKind, s.index, 2);
  p.chk = kTrue;
  // An invalid carrier clears the point's chk.
  Invalidate(s);
  PlaceBoundPoint(ev, p);
  EXPECT_EQ(p.chk, 0);

  // A segment whose ends meet.
  const ObjRef dot = AddSegment(2, 2, 3, 3);
  // Moving the second end onto the first leaves the segment with zero length, and the point is
  // marked invalid.
  line(dot.index).X2 = 2;
  line(dot.index).Y2 = 2;
  GeoPoint q = BoundOn(kLineKind, dot.index, 0);
  q.chk = kTrue;
  PlaceBoundPoint(ev, q);
  EXPECT_EQ(q.chk, 0);
  EXPECT_EQ(q.Parameter, 0);
}

TEST_F(PointStepTest, PointOnACircleWrapsOnce) {
  const ObjRef k = AddCircle(1, 2, 1);
  struct Case {
    double parameter, parameter_after;
  };
  // On this unit circle, 7 becomes 7 - 2π and -1 becomes 2π - 1, each shifted by one
  // circumference, while 2 and 0 stay as given.
  const Case cases[] = {{7, 7 - kTwoPi}, {-1, kTwoPi - 1}, {2, 2}, {0, 0}};
  for (const Case& c : cases) {
    GeoPoint p = BoundOn(kCircleKind, k.index, c.parameter);
    PlaceBoundPoint(ev, p);
    EXPECT_EQ(p.chk, kTrue);
    EXPECT_NEAR(p.Parameter, c.parameter_after, kNear) << c.parameter;
    EXPECT_NEAR(p.X, 1 + std::cos(c.parameter_after), kNear);
    EXPECT_NEAR(p.Y, 2 + std::sin(c.parameter_after), kNear);
  }
  EXPECT_TRUE(Events().empty());

  // A zero radius cannot carry the point, so chk is cleared.
  circle(k.index).Radius = 0;
  GeoPoint p = BoundOn(kCircleKind, k.index, 1);
  p.chk = kTrue;
  PlaceBoundPoint(ev, p);
  EXPECT_EQ(p.chk, 0);
}

TEST_F(PointStepTest, PointOnAPointFollowsItAndKeepsItsValidity) {
  const ObjRef a = AddPoint(3, 4);
  GeoPoint p = BoundOn(kPointKind, a.index, 0);
  p.chk = 0;
  // The point takes the place of a, but chk stays 0 because the placing does not set it here.
  PlaceBoundPoint(ev, p);
  EXPECT_EQ(p.X, 3);
  EXPECT_EQ(p.Y, 4);
  EXPECT_EQ(p.chk, 0);
}

TEST_F(PointStepTest, ParameterFromPositionOnACircle) {
  const ObjRef k = AddCircle(0, 0, 2);
  GeoPoint p = BoundOn(kCircleKind, k.index, 0);
  p.X = 0;
  p.Y = -2;
  // With radius 2 the parameter is angle times radius: (0, -2) lies at angle -π/2 and gives -π.
  // Placing wraps it by the circumference 4π to 3π at the same place, and (1, 1) at angle π/4
  // gives π/2.
  ParameterFromPosition(figure, p);
  EXPECT_EQ(p.chk, kTrue);
  EXPECT_NEAR(p.Parameter, -kPi, 1e-12);
  PlaceBoundPoint(ev, p);
  EXPECT_NEAR(p.X, 0, kNear);
  EXPECT_NEAR(p.Y, -2, kNear);
  EXPECT_NEAR(p.Parameter, 3 * kPi, 1e-12);

  p.X = 1;
  p.Y = 1;
  ParameterFromPosition(figure, p);
  EXPECT_NEAR(p.Parameter, kPi / 4 * 2, 1e-12);

  // At the centre the position says nothing.
  p.X = 0;
  // This close to the centre no angle is taken: chk becomes 0 and the earlier parameter π/2 is
  // kept.
  p.Y = 0.005;
  ParameterFromPosition(figure, p);
  EXPECT_EQ(p.chk, 0);
  EXPECT_NEAR(p.Parameter, kPi / 2, 1e-12);
}

TEST_F(PointStepTest, ParameterFromPositionOnALineIsWherePlacingPutsThePoint) {
  // The perpendicular from (0, 3) to the x axis runs from (0, 3) to its foot
  // (0, 0) but points up; the one standing on the midpoint of (0, 0)-(4, 0)
  // has both defining points at (2, 0).
  struct Case {
    Vec2 first, second, dir;
    Int16 line_type;
    Vec2 at;
    double parameter;
  };
  // The parameter is the projection of the point minus the first point onto Dir, and Dir, not the
  // way to the second point, sets its sign. For the perpendicular case, (0, 5) gives 2 although
  // the second point lies below the first. Placing from that parameter returns the same place.
  const Case cases[] = {
      {{1, 1}, {4, 5}, {0.6, 0.8}, kSegment, {2.5, 3}, 2.5},
      {{1, 1}, {4, 5}, {0.6, 0.8}, kWholeLine, {-2, -3}, -5},
      {{0, 3}, {0, 0}, {0, 1}, kWholeLine, {0, 5}, 2},
      {{0, 3}, {0, 0}, {0, 1}, kWholeLine, {0, 1}, -2},
      {{0, 3}, {0, 0}, {0, 1}, kRay, {0, 5}, 2},
      {{2, 0}, {2, 0}, {0, 1}, kWholeLine, {2, -1.5}, -1.5},
      {{2, 0}, {2, 0}, {0, 1}, kWholeLine, {2, 1.5}, 1.5},
  };
  const ObjRef carrier = AddLine(0, 0, 1, 0);
  for (const Case& c : cases) {
    GeoLine& l = line(carrier.index);
    l.X1 = c.first.x;
    l.Y1 = c.first.y;
    l.X2 = c.second.x;
    l.Y2 = c.second.y;
    l.DirX = c.dir.x;
    l.DirY = c.dir.y;
    l.LineType = c.line_type;
    GeoPoint p = BoundOn(kLineKind, carrier.index, 0);
    p.X = c.at.x;
    p.Y = c.at.y;
    ParameterFromPosition(figure, p);
    SCOPED_TRACE("at (" + std::to_string(c.at.x) + ", " + std::to_string(c.at.y) + ")");
    EXPECT_NEAR(p.Parameter, c.parameter, kNear);
    PlaceBoundPoint(ev, p);
    EXPECT_NEAR(p.X, c.at.x, kNear);
    EXPECT_NEAR(p.Y, c.at.y, kNear);
  }
}

TEST_F(PointStepTest, RedrawPlacesBoundPointsAndBeepsAtTheSegmentEnd) {
  const ObjRef s = AddSegment(0, 0, 3, 4);
  const Int16 bound = AddStep("PBND", {s}, {kPointKind});
  const ObjRef b = Output(bound);
  // Parameter 8 lies past the segment's length of 5, so the redraw moves the point to (3, 4),
  // writes 5 back and beeps once. The PT3 step that follows then sees the placed point.
  point(b.index) = BoundOn(kLineKind, s.index, 8);
  point(b.index).chk = kTrue;
  const ObjRef origin = AddPoint(0, 0);
  const Int16 mirrored = AddStep("PT3", {b, origin}, {kPointKind});

  Evaluate();
  ExpectAt(b, 3, 4);
  EXPECT_EQ(point(b.index).Parameter, 5);
  ExpectAt(Output(mirrored), -3, -4);
  const std::deque<std::string> events = Events();
  EXPECT_EQ(std::count(events.begin(), events.end(), "beep"), 1);
}

}  // namespace
}  // namespace zuzever
