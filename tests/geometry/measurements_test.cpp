/*
 * Checks the number steps that measure figures or take a sine, cosine or tangent. Each test builds
 * inputs with the step fixture, runs a full Evaluate, and reads the number named by the step's
 * first output. A result is judged by Value and by chk, which is 0 for an invalid number and
 * nonzero otherwise. The cases cover expected values, invalid inputs and results, recomputation
 * after a point moves, unknown codes, and which fields evaluation leaves as they were.
 */
#include <gtest/gtest.h>

#include <cmath>
#include <string>

#include "geometry/number_steps.h"
#include "geometry/pipeline.h"
#include "step_fixture.h"

namespace zuzever {
namespace {

constexpr double kTol = 1e-9;
const double kHalfSqrt3 = std::sqrt(3.0) / 2;

class MeasurementsTest : public StepFixture {
 protected:
  // Every step in these tests has a single number output, so the first output holds the result.
  GeoNumber& Result(Int16 step) { return number(Output(step).index); }

  void ExpectNoMessage() {
    // rfind from position 0 matches only at the start, so only events beginning with "message"
    // fail the test.
    for (const std::string& event : platform.Events()) EXPECT_EQ(event.rfind("message", 0), std::string::npos) << event;
  }
};

TEST_F(MeasurementsTest, DistancesAnglesAreasAndCircleSizesOfSimpleFigures) {
  const ObjRef o = AddPoint(0, 0);
  const ObjRef p34 = AddPoint(3, 4);
  const ObjRef p23 = AddPoint(2, 3);
  const ObjRef p30 = AddPoint(3, 0);
  const ObjRef half = AddPoint(0.5, 0);
  const ObjRef x1 = AddPoint(1, 0);
  const ObjRef y1 = AddPoint(0, 1);
  const ObjRef y_1 = AddPoint(0, -1);
  const ObjRef x_1 = AddPoint(-1, 0);
  const ObjRef b = AddPoint(4, 0);
  const ObjRef c = AddPoint(0, 3);
  const ObjRef axis = AddLine(0, 0, 1, 0);
  const ObjRef y2 = AddLine(0, 2, 1, 0);
  const ObjRef y2_back = AddLine(0, 2, -1, 0);
  const ObjRef slope = AddLine(5, 5, -0.5, kHalfSqrt3);
  const ObjRef unit = AddCircle(0, 0, 1);
  const ObjRef unit3 = AddCircle(3, 0, 1);
  const ObjRef unit1 = AddCircle(1, 0, 1);

  struct Case {
    const char* code;
    std::initializer_list<ObjRef> inputs;
    double value;
  };
  // NDPC of (0.5, 0) and the unit circle gives 0.5, yet NDLC of the x axis, which passes through
  // the centre, gives 0 - 1 = -1. ND2L is nonzero only when the directions match: y2_back runs the
  // other way and gives 0, like the crossing slope. The slope's direction lies 120° from the axis,
  // but NA2L reports 60 either way round. NA3+ is signed and NA3* runs counterclockwise from 0 to
  // 360, so x1-o-y_1 gives -90 and 270.
  const Case cases[] = {
      {"ND2P", {o, p34}, 5},
      {"NDPL", {p23, axis}, 3},
      {"NDPC", {p30, unit}, 2},
      {"NDPC", {half, unit}, 0.5},
      {"ND2L", {axis, y2}, 2},
      {"ND2L", {y2, axis}, 2},
      {"ND2L", {axis, y2_back}, 0},
      {"ND2L", {axis, slope}, 0},
      {"NDLC", {y2, unit}, 1},
      {"NDLC", {axis, unit}, -1},
      {"ND2C", {unit, unit3}, 1},
      {"ND2C", {unit, unit1}, 0},
      {"NA3+", {x1, o, y1}, 90},
      {"NA3P", {x1, o, y1}, 90},
      {"NA3M", {x1, o, y1}, 90},
      {"NA3*", {x1, o, y1}, 90},
      {"NA3+", {x1, o, y_1}, -90},
      {"NA3P", {x1, o, y_1}, 90},
      {"NA3M", {x1, o, y_1}, 90},
      {"NA3*", {x1, o, y_1}, 270},
      {"NA3+", {x1, o, x_1}, 180},
      {"NA3P", {x1, o, x_1}, 180},
      {"NA3*", {x1, o, x_1}, 180},
      {"NA2L", {axis, slope}, 60},
      {"NA2L", {slope, axis}, 60},
      {"NAR3", {o, b, c}, 6},
      {"NAR+", {o, b, c}, 6},
      {"NAR+", {o, c, b}, -6},
      {"NLC", {unit}, 6.28318530717958},
      {"NRC", {unit}, 1},
  };
  // Steps are numbered from 1 in the order added, so step n is checked against cases[n - 1].
  for (const Case& c : cases) AddStep(c.code, c.inputs, {kNumberKind});
  Evaluate();
  for (Int16 step = 1; step <= store().LMCT; ++step) {
    const Case& c = cases[step - 1];
    EXPECT_NEAR(Result(step).Value, c.value, kTol) << step << " " << c.code;
    EXPECT_NE(Result(step).chk, 0) << step << " " << c.code;
  }
  ExpectNoMessage();
}

TEST_F(MeasurementsTest, FunctionsOfDegrees) {
  struct Case {
    const char* code;
    double x;
    double value;
    bool valid;
  };
  // The NTAN cases bracket the accepted range: tan 0.6° ≈ 0.0105 is valid, while tan 0.4° ≈ 0.0070
  // and tan 0° are not. 89.5° and 90.5° beside the pole fail like 90° and 270°. 0.0104724 has only
  // seven digits, hence the 1e-6 tolerance below.
  const Case cases[] = {
      {"NSIN", 30, 0.5, true},   {"NCOS", 60, 0.5, true},     {"NSIN", -90, -1, true},
      {"NTAN", 45, 1, true},     {"NTAN", 0.6, 0.0104724, true}, {"NTAN", -45, -1, true},
      {"NTAN", 90, 0, false},    {"NTAN", 0, 0, false},       {"NTAN", 180, 0, false},
      {"NTAN", -90, 0, false},   {"NTAN", 0.4, 0, false},     {"NTAN", 89.5, 0, false},
      {"NTAN", 90.5, 0, false},  {"NTAN", 270, 0, false},
  };
  for (const Case& c : cases) {
    const Int16 step = AddStep(c.code, {AddNumber(c.x)}, {kNumberKind});
    // The preset 42 shows that an invalid result is overwritten, because each invalid case expects
    // Value 0.
    Result(step).Value = 42;
  }
  Evaluate();
  for (Int16 step = 1; step <= store().LMCT; ++step) {
    const Case& c = cases[step - 1];
    const std::string what = std::string(c.code) + " of " + std::to_string(c.x);
    EXPECT_NEAR(Result(step).Value, c.value, 1e-6) << what;
    EXPECT_EQ(Result(step).chk != 0, c.valid) << what;
  }
}

TEST_F(MeasurementsTest, FunctionOfAnInvalidNumberKeepsItsLastValue) {
  for (const char* code : {"NSIN", "NCOS", "NTAN"}) {
    const ObjRef x = AddNumber(90);
    Invalidate(x);
    const Int16 step = AddStep(code, {x}, {kNumberKind});
    // Here the input is invalid instead: the preset 42 survives and only chk is cleared.
    Result(step).Value = 42;
  }
  Evaluate();
  for (Int16 step = 1; step <= store().LMCT; ++step) {
    EXPECT_EQ(Result(step).Value, 42) << step;
    EXPECT_EQ(Result(step).chk, 0) << step;
  }
}

// Each case makes one input invalid.
TEST_F(MeasurementsTest, InvalidInputGivesAnInvalidNumber) {
  struct Case {
    const char* code;
    std::initializer_list<ObjRef> inputs;
    int invalid_slot;
  };
  // The lambda adds the same seven objects in the same order, so after each Reset the refs held in
  // f name the same indices again.
  const auto build = [this] {
    struct {
      ObjRef a, b, c, l, m, k, k2;
    } f{AddPoint(0, 0),      AddPoint(4, 0),      AddPoint(0, 3), AddLine(0, 0, 1, 0),
        AddLine(0, 2, 1, 0), AddCircle(0, 0, 1), AddCircle(5, 0, 1)};
    return f;
  };
  const auto f = build();
  const Case cases[] = {
      {"ND2P", {f.a, f.b}, 2},       {"NDPL", {f.a, f.l}, 1},       {"NDPL", {f.a, f.l}, 2},
      {"NDPC", {f.a, f.k}, 2},       {"ND2L", {f.l, f.m}, 1},       {"ND2L", {f.l, f.m}, 2},
      {"NDLC", {f.l, f.k}, 2},       {"ND2C", {f.k, f.k2}, 1},      {"NA3+", {f.b, f.a, f.c}, 2},
      {"NA3P", {f.b, f.a, f.c}, 3},  {"NA3M", {f.b, f.a, f.c}, 1},  {"NA3*", {f.b, f.a, f.c}, 3},
      {"NA2L", {f.l, f.m}, 2},       {"NAR3", {f.a, f.b, f.c}, 3},  {"NAR+", {f.a, f.b, f.c}, 2},
      {"NLC", {f.k}, 1},             {"NRC", {f.k2}, 1},
  };
  for (const Case& c : cases) {
    Reset();
    build();
    const Int16 step = AddStep(c.code, c.inputs, {kNumberKind});
    // Input slots start at 1, so invalid_slot names the first, second or third input.
    Invalidate(store().Step(step).Inputs[c.invalid_slot]);
    Evaluate();
    EXPECT_EQ(Result(step).chk, 0) << c.code << " invalid slot " << c.invalid_slot;
  }
}

TEST_F(MeasurementsTest, ShortArmGivesAValidZeroAngle) {
  const ObjRef v = AddPoint(0, 0);
  // The first arm is only 0.005 long, so the angle comes out as a valid 0, not 90, and no message
  // is posted.
  const Int16 step = AddStep("NA3+", {AddPoint(0.005, 0), v, AddPoint(0, 1)}, {kNumberKind});
  Evaluate();
  EXPECT_EQ(Result(step).Value, 0);
  EXPECT_NE(Result(step).chk, 0);
  ExpectNoMessage();
}

TEST_F(MeasurementsTest, MeasurementsFollowAMovedPoint) {
  const ObjRef p = AddPoint(1, 0);
  const ObjRef v = AddPoint(0, 0);
  const ObjRef q = AddPoint(0, 1);
  const Int16 angle = AddStep("NA3*", {p, v, q}, {kNumberKind});
  const Int16 distance = AddStep("ND2P", {p, q}, {kNumberKind});
  Evaluate();
  point(q.index).X = 0;
  point(q.index).Y = -2;
  Evaluate();
  // From (1, 0) to (0, -2) about the origin is 270° counterclockwise, and the distance is sqrt(1 +
  // 4).
  EXPECT_NEAR(Result(angle).Value, 270, kTol);
  EXPECT_NEAR(Result(distance).Value, std::sqrt(5.0), kTol);
}

TEST_F(MeasurementsTest, UnknownCodesLeaveTheirNumberAlone) {
  for (const char* code : {"NA3", "NDIST", "N"}) {
    Reset();
    const Int16 step = AddStep(code, {AddPoint(0, 0), AddPoint(3, 4)}, {kNumberKind});
    Result(step).Value = 7;
    // The codes are near misses of real ones; only EvalNumberStep is called, and it leaves the
    // preset 7.
    EvalNumberStep(ev, step);
    EXPECT_EQ(Result(step).Value, 7) << code;
  }
}

TEST_F(MeasurementsTest, OnlyValueAndValidityAreWritten) {
  const Int16 step = AddStep("NDPL", {AddPoint(2, 3), AddLine(0, 0, 1, 0)}, {kNumberKind});
  SetObjName(store(), Output(step), "h");
  Result(step).Independent = 5;
  Result(step).Formula = FixedText("x1", kFormulaWidth);
  Evaluate();
  EXPECT_EQ(ObjName(store(), Output(step)), "h");
  EXPECT_EQ(Result(step).Independent, 5);
  EXPECT_EQ(TrimRight(Result(step).Formula), "x1");
}

}  // namespace
}  // namespace zuzever
