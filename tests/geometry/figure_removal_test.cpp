// Removing an object from the middle of a figure: what goes with it, and
// the renumbering that keeps the rest an ordinary construction list.
#include <gtest/gtest.h>

#include "geometry/figure_removal.h"
#include "geometry/formula.h"
#include "model/fixed_text.h"
#include "support/figure_builder.h"

namespace zuzever {
namespace {

// A, B, C, D free; line AB (1) and CD (2); E their intersection; circle 1
// about E through A; number 1 = AE; a typed number 2; number 3 = a formula
// over numbers 1 and 2; F bound on line CD by its own step.
struct Figure : testing::Test {
  void SetUp() override {
    ResetFigure(store, kObjCapacity);
    for (double x : {-4.0, 4.0, -4.0, 4.0}) AddFreePoint(store, x, x * x);
    AddStep(store, "L1", {{kPointKind, 1}, {kPointKind, 2}}, {kLineKind});
    AddStep(store, "L1", {{kPointKind, 3}, {kPointKind, 4}}, {kLineKind});
    AddStep(store, "PC1", {{kLineKind, 1}, {kLineKind, 2}}, {kPointKind});
    AddStep(store, "C2", {{kPointKind, 5}, {kPointKind, 1}}, {kCircleKind});
    AddStep(store, "ND2P", {{kPointKind, 1}, {kPointKind, 5}}, {kNumberKind});
    AddNumber(store, "", 2, kTrue);
    AddStep(store, "CALC", {{kNumberKind, 1}, {kNumberKind, 2}}, {kNumberKind});
    store.objects.Number(3).Formula = FixedText("x1*x2", kFormulaWidth);
    AddStep(store, "PBND", {{kLineKind, 2}}, {kPointKind});
    GeoPoint& bound = store.objects.Point(6);
    bound.Independent = kTrue;
    bound.BoundKind = kLineKind;
    bound.BoundIndex = 2;
    for (Int16 p = 1; p <= 6; ++p) SetObjName(store, {kPointKind, p}, std::string(1, static_cast<char>('A' + p - 1)));
  }

  std::string CodesLeft() const {
    std::string codes;
    for (Int16 i = 1; i <= store.LMCT; ++i) codes += StepCode(store.Step(i)) + " ";
    return codes;
  }

  FigureStore store;
};

TEST_F(Figure, WhatGoesWithAnObjectReachesEveryDepthAndTheOtherOutputsOfItsStep) {
  struct Case {
    ObjRef chosen;
    int objects;
    const char* codes_left;
  };
  const Case cases[] = {
      // Line AB: E, the circle about E, AE and the formula over it.
      {{kLineKind, 1}, 5, "PNEW PNEW PNEW PNEW L1 PBND "},
      // Line CD also carries the bound point F.
      {{kLineKind, 2}, 6, "PNEW PNEW PNEW PNEW L1 "},
      // A free point takes its own step and the line through it.
      {{kPointKind, 4}, 7, "PNEW PNEW PNEW L1 "},
      // The typed number goes with the formula only.
      {{kNumberKind, 2}, 2, "PNEW PNEW PNEW PNEW L1 L1 PC1 C2 ND2P PBND "},
      // Nothing is built on the circle.
      {{kCircleKind, 1}, 1, "PNEW PNEW PNEW PNEW L1 L1 PC1 ND2P CALC PBND "},
  };
  const FigureStore whole = store;
  for (const Case& c : cases) {
    store = whole;
    const Removal removal = RemovalOf(store, c.chosen);
    EXPECT_EQ(removal.ObjectCount(), c.objects) << c.chosen.kind << "," << c.chosen.index;
    ApplyRemoval(store, removal);
    EXPECT_EQ(CodesLeft(), c.codes_left) << c.chosen.kind << "," << c.chosen.index;
  }
}

TEST_F(Figure, TheRestKeepTheirNamesAndAreNumberedWithoutGaps) {
  // C goes with line CD, and so does everything on that line.
  ApplyRemoval(store, RemovalOf(store, {kPointKind, 3}));
  EXPECT_EQ(store.NumOfObj[kPointKind], 3);
  EXPECT_EQ(store.NumOfObj[kLineKind], 1);
  EXPECT_EQ(store.NumOfObj[kCircleKind], 0);
  EXPECT_EQ(store.NumOfObj[kNumberKind], 1);
  EXPECT_EQ(ObjName(store, {kPointKind, 3}), "D");
  EXPECT_EQ(store.Step(3).Outputs[1], (ObjRef{kPointKind, 3}));
  EXPECT_EQ(store.LMCT, 4);
  // A freed entry is a cleared record again.
  EXPECT_EQ(store.objects.Point(5).chk, 0);
  EXPECT_EQ(store.Step(5).Outputs[1], (ObjRef{}));
}

TEST_F(Figure, ReferencesFollowTheRenumbering) {
  // Removing point A's line AB keeps line CD, now line 1, and F on it.
  ApplyRemoval(store, RemovalOf(store, {kLineKind, 1}));
  EXPECT_EQ(store.NumOfObj[kLineKind], 1);
  const ConstStep& bound_step = store.Step(store.LMCT);
  EXPECT_EQ(bound_step.Inputs[1], (ObjRef{kLineKind, 1}));
  EXPECT_EQ(bound_step.Outputs[1], (ObjRef{kPointKind, 5}));
  EXPECT_EQ(store.objects.Point(5).BoundIndex, 1);
  EXPECT_EQ(ObjName(store, {kPointKind, 5}), "F");
}

TEST_F(Figure, AFormulaNamesItsNumbersByTheirNewIndices) {
  // The circle's removal leaves the numbers; removing the typed number's
  // predecessor renumbers the formula's operands.
  AddNumber(store, "", 5, kTrue);  // number 4
  AddStep(store, "CALC", {{kNumberKind, 4}}, {kNumberKind});
  store.objects.Number(5).Formula = FixedText("x4+ x4", kFormulaWidth);
  ApplyRemoval(store, RemovalOf(store, {kLineKind, 1}));  // numbers 1 and 3 go
  EXPECT_EQ(store.NumOfObj[kNumberKind], 3);
  EXPECT_EQ(TrimRight(store.objects.Number(3).Formula), "x2+ x2");
  EXPECT_EQ(store.Step(store.LMCT).Inputs[1], (ObjRef{kNumberKind, 2}));
}

}  // namespace
}  // namespace zuzever
