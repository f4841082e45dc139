/*
 * Tests the geometry kernels one call at a time: vector and 2x2 matrix helpers, angle reduction,
 * and the constructions that fill a GeoPoint, GeoLine or GeoNumber result. Each kernel writes its
 * result's chk, so the tests check both the coordinates and whether the result exists. An invalid
 * input, a length, determinant or sine under its threshold, or a non-finite value leaves chk at 0.
 * A result may share its record with an input. SignedVertexAngle also takes a platform, on which
 * it can post a message.
 */
#include <gtest/gtest.h>

#include <cmath>
#include <deque>
#include <string>
#include <vector>

#include "geometry/kernels.h"
#include "platform/headless_platform.h"
#include "support/test_records.h"

namespace zuzever {
namespace {

constexpr double kNear = 1e-9;

// These helpers build valid records through the library setters. InvalidPt and Invalid copy a
// record and clear only chk, so the coordinates stay meaningful for the test.
GeoPoint Pt(double x, double y) { return ValidPoint({x, y}); }

GeoPoint InvalidPt(double x, double y) {
  GeoPoint p = Pt(x, y);
  p.chk = kFalse;
  return p;
}

GeoLine Ln(double x, double y, double dx, double dy) {
  GeoLine l;
  SetLine(l, x, y, dx, dy);
  return l;
}

GeoCircle Circ(double cx, double cy, double r) {
  GeoCircle k;
  SetCircle(k, cx, cy, r);
  return k;
}

GeoNumber Invalid(GeoNumber n) {
  n.chk = kFalse;
  return n;
}

// Checks existence as well as position, so a kernel that gives the right coordinates with chk 0
// still fails.
void ExpectAt(const GeoPoint& p, double x, double y, double tol = kNear) {
  EXPECT_NE(p.chk, 0);
  EXPECT_NEAR(p.X, x, tol);
  EXPECT_NEAR(p.Y, y, tol);
}

// --- vectors, matrices and angles -----------------------------------------

TEST(Vectors, NormalizeStopsBelowOneHundredth) {
  struct Case {
    Vec2 v;
    Int16 ok;
    Vec2 after;
  };
  // A length of exactly 0.01 still normalises. Anything shorter, and NaN, returns kFalse and
  // leaves the vector as it was.
  const Case cases[] = {
      {{0, 0.01}, kTrue, {0, 1}},
      {{0, 0.0099}, kFalse, {0, 0.0099}},
      {{3, -4}, kTrue, {0.6, -0.8}},
      {{0, 0}, kFalse, {0, 0}},
      {{NAN, 1}, kFalse, {NAN, 1}},
  };
  for (const Case& c : cases) {
    Vec2 v = c.v;
    EXPECT_EQ(NormalizeVec(v), c.ok) << c.v.x << "," << c.v.y;
    if (std::isnan(c.after.x)) {
      EXPECT_TRUE(std::isnan(v.x));
    } else {
      EXPECT_DOUBLE_EQ(v.x, c.after.x);
    }
    EXPECT_DOUBLE_EQ(v.y, c.after.y);
  }
}

TEST(Vectors, LengthAndDotProduct) {
  EXPECT_DOUBLE_EQ(VecLength({3, 4}), 5);
  EXPECT_DOUBLE_EQ(DotProduct({1, 2}, {3, -4}), -5);
}

TEST(Matrices, InverseOfARegularMatrix) {
  const Mat2 m{1, 2, 3, 4};
  EXPECT_DOUBLE_EQ(Det2x2(m), -2);
  Mat2 inv;
  ASSERT_EQ(Invert2x2(m, inv), kTrue);
  EXPECT_DOUBLE_EQ(inv.m11, -2);
  EXPECT_DOUBLE_EQ(inv.m12, 1);
  EXPECT_DOUBLE_EQ(inv.m21, 1.5);
  EXPECT_DOUBLE_EQ(inv.m22, -0.5);
}

TEST(Matrices, NearlySingularMatrixIsNotInverted) {
  const Mat2 m{1, 2, 2, 4.005};  // determinant 0.005
  Mat2 inv{9, 9, 9, 9};
  // A refused inversion leaves the output matrix untouched, as the 9s show.
  EXPECT_EQ(Invert2x2(m, inv), kFalse);
  EXPECT_EQ(inv.m11, 9);
  EXPECT_EQ(inv.m22, 9);
}

TEST(Angles, ModRealRoundsHalfToEvenAndTruncates) {
  struct Case {
    double x, m, expected;
  };
  // Trace for -7: -7 / 2pi is about -1.11 and rounds to -1, so the rest is -7 + 2pi, about -0.72.
  // Being negative, it gets 2pi added once more.
  const Case cases[] = {
      {7, kTwoPi, 7 - kTwoPi},
      {-1, kTwoPi, -1 + kTwoPi},
      {-7, kTwoPi, -7 + 2 * kTwoPi},
      {3, kTwoPi, 3},
      // 6.2 rounds to 6, one whole turn is taken off, and the negative
      // rest is put back: values just under 2pi stay.
      {6.2, kTwoPi, 6.2},
      // 2.5 rounds to 2, not 3: k = 5 and the rest is -2.5 + 2.5.
      {10, 2.5, 0},
      {kFourPi, kTwoPi, 0},
  };
  for (const Case& c : cases) EXPECT_NEAR(ModReal(c.x, c.m), c.expected, 1e-12) << c.x << " mod " << c.m;
}

TEST(Angles, FoldedArcCos) {
  struct Case {
    double c, expected;
  };
  const Case cases[] = {
      {0, kHalfPi},
      {0.5, kPi / 3},
      {-0.5, -kPi / 3},  // arccos(-0.5) - pi
      {0.9999999, 0},    // 1 - c^2 below 0.000001
      {-1, 0},
      {1, 0},
  };
  for (const Case& c : cases) EXPECT_NEAR(FoldedArcCos(c.c), c.expected, 1e-12) << c.c;
  // Compared exactly, because the result at 0 is this decimal, slightly below the double nearest
  // pi/2, and the tolerance above would hide that.
  EXPECT_EQ(FoldedArcCos(0), 1.570796326794895);
}

TEST(Angles, DirectionAngle) {
  struct Case {
    Vec2 v;
    double expected;
  };
  // Most directions land in [0, 2pi), as 7pi/4 for (1, -1). A vertical vector keeps -pi/2, and a
  // vector 0.005 long gives 0.
  const Case cases[] = {
      {{0, -2}, -kHalfPi},  // vertical vectors are not reduced
      {{0, 3}, kHalfPi},
      {{-1, -1}, 5 * kPi / 4},
      {{1, -1}, 7 * kPi / 4},
      {{2, 0}, 0},
      {{-2, 0}, kPi},
      {{0.005, 0}, 0},  // too short
  };
  for (const Case& c : cases) EXPECT_NEAR(DirectionAngle(c.v), c.expected, 1e-12) << c.v.x << "," << c.v.y;
}

TEST(Angles, PolarFormKeepsArgumentInOneTurn) {
  struct Case {
    Vec2 v;
    double modulus, argument;
  };
  // (0, -1) gets 3pi/2, not -pi/2, because the argument is kept within one turn from 0.
  const Case cases[] = {
      {{0, -1}, 1, 3 * kPi / 2}, {{-1, 0}, 1, kPi}, {{0, 0}, 0, 0},
      {{1, 0}, 1, 0},            {{3, 4}, 5, std::atan(4.0 / 3)},
  };
  for (const Case& c : cases) {
    const PolarForm p = ToPolar(c.v);
    EXPECT_NEAR(p.modulus, c.modulus, 1e-12);
    EXPECT_NEAR(p.argument, c.argument, 1e-12) << c.v.x << "," << c.v.y;
  }
  const Vec2 back = FromPolar(2, kHalfPi);
  EXPECT_NEAR(back.x, 0, 1e-12);
  EXPECT_NEAR(back.y, 2, 1e-12);
}

TEST(Angles, PolarPower) {
  struct Case {
    Vec2 v;
    double t;
    Vec2 expected;
  };
  // Powers go through the polar form. (0, -1) has argument 3pi/2, so its square root turns by
  // 3pi/4 and lands in the second quadrant, not the fourth. (0, 0) to the power 0 gives (1, 0).
  const Case cases[] = {
      {{-1, 0}, 0.5, {0, 1}},
      {{0, -1}, 0.5, {-std::sqrt(0.5), std::sqrt(0.5)}},  // the argument 3pi/2, halved
      {{0, 1}, 2, {-1, 0}},
      {{0, 0}, 2, {0, 0}},
      {{0, 0}, 0, {1, 0}},
      {{1, 1}, 2, {0, 2}},
  };
  for (const Case& c : cases) {
    const Vec2 r = PolarPower(c.v, c.t);
    EXPECT_NEAR(r.x, c.expected.x, 1e-9) << c.v.x << "," << c.v.y << " ^ " << c.t;
    EXPECT_NEAR(r.y, c.expected.y, 1e-9) << c.v.x << "," << c.v.y << " ^ " << c.t;
  }
  // Zero to a negative power gives a non-finite coordinate rather than an error flag.
  const Vec2 pole = PolarPower({0, 0}, -1);
  EXPECT_FALSE(std::isfinite(pole.x) && std::isfinite(pole.y));
}

// --- points ----------------------------------------------------------------

TEST(PointKernels, DistanceAndUnitStep) {
  GeoNumber d;
  PointDistance(Pt(0, 0), Pt(3, 4), d);
  EXPECT_EQ(d.chk, kTrue);
  EXPECT_DOUBLE_EQ(d.Value, 5);
  PointDistance(Pt(0, 0), InvalidPt(3, 4), d);
  EXPECT_EQ(d.chk, 0);

  GeoPoint r;
  // The step goes one unit from the first point toward the second, so (1, 1) toward (1, 5) gives
  // (1, 2). A target only 0.005 away has no direction, so there is no result.
  UnitStepToward(Pt(1, 1), Pt(1, 5), r);
  ExpectAt(r, 1, 2);
  UnitStepToward(Pt(1, 1), Pt(1.005, 1), r);
  EXPECT_EQ(r.chk, 0);
  UnitStepToward(Pt(1, 1), InvalidPt(1, 5), r);
  EXPECT_EQ(r.chk, 0);
}

TEST(PointKernels, SamePositionUsesTheSumOfDifferences) {
  // |dx| + |dy| must stay below 0.001. 0.0009 passes, but 0.0005 + 0.0005 = 0.001 does not.
  EXPECT_EQ(SamePosition(Pt(0, 0), Pt(0.0005, 0.0004)), kTrue);
  EXPECT_EQ(SamePosition(Pt(0, 0), Pt(0.0005, 0.0005)), kFalse);
  EXPECT_EQ(SamePosition(Pt(0, 0), Pt(-0.0009, 0)), kTrue);
  EXPECT_EQ(SamePosition(InvalidPt(2, 2), Pt(2, 2)), kTrue);  // validity is not consulted
}

TEST(PointKernels, DivisionExtensionReflectionRotation) {
  const GeoNumber one = ValidNumber(1);
  const GeoNumber two = ValidNumber(2);
  const GeoNumber minus_one = ValidNumber(-1);
  GeoPoint r;

  // The weights m and n give (n·A + m·B) / (m + n). 1 and 2 give one third of the way, 2 and -1
  // give 2B - A, and m + n = 0 gives no point.
  DivisionPoint(Pt(0, 0), Pt(3, 0), one, two, r);
  ExpectAt(r, 1, 0);
  DivisionPoint(Pt(1, 1), Pt(3, 2), two, minus_one, r);  // 2B - A
  ExpectAt(r, 5, 3);
  DivisionPoint(Pt(0, 0), Pt(3, 0), one, minus_one, r);
  EXPECT_EQ(r.chk, 0);
  DivisionPoint(Pt(0, 0), Pt(3, 0), one, Invalid(two), r);
  EXPECT_EQ(r.chk, 0);

  // The point goes past B along AB. AB is one unit here, so 2 puts it at x = 3 and 0 leaves it at
  // B.
  ExtendBeyond(Pt(0, 0), Pt(1, 0), two, r);
  ExpectAt(r, 3, 0);
  ExtendBeyond(Pt(0, 0), Pt(1, 0), ValidNumber(0), r);
  ExpectAt(r, 1, 0);
  ReflectInPoint(Pt(1, 2), Pt(0, 0), r);
  ExpectAt(r, -1, -2);
  ReflectInPoint(InvalidPt(1, 2), Pt(0, 0), r);
  EXPECT_EQ(r.chk, 0);

  // Angles are in degrees and turn counter-clockwise when positive.
  RotateAbout(Pt(1, 0), Pt(0, 0), ValidNumber(90), r);
  ExpectAt(r, 0, 1);
  RotateAbout(Pt(1, 0), Pt(0, 0), ValidNumber(-90), r);
  ExpectAt(r, 0, -1);
  RotateAbout(Pt(2, 1), Pt(1, 1), ValidNumber(180), r);
  ExpectAt(r, 0, 1);
  RotateAbout(Pt(2, 1), Pt(1, 1), Invalid(ValidNumber(180)), r);
  EXPECT_EQ(r.chk, 0);
}

TEST(PointKernels, ResultMayOverwriteAnInput) {
  // An output that is also an input must still come out right, as for a point rotated in place.
  GeoPoint p = Pt(1, 0);
  RotateAbout(p, Pt(0, 0), ValidNumber(90), p);
  ExpectAt(p, 0, 1);
  GeoPoint a = Pt(0, 0);
  DivisionPoint(a, Pt(4, 0), ValidNumber(1), ValidNumber(1), a);
  ExpectAt(a, 2, 0);
}

TEST(PointKernels, CentreAndEndpoints) {
  GeoPoint c;
  CircleCentre(Circ(2, 3, 1), c);
  ExpectAt(c, 2, 3);
  GeoCircle gone = Circ(2, 3, 1);
  gone.chk = 0;
  CircleCentre(gone, c);
  EXPECT_EQ(c.chk, 0);

  GeoPoint p, q;
  GeoLine l = Ln(1, 1, 1, 0);
  // Moving X2 to 5 shows that the second endpoint is read from the stored P2.
  l.X2 = 5;
  LineEndpoints(l, p, q);
  ExpectAt(p, 1, 1);
  ExpectAt(q, 5, 1);
  l.chk = 0;
  LineEndpoints(l, p, q);
  EXPECT_EQ(p.chk, 0);
  EXPECT_EQ(q.chk, 0);
}

// --- lines -----------------------------------------------------------------

TEST(LineKernels, LineThroughPoints) {
  GeoLine l;
  // The direction becomes (3, 4) / 5, while P1 and P2 keep the given points.
  LineThroughPoints(Pt(1, 1), Pt(4, 5), l);
  EXPECT_EQ(l.chk, kTrue);
  EXPECT_DOUBLE_EQ(l.DirX, 0.6);
  EXPECT_DOUBLE_EQ(l.DirY, 0.8);
  EXPECT_EQ(l.X1, 1);
  EXPECT_EQ(l.Y2, 5);

  LineThroughPoints(Pt(0, 0), Pt(0.005, 0), l);
  EXPECT_EQ(l.chk, 0);
  EXPECT_EQ(l.DirX, 0.005);  // the difference is kept unnormalised

  // An invalid input only clears chk, so X1 keeps the 7 it had before.
  GeoLine untouched = Ln(7, 7, 1, 0);
  LineThroughPoints(InvalidPt(0, 0), Pt(1, 0), untouched);
  EXPECT_EQ(untouched.chk, 0);
  EXPECT_EQ(untouched.X1, 7);
}

TEST(LineKernels, ParallelAndPerpendicularThrough) {
  const GeoLine axis = Ln(0, 0, 1, 0);
  GeoLine m;
  // P1 is the given point, and P2 lies one direction step further on, at (3, 3).
  ParallelThrough(axis, Pt(2, 3), m);
  EXPECT_EQ(m.chk, kTrue);
  EXPECT_EQ(m.X1, 2);
  EXPECT_EQ(m.X2, 3);
  EXPECT_EQ(m.Y2, 3);

  // P1 is the point, P2 the foot; the direction is the axis turned left,
  // whichever side the point lies on.
  PerpendicularThrough(axis, Pt(2, 3), m);
  EXPECT_EQ(m.chk, kTrue);
  EXPECT_EQ(m.X1, 2);
  EXPECT_EQ(m.Y1, 3);
  EXPECT_NEAR(m.X2, 2, kNear);
  EXPECT_NEAR(m.Y2, 0, kNear);
  EXPECT_NEAR(m.DirX, 0, kNear);
  EXPECT_NEAR(m.DirY, 1, kNear);
  PerpendicularThrough(axis, Pt(2, -3), m);
  EXPECT_NEAR(m.Y2, 0, kNear);
  EXPECT_NEAR(m.DirY, 1, kNear);

  // Onto a slanted line: the foot of (0, 4) on y = x is (2, 2).
  PerpendicularThrough(Ln(0, 0, 1, 1), Pt(0, 4), m);
  EXPECT_NEAR(m.X2, 2, kNear);
  EXPECT_NEAR(m.Y2, 2, kNear);

  GeoLine same = axis;
  // The line input and the output may be the same record.
  PerpendicularThrough(same, Pt(2, 3), same);
  EXPECT_NEAR(same.X2, 2, kNear);
  EXPECT_NEAR(same.Y2, 0, kNear);

  PerpendicularThrough(axis, InvalidPt(2, 3), m);
  EXPECT_EQ(m.chk, 0);
}

TEST(LineKernels, MidPerpendicularStandsOnTheMidpoint) {
  GeoLine s;
  // The segment's midpoint (2, 1) becomes both P1 and P2. The direction (2, 1)/√5 is turned left
  // to (-1, 2)/√5.
  LineThroughPoints(Pt(0, 0), Pt(4, 2), s);
  GeoLine m;
  MidPerpendicular(s, m);
  EXPECT_EQ(m.chk, kTrue);
  EXPECT_NEAR(m.X1, 2, kNear);
  EXPECT_NEAR(m.Y1, 1, kNear);
  EXPECT_NEAR(m.X2, 2, kNear);
  EXPECT_NEAR(m.Y2, 1, kNear);
  EXPECT_NEAR(m.DirX, -1 / std::sqrt(5.0), kNear);
  EXPECT_NEAR(m.DirY, 2 / std::sqrt(5.0), kNear);
}

TEST(LineKernels, IntersectLinesNeedsMoreThanAHundredthOfSine) {
  const double deg = kPi / 180;
  struct Case {
    GeoLine l, m;
    bool valid;
    Vec2 at;
  };
  // sin 0.5° ≈ 0.0087 is under 0.01 and gives no point, while sin 0.6° ≈ 0.0105 is over it.
  // Opposite directions count as parallel.
  const Case cases[] = {
      {Ln(0, 0, 1, 0), Ln(3, -2, 0, 1), true, {3, 0}},
      {Ln(0, 0, 1, 0), Ln(5, 0, std::cos(0.5 * deg), std::sin(0.5 * deg)), false, {}},
      {Ln(0, 0, 1, 0), Ln(5, 0, std::cos(0.6 * deg), std::sin(0.6 * deg)), true, {5, 0}},
      {Ln(0, 0, 1, 1), Ln(0, 4, 1, -1), true, {2, 2}},
      {Ln(1, 1, 1, 0), Ln(2, 2, -1, 0), false, {}},
  };
  for (const Case& c : cases) {
    GeoPoint r;
    IntersectLines(c.l, c.m, r);
    ASSERT_EQ(r.chk != 0, c.valid);
    if (c.valid) ExpectAt(r, c.at.x, c.at.y);
  }
  GeoLine gone = Ln(3, -2, 0, 1);
  gone.chk = 0;
  GeoPoint r;
  IntersectLines(Ln(0, 0, 1, 0), gone, r);
  EXPECT_EQ(r.chk, 0);
}

TEST(LineKernels, LineFromCoefficients) {
  GeoLine l;
  // The line is a·x + b·y + c = 0, and its direction is (b, -a) normalised. P1 is (0, 2) here, but
  // (2, 0) for x = 2, where b is 0.
  LineFromCoefficients(ValidNumber(1), ValidNumber(1), ValidNumber(-2), l);  // x + y = 2
  EXPECT_EQ(l.chk, kTrue);
  EXPECT_NEAR(l.X1, 0, kNear);
  EXPECT_NEAR(l.Y1, 2, kNear);
  EXPECT_NEAR(l.DirX, std::sqrt(0.5), kNear);
  EXPECT_NEAR(l.DirY, -std::sqrt(0.5), kNear);
  EXPECT_NEAR(l.X2, l.X1 + l.DirX, kNear);

  LineFromCoefficients(ValidNumber(2), ValidNumber(0), ValidNumber(-4), l);  // x = 2
  EXPECT_EQ(l.chk, kTrue);
  EXPECT_NEAR(l.X1, 2, kNear);
  EXPECT_NEAR(l.Y1, 0, kNear);
  EXPECT_NEAR(l.DirY, -1, kNear);

  LineFromCoefficients(ValidNumber(0), ValidNumber(0), ValidNumber(1), l);
  EXPECT_EQ(l.chk, 0);
  // A normal about 0.0071 long is too short, so there is no line.
  LineFromCoefficients(ValidNumber(0.005), ValidNumber(0.005), ValidNumber(1), l);
  EXPECT_EQ(l.chk, 0);
  LineFromCoefficients(ValidNumber(1), ValidNumber(1), Invalid(ValidNumber(1)), l);
  EXPECT_EQ(l.chk, 0);
}

TEST(LineKernels, PolarOfPoint) {
  GeoLine l;
  // For the unit circle and the point (2, 0), r² / d = 1/2 gives the line x = 0.5, pointing down.
  PolarOfPoint(Pt(2, 0), Circ(0, 0, 1), l);  // x = 1/2
  EXPECT_EQ(l.chk, kTrue);
  EXPECT_NEAR(l.X1, 0.5, kNear);
  EXPECT_NEAR(l.Y1, 0, kNear);
  EXPECT_NEAR(l.DirX, 0, kNear);
  EXPECT_NEAR(l.DirY, -1, kNear);

  PolarOfPoint(Pt(3, 3), Circ(1, 1, 2), l);  // (x-1) + (y-1) = 2 through (1, 3)
  EXPECT_EQ(l.chk, kTrue);
  EXPECT_NEAR(l.X1, 1, kNear);
  EXPECT_NEAR(l.Y1, 3, kNear);
  EXPECT_NEAR(l.X2 - l.X1, std::sqrt(0.5), kNear);

  // A point 0.005 from the centre gives no polar.
  PolarOfPoint(Pt(1.005, 1), Circ(1, 1, 2), l);
  EXPECT_EQ(l.chk, 0);
}

// --- intersections with circles ---------------------------------------------

TEST(CircleKernels, LineAndCircleTouchWithinTheTolerance) {
  struct Case {
    double radius;
    bool meets;
  };
  // The line y = 0 is 1 from the centre. A radius short by 0.00005 still counts as touching, but
  // one short by 0.0001 does not. Both points are then the touching point.
  const Case cases[] = {{1, true}, {0.99995, true}, {0.9999, false}};
  for (const Case& c : cases) {
    GeoPoint f, s;
    IntersectLineCircle(Ln(0, 0, 1, 0), Circ(0, 1, c.radius), f, s);
    EXPECT_EQ(f.chk != 0, c.meets) << c.radius;
    EXPECT_EQ(s.chk != 0, c.meets) << c.radius;
    if (!c.meets) continue;
    ExpectAt(f, 0, 0);
    ExpectAt(s, 0, 0);
  }
}

TEST(CircleKernels, LineAndCircleFirstIsFurtherAlongTheLine) {
  GeoPoint f, s;
  // The first point lies further along the line's direction, so reversing the direction swaps the
  // two points.
  IntersectLineCircle(Ln(0, 0, 1, 0), Circ(0, 0, 1), f, s);
  ExpectAt(f, 1, 0);
  ExpectAt(s, -1, 0);
  IntersectLineCircle(Ln(0, 0, -1, 0), Circ(0, 0, 1), f, s);
  ExpectAt(f, -1, 0);
  ExpectAt(s, 1, 0);
  // A line not through the centre: y = 1 across the circle of radius 2 at (1, 0).
  IntersectLineCircle(Ln(5, 1, -1, 0), Circ(1, 0, 2), f, s);
  ExpectAt(f, 1 - std::sqrt(3.0), 1);
  ExpectAt(s, 1 + std::sqrt(3.0), 1);
}

TEST(CircleKernels, TwoCirclesFirstIsLeftOfTheCentreLine) {
  const double h = std::sqrt(3.0) / 2;
  GeoPoint f, s;
  // The first point lies left of the line from the first centre to the second, so swapping the
  // circles swaps the points.
  IntersectCircles(Circ(0, 0, 1), Circ(1, 0, 1), f, s);
  ExpectAt(f, 0.5, h);
  ExpectAt(s, 0.5, -h);
  IntersectCircles(Circ(1, 0, 1), Circ(0, 0, 1), f, s);
  ExpectAt(f, 0.5, -h);
  ExpectAt(s, 0.5, h);
  // Radii 5 and 3, centres 4 apart: they meet at (4, 3) and (4, -3)... left of (0,0)->(4,0) is up.
  IntersectCircles(Circ(0, 0, 5), Circ(4, 0, 3), f, s);
  ExpectAt(f, 4, 3);
  ExpectAt(s, 4, -3);
}

TEST(CircleKernels, CirclesThatDoNotMeet) {
  struct Case {
    GeoCircle k1, k2;
    bool meets;
  };
  const Case cases[] = {
      {Circ(0, 0, 1), Circ(0, 0, 2), false},  // concentric
      {Circ(0, 0, 1), Circ(0, 0, 1), false},  // the same circle
      {Circ(0, 0, 1), Circ(3, 0, 1), false},  // apart
      {Circ(0, 0, 3), Circ(1, 0, 1), false},  // one inside the other
      {Circ(0, 0, 1), Circ(2, 0, 1), true},   // touching outside
      {Circ(0, 0, 2), Circ(1, 0, 1), true},   // touching inside
      // A gap or overlap of 1e-6 is within the tangency tolerance: touching.
      {Circ(0, 0, 1), Circ(2.000001, 0, 1), true},
      {Circ(0, 0, 2), Circ(0.999999, 0, 1), true},
  };
  for (const Case& c : cases) {
    GeoPoint f, s;
    IntersectCircles(c.k1, c.k2, f, s);
    EXPECT_EQ(f.chk != 0, c.meets);
    EXPECT_EQ(s.chk != 0, c.meets);
    if (c.meets) {
      EXPECT_NEAR(f.X, s.X, kNear);
      EXPECT_NEAR(f.Y, s.Y, kNear);
    }
  }
}

// --- angles ----------------------------------------------------------------

TEST(AngleKernels, VertexAngles) {
  struct Case {
    GeoPoint q;
    double raw, unsigned_angle;
  };
  // At vertex (0, 0) from (1, 0), an obtuse raw angle comes out 180 less, so 135 reads -45, as
  // with FoldedArcCos for negative cosines. VertexAngle turns it back to 135, and a straight angle
  // folds to 0 in both.
  const Case cases[] = {
      {Pt(0, 1), 90, 90},
      {Pt(-1, 1), -45, 135},
      {Pt(-1, 0), 0, 0},  // straight angles fold to 0
      {Pt(1, 1), 45, 45},
      {Pt(0.005, 0), 0, 0},  // an arm shorter than 0.01
  };
  for (const Case& c : cases) {
    GeoNumber n;
    VertexAngleRaw(Pt(1, 0), Pt(0, 0), c.q, n);
    EXPECT_EQ(n.chk, kTrue);
    EXPECT_NEAR(n.Value, c.raw, 1e-9) << c.q.X << "," << c.q.Y;
    VertexAngle(Pt(1, 0), Pt(0, 0), c.q, n);
    EXPECT_EQ(n.chk, kTrue);
    EXPECT_NEAR(n.Value, c.unsigned_angle, 1e-9) << c.q.X << "," << c.q.Y;
  }
  GeoNumber n;
  VertexAngle(Pt(1, 0), InvalidPt(0, 0), Pt(0, 1), n);
  EXPECT_EQ(n.chk, 0);
}

TEST(AngleKernels, SignedVertexAngle) {
  struct Case {
    GeoPoint q;
    double expected;
  };
  // The signed range reaches 180 for the straight angle. A turn of about 0.0006° toward (1,
  // 0.00001) comes out as 0, and a short arm gives 0 while staying valid.
  const Case cases[] = {
      {Pt(0, 1), 90},   {Pt(0, -1), -90}, {Pt(-1, 0), 180},     {Pt(1, 0.00001), 0},
      {Pt(-1, 1), 135}, {Pt(-1, -1), -135}, {Pt(0.005, 0), 0},  // a short arm keeps 0
  };
  NullCanvas canvas(10, 10);
  HeadlessPlatform platform(canvas);
  for (const Case& c : cases) {
    GeoNumber n;
    SignedVertexAngle(platform, Pt(1, 0), Pt(0, 0), c.q, n);
    EXPECT_EQ(n.chk, kTrue);
    EXPECT_NEAR(n.Value, c.expected, 1e-9) << c.q.X << "," << c.q.Y;
  }
  // None of these cases posts a platform event.
  EXPECT_TRUE(platform.Events().empty());
  GeoNumber n;
  SignedVertexAngle(platform, Pt(1, 0), Pt(0, 0), InvalidPt(0, 1), n);
  EXPECT_EQ(n.chk, 0);
}

TEST(AngleKernels, SignedVertexAngleReportsArmsItCannotMatch) {
  // So far from the origin that a unit step along an arm is lost in rounding.
  NullCanvas canvas(10, 10);
  HeadlessPlatform platform(canvas);
  GeoNumber n;
  SignedVertexAngle(platform, Pt(1e17 + 1000, 0), Pt(1e17, 0), Pt(1e17, 1000), n);
  // The only sign of trouble is this message, since the number stays valid with the value pinned
  // here.
  EXPECT_EQ(platform.Events(), std::deque<std::string>{"message: Error in Angle"});
  EXPECT_EQ(n.chk, kTrue);
  EXPECT_NEAR(n.Value, -90, 1e-9);
}

TEST(AngleKernels, LineAngle) {
  GeoNumber n;
  // Measures from the first line's direction to the second's, folded, so 135 reads -45 and
  // opposite directions read 0.
  LineAngle(Ln(0, 0, 1, 0), Ln(0, 0, 0, 1), n);
  EXPECT_NEAR(n.Value, 90, 1e-9);
  LineAngle(Ln(0, 0, 1, 0), Ln(0, 0, -1, 1), n);
  EXPECT_NEAR(n.Value, -45, 1e-9);
  LineAngle(Ln(0, 0, 1, 0), Ln(5, 5, -1, 0), n);
  EXPECT_NEAR(n.Value, 0, 1e-9);
  GeoLine gone = Ln(0, 0, 0, 1);
  gone.chk = 0;
  LineAngle(Ln(0, 0, 1, 0), gone, n);
  EXPECT_EQ(n.chk, 0);
}

TEST(Overflow, ResultsThatAreNotFiniteDoNotExist) {
  GeoPoint r;
  // Each input is finite, but a difference, product or radius overflows to infinity, and the
  // result is marked as not existing.
  RotateAbout(Pt(1e308, 0), Pt(-1e308, 0), ValidNumber(0), r);
  EXPECT_EQ(r.chk, 0);
  DivisionPoint(Pt(1e308, 0), Pt(1e308, 0), ValidNumber(1e10), ValidNumber(1), r);
  EXPECT_EQ(r.chk, 0);
  GeoLine l;
  LineThroughPoints(Pt(-1e308, 0), Pt(1e308, 0), l);
  EXPECT_EQ(l.chk, 0);
  GeoPoint s;
  IntersectLineCircle(Ln(0, 0, 1, 0), Circ(0, 0, 1e200), r, s);
  EXPECT_EQ(r.chk, 0);
  EXPECT_EQ(s.chk, 0);
  GeoNumber d;
  PointDistance(Pt(-1e308, 0), Pt(1e308, 0), d);
  EXPECT_EQ(d.chk, 0);
}

TEST(RecordOperations, CopyTouchesOnlyTheCoordinates) {
  // The target starts invalid and carries a Parameter, so the test can see that chk and Parameter
  // survive the copy.
  GeoPoint to = InvalidPt(9, 9);
  to.Parameter = 4;
  CopyCoords(Pt(1, 2), to);
  EXPECT_EQ(to.X, 1);
  EXPECT_EQ(to.Y, 2);
  EXPECT_EQ(to.chk, 0);
  EXPECT_EQ(to.Parameter, 4);
}

}  // namespace
}  // namespace zuzever
