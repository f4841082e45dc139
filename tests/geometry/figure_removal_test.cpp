// Removing an object from the middle of a figure: what goes with it, and
// the renumbering that keeps the rest an ordinary construction list.
#include <gtest/gtest.h>

#include "geometry/figure_removal.h"
#include "geometry/formula.h"
#include "model/fixed_text.h"
#include "support/figure_builder.h"

namespace zuzever {
namespace {

// The codes of the steps in order, each followed by a blank.
std::string StepCodes(const FigureStore& store) {
  std::string codes;
  for (Int16 i = 1; i <= store.LMCT; ++i) codes += StepCode(store.Step(i)) + " ";
  return codes;
}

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
    EXPECT_EQ(StepCodes(store), c.codes_left) << c.chosen.kind << "," << c.chosen.index;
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

// Objects of any kind that no step makes: what a removal that takes a
// step but not all its outputs leaves behind.
std::string ObjectsNoStepMakes(const FigureStore& store) {
  std::string left;
  for (Int16 kind = kNumberKind; kind <= kCircleKind; ++kind) {
    for (Int16 i = 1; i <= store.NumOfObj[kind]; ++i) {
      bool made = false;
      for (Int16 s = 1; s <= store.LMCT && !made; ++s) {
        for (int slot = 1; slot <= kSlotCount; ++slot) made |= store.Step(s).Outputs[slot] == ObjRef{kind, i};
      }
      if (!made) left += std::to_string(kind) + ":" + std::to_string(i) + " ";
    }
  }
  return left;
}

// Z, A, B, O, R free; line ZA (1), line AB (2); circle 1 about O through R,
// circle 2 about R through O; then a step with two outputs over circle 1
// and one more input, and a number measured from its second output alone.
// Z and line ZA come first so that removing Z renumbers all that follows.
struct TwoOutputStep {
  const char* code;
  ObjRef first_input;
  Int16 output_kind;
};

struct TwoOutputs : testing::Test {
  static constexpr ObjRef kZ{kPointKind, 1};
  static constexpr ObjRef kA{kPointKind, 2};
  static constexpr ObjRef kCircle1{kCircleKind, 1};
  static constexpr const char* kBeforeStep = "PNEW PNEW PNEW PNEW PNEW L1 L1 C2 C2 ";

  void Build(const TwoOutputStep& two) {
    ResetFigure(store, kObjCapacity);
    for (double x : {-6.0, -4.0, 4.0, 0.0, 2.0}) AddFreePoint(store, x, x / 2);
    AddStep(store, "L1", {kZ, kA}, {kLineKind});
    AddStep(store, "L1", {kA, {kPointKind, 3}}, {kLineKind});
    AddStep(store, "C2", {{kPointKind, 4}, {kPointKind, 5}}, {kCircleKind});
    AddStep(store, "C2", {{kPointKind, 5}, {kPointKind, 4}}, {kCircleKind});
    step = AddStep(store, two.code, {two.first_input, kCircle1}, {two.output_kind, two.output_kind});
    if (two.output_kind == kPointKind) {
      AddStep(store, "ND2P", {Output(2), kA}, {kNumberKind});
    } else {
      AddStep(store, "NDPL", {kA, Output(2)}, {kNumberKind});
    }
  }

  ObjRef Output(int slot) const { return store.Step(step).Outputs[slot]; }

  FigureStore store;
  Int16 step = 0;
};

constexpr TwoOutputStep kTwoOutputSteps[] = {
    {"PC2", {kLineKind, 2}, kPointKind},   {"PC3", {kCircleKind, 2}, kPointKind},
    {"L5", {kPointKind, 3}, kLineKind},    {"L6", {kCircleKind, 2}, kLineKind},
    {"L7", {kCircleKind, 2}, kLineKind},
};

TEST_F(TwoOutputs, BothOutputsGoWithTheStepWhicheverObjectTakesIt) {
  for (const TwoOutputStep& two : kTwoOutputSteps) {
    SCOPED_TRACE(two.code);
    Build(two);
    const Int16 outputs_before = static_cast<Int16>(Output(1).index - 1);
    struct Case {
      ObjRef chosen;
      int objects;
      const char* codes_left;
    };
    // Each takes both outputs and the number on the second.
    const Case cases[] = {
        {kCircle1, 4, "PNEW PNEW PNEW PNEW PNEW L1 L1 C2 "},
        {Output(1), 3, kBeforeStep},
        {Output(2), 3, kBeforeStep},
    };
    const FigureStore whole = store;
    for (const Case& c : cases) {
      SCOPED_TRACE(std::to_string(c.chosen.kind) + ":" + std::to_string(c.chosen.index));
      store = whole;
      const Removal removal = RemovalOf(store, c.chosen);
      EXPECT_EQ(removal.ObjectCount(), c.objects);
      ApplyRemoval(store, removal);
      EXPECT_EQ(StepCodes(store), c.codes_left);
      EXPECT_EQ(store.NumOfObj[two.output_kind], outputs_before);
      EXPECT_EQ(store.NumOfObj[kNumberKind], 0);
      EXPECT_EQ(ObjectsNoStepMakes(store), "");
    }
  }
}

TEST_F(TwoOutputs, BothOutputsOfAKeptStepAreRenumbered) {
  for (const TwoOutputStep& two : kTwoOutputSteps) {
    SCOPED_TRACE(two.code);
    Build(two);
    const ObjRef first = Output(1);
    const ObjRef second = Output(2);
    // Z goes with its own step and line ZA's: one point and one line less.
    ApplyRemoval(store, RemovalOf(store, kZ));
    step = static_cast<Int16>(step - 2);
    EXPECT_EQ(Output(1), (ObjRef{two.output_kind, static_cast<Int16>(first.index - 1)}));
    EXPECT_EQ(Output(2), (ObjRef{two.output_kind, static_cast<Int16>(second.index - 1)}));
    const ConstStep& measure = store.Step(store.LMCT);
    const int on_second = two.output_kind == kPointKind ? 1 : 2;
    EXPECT_EQ(measure.Inputs[on_second], Output(2));
    EXPECT_EQ(ObjectsNoStepMakes(store), "");
  }
}

}  // namespace
}  // namespace zuzever
