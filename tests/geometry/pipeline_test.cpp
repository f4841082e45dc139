/*
 * Checks the evaluation pipeline: AnalyseSteps and Evaluate pass over the step list, label each
 * step's State and its outputs' chk, and count passes in NofDrawCycle. In these cases evaluated
 * objects get the negated number of their step, fixed objects a positive label, and invalid ones
 * 0. StepInputState derives a step's label from its inputs. Further tests cover the reset before a
 * full redraw, the snapshot, non-finite results, and a bound on passes.
 */
#include <gtest/gtest.h>

#include <cmath>
#include <limits>

#include "geometry/pipeline.h"
#include "step_fixture.h"

namespace zuzever {
namespace {

class PipelineTest : public StepFixture {
 protected:
  // A free point as the free-point command leaves it: made by a "PNEW" step.
  Int16 AddFreePoint(double x, double y) {
    // A PNEW step has no inputs; its point's place, Independent and chk are set by hand
    // afterwards, as the free-point command would set them.
    const Int16 step = AddStep("PNEW", {}, {kPointKind});
    GeoPoint& p = point(Output(step).index);
    p.X = x;
    p.Y = y;
    p.Independent = kTrue;
    p.chk = kTrue;
    return step;
  }
};

TEST_F(PipelineTest, EmptyListNeedsNoPass) {
  Evaluate();
  EXPECT_EQ(state.NofDrawCycle, 0);
}

TEST_F(PipelineTest, TwoFreePointsAndALineSettleInOnePass) {
  AddFreePoint(0, 0);
  AddFreePoint(3, 4);
  AddStep("L1", {{kPointKind, 1}, {kPointKind, 2}}, {kLineKind});

  AnalyseSteps(ev, ObjRef{});

  // One pass settles this figure. The free points are labelled -1 and -2 from their steps. The
  // line's step takes the lowest input label, min(-1, -2) = -2, as its State, while its line is
  // labelled -3 from step 3.
  EXPECT_EQ(state.NofDrawCycle, 1);
  EXPECT_EQ(store().Step(1).State, -1);
  EXPECT_EQ(store().Step(2).State, -1);
  EXPECT_EQ(store().Step(3).State, -2);
  EXPECT_EQ(store().objects.Point(1).chk, -1);
  EXPECT_EQ(store().objects.Point(2).chk, -2);
  EXPECT_EQ(store().objects.Line(1).chk, -3);
}

TEST_F(PipelineTest, FreePointKeepsItsStepLabelAfterFullRedraw) {
  AddFreePoint(0, 0);
  AddFreePoint(1, 1);
  AddFreePoint(2, 2);
  Evaluate();
  EXPECT_EQ(store().objects.Point(1).chk, -1);
  EXPECT_EQ(store().objects.Point(2).chk, -2);
  EXPECT_EQ(store().objects.Point(3).chk, -3);
}

TEST_F(PipelineTest, StepInputStateTakesTheLowestInputLabel) {
  struct Case {
    std::initializer_list<ObjRef> inputs;
    Int16 expected;
  };
  // The counts are raised by hand so that these entries read as live objects with chk 2, -4, 0 and
  // -1.
  store().NumOfObj[kPointKind] = 3;
  store().objects.Point(1).chk = 2;
  store().objects.Point(2).chk = -4;
  store().objects.Point(3).chk = 0;
  store().NumOfObj[kNumberKind] = 1;
  store().objects.Number(1).chk = -1;
  const Case cases[] = {
      {{}, -1},                                          // no inputs: evaluated
      {{{kPointKind, 1}}, 2},                            // fixed input
      {{{kPointKind, 1}, {kPointKind, 2}}, -4},          // lowest label wins
      {{{kPointKind, 1}, {kPointKind, 3}}, 0},           // one invalid input
      {{{kPointKind, 1}, {kNumberKind, 1}}, -1},         // numbers count as kind 0
      {{{kPointKind, 1}, {kDialogNumberKind, 0}}, 2},    // a waiting number slot ends the list
      {{{kPointKind, 1}, {kExpansionKind, 1}}, 0},       // an unknown kind reads as invalid
  };
  for (const Case& c : cases) {
    ConstStep& step = store().Step(1);
    // The step is cleared each time so that inputs from a longer earlier case do not linger in
    // later slots.
    step = ConstStep{};
    int slot = 1;
    for (ObjRef in : c.inputs) step.Inputs[slot++] = in;
    EXPECT_EQ(StepInputState(store(), 1), c.expected) << "case with " << c.inputs.size() << " inputs";
  }
}

TEST_F(PipelineTest, IndependentBoundPointAddsAPass) {
  AddFreePoint(0, 0);
  AddFreePoint(1, 0);
  AddStep("C2", {{kPointKind, 1}, {kPointKind, 2}}, {kCircleKind});
  const Int16 bound = AddStep("PBND", {{kCircleKind, 1}}, {kPointKind});
  GeoPoint& p = store().objects.Point(store().Step(bound).Outputs[1].index);
  p.Independent = kTrue;
  p.BoundKind = kCircleKind;
  p.BoundIndex = 1;

  AnalyseSteps(ev, ObjRef{});

  // The independent point bound to the circle made in step 3 costs a second pass.
  EXPECT_EQ(state.NofDrawCycle, 2);
}

TEST_F(PipelineTest, BoundStepWithFixedInputsStillLabelsItsPointValid) {
  // A number that a file marks fixed makes the step using it fixed.
  store().NumOfObj[kNumberKind] = 1;
  store().objects.Number(1).chk = 2;
  const Int16 fixed = AddStep("NSIN", {{kNumberKind, 1}}, {kNumberKind});
  const Int16 bound = AddStep("PBND", {{kNumberKind, 1}}, {kPointKind});

  AnalyseSteps(ev, ObjRef{});

  // The fixed label 2 passes to the NSIN step and its number, and to the PBND step, yet that
  // step's point is labelled -1 as valid.
  EXPECT_EQ(store().Step(fixed).State, 2);
  EXPECT_EQ(store().objects.Number(2).chk, 2);
  EXPECT_EQ(store().Step(bound).State, 2);
  EXPECT_EQ(store().objects.Point(1).chk, -1);
}

TEST_F(PipelineTest, FullRedrawResetsNumbersAndPointsButNotLinesOrCircles) {
  // None of the counts is raised, yet the full redraw still sets chk of number 5 and point 7 to
  // -1; lines and circles keep theirs.
  store().objects.Number(5).chk = 2;
  store().objects.Point(7).chk = -9;
  store().objects.Line(3).chk = 2;
  store().objects.Circle(4).chk = -6;
  Evaluate();
  EXPECT_EQ(store().objects.Number(5).chk, -1);
  EXPECT_EQ(store().objects.Point(7).chk, -1);
  EXPECT_EQ(store().objects.Line(3).chk, 2);
  EXPECT_EQ(store().objects.Circle(4).chk, -6);
}

TEST_F(PipelineTest, SnapshotCopiesOnlyLiveEntries) {
  AddFreePoint(2.5, -1);
  // Point 2 lies above the point count of 1, so the snapshot keeps 0 for it.
  store().objects.Point(2).X = 9;  // above the count
  Evaluate();
  EXPECT_EQ(store().FigureSnapshot.Point(1).X, 2.5);
  EXPECT_EQ(store().FigureSnapshot.Point(2).X, 0);
}

TEST_F(PipelineTest, ResultWithoutAFiniteValueIsInvalid) {
  const Int16 step = AddStep("NXYZ", {}, {kNumberKind});
  GeoNumber& n = store().objects.Number(store().Step(step).Outputs[1].index);
  // The infinite value is preset by hand; after Evaluate both Value and chk read 0.
  n.Value = std::numeric_limits<double>::infinity();
  n.chk = kTrue;
  Evaluate();
  EXPECT_EQ(n.chk, 0);
  EXPECT_EQ(n.Value, 0);
}

TEST_F(PipelineTest, StepsReferringForwardStillSettle) {
  // Two steps that take each other's point: only a damaged file holds this.
  AddStep("P3", {{kPointKind, 2}, {kPointKind, 2}, {kPointKind, 2}}, {kPointKind});
  AddStep("P3", {{kPointKind, 1}, {kPointKind, 1}, {kPointKind, 1}}, {kPointKind});
  store().objects.Point(1).chk = kTrue;
  store().objects.Point(2).chk = kTrue;
  Evaluate();
  // The two steps feed each other, and the test asks only that evaluation stops within
  // StepCapacity() + 2 passes.
  EXPECT_LE(state.NofDrawCycle, store().StepCapacity() + 2);
}

}  // namespace
}  // namespace zuzever
