#include <gtest/gtest.h>

#include <string>

#include "geometry/measured_names.h"
#include "step_fixture.h"

namespace zuzever {
namespace {

class NamesTest : public StepFixture {
 protected:
  // Points A, B, C, D; lines and circles named "1" and "2".
  void SetUp() override {
    for (int i = 0; i < 4; ++i) AddPoint(i, 0);
    for (int i = 0; i < 2; ++i) AddLine(0, i, 1, 0);
    for (int i = 0; i < 2; ++i) AddCircle(0, 0, i + 1);
  }

  // These refs hold only because SetUp adds the objects in order and each kind numbers from 1.
  static constexpr ObjRef A{kPointKind, 1};
  static constexpr ObjRef B{kPointKind, 2};
  static constexpr ObjRef C{kPointKind, 3};
  static constexpr ObjRef D{kPointKind, 4};
  static constexpr ObjRef L1{kLineKind, 1};
  static constexpr ObjRef L2{kLineKind, 2};
  static constexpr ObjRef K1{kCircleKind, 1};
  static constexpr ObjRef K2{kCircleKind, 2};

  std::string NameOfOutput(Int16 step) { return ObjName(store(), Output(step)); }

  // A CALC step has no inputs; its output number carries the formula text, padded to the formula
  // field width.
  Int16 AddFormula(const std::string& formula) {
    const Int16 step = AddStep("CALC", {}, {kNumberKind});
    number(Output(step).index).Formula = FixedText(formula, kFormulaWidth);
    return step;
  }
};

TEST_F(NamesTest, EveryMeasurementCodeHasItsLabel) {
  struct Case {
    const char* code;
    std::initializer_list<ObjRef> inputs;
    const char* label;
  };
  const Case cases[] = {
      {"ND2P", {A, B}, "AB"},
      {"ND2L", {L1, L2}, "距離(直線1, 直線2)"},
      {"NA2L", {L1, L2}, "角度(直線1, 直線2)"},
      {"ND2C", {K1, K2}, "距離(円1, 円2)"},
      {"NDLC", {L2, K1}, "距離(直線2, 円1)"},
      {"NDPC", {A, K2}, "距離(A, 円2)"},
      {"NDPL", {A, L1}, "距離(A, 直線1)"},
      {"NA3P", {A, B, C}, "∠ABC"},
      {"NA3+", {A, B, C}, "∠ABC"},
      {"NA3M", {C, B, A}, "∠CBA"},
      {"NA3*", {A, B, D}, "∠ABD"},
      {"NAR3", {A, B, C}, "ΔABC"},
      {"NAR+", {B, A, C}, "ΔBAC"},
      {"NLC", {K2}, "円2の円周"},
      {"NRC", {K1}, "円1の半径"},
  };
  for (const Case& c : cases) {
    const Int16 step = AddStep(c.code, c.inputs, {kNumberKind});
    NameMeasuredObjects(store());
    EXPECT_EQ(NameOfOutput(step), c.label) << c.code;
  }
}

TEST_F(NamesTest, SymbolsAreTheAngleSignAndCapitalDelta) {
  const Int16 angle = AddStep("NA3P", {A, B, C}, {kNumberKind});
  const Int16 area = AddStep("NAR3", {A, B, C}, {kNumberKind});
  NameMeasuredObjects(store());
  EXPECT_EQ(NameOfOutput(angle), "\u2220ABC");
  EXPECT_EQ(NameOfOutput(area), "\u0394ABC");
}

TEST_F(NamesTest, FunctionsNameTheirNumberAfterItsLabel) {
  const Int16 angle = AddStep("NA3+", {A, B, C}, {kNumberKind});
  const Int16 sine = AddStep("NSIN", {Output(angle)}, {kNumberKind});
  const Int16 cosine = AddStep("NCOS", {Output(angle)}, {kNumberKind});
  const Int16 tangent = AddStep("NTAN", {Output(sine)}, {kNumberKind});
  // A single naming pass must produce the nested labels. The tangent's input is the sine's output,
  // so the sine has to be named first in that pass for "TAN(SIN(∠ABC))" to appear.
  NameMeasuredObjects(store());
  EXPECT_EQ(NameOfOutput(sine), "SIN(∠ABC)");
  EXPECT_EQ(NameOfOutput(cosine), "COS(∠ABC)");
  EXPECT_EQ(NameOfOutput(tangent), "TAN(SIN(∠ABC))");
}

TEST_F(NamesTest, LineThroughTwoPointsIsNamedAfterThem) {
  const Int16 step = AddStep("L1", {C, D}, {kLineKind});
  NameMeasuredObjects(store());
  EXPECT_EQ(NameOfOutput(step), "CD");
}

TEST_F(NamesTest, OtherCodesKeepTheirNames) {
  const Int16 parallel = AddStep("L2", {L1, A}, {kLineKind});
  const Int16 centre = AddStep("P1", {A, B, C}, {kPointKind});
  const Int16 circle = AddStep("C2", {A, B}, {kCircleKind});
  NameMeasuredObjects(store());
  // The parallel line and the circle keep "3" as the third of their kind, and the centre keeps "E"
  // as the fifth point.
  EXPECT_EQ(NameOfOutput(parallel), "3");
  EXPECT_EQ(NameOfOutput(centre), "E");
  EXPECT_EQ(NameOfOutput(circle), "3");
}

TEST_F(NamesTest, LongLabelsAreCutToTheNameField) {
  for (const char* name : {"Alpha", "Bravo", "Charlie"}) {
    const ObjRef p = AddPoint(0, 0);
    SetObjName(store(), p, name);
  }
  // Points 5, 6 and 7 are Alpha, Bravo and Charlie, added after A to D.
  const Int16 l = AddStep("L1", {{kPointKind, 5}, {kPointKind, 6}}, {kLineKind});
  const Int16 n = AddStep("NDPL", {{kPointKind, 7}, L1}, {kNumberKind});
  const Int16 outer = AddStep("NSIN", {Output(n)}, {kNumberKind});
  const Int16 outest = AddStep("NSIN", {Output(outer)}, {kNumberKind});
  NameMeasuredObjects(store());
  EXPECT_EQ(NameOfOutput(l), "AlphaBravo");
  EXPECT_EQ(NameOfOutput(outest), "SIN(SIN(距離(Charlie, 直線1)))");
  const Int16 longer = AddStep("NSIN", {Output(outest)}, {kNumberKind});
  const Int16 longest = AddStep("NSIN", {Output(longer)}, {kNumberKind});
  NameMeasuredObjects(store());
  EXPECT_EQ(NameOfOutput(longest), "SIN(SIN(SIN(SIN(距離(Charlie, 直線1)))))");
  const Int16 cut = AddStep("NCOS", {Output(longest)}, {kNumberKind});
  NameMeasuredObjects(store());
  // COS adds one more level, but the label no longer fits the name field, so only five closing
  // brackets remain where six were opened.
  EXPECT_EQ(NameOfOutput(cut), "COS(SIN(SIN(SIN(SIN(距離(Charlie, 直線1)))))");
}

TEST_F(NamesTest, FormulaShowsNamesOrValues) {
  // x1 and x3 are named and show their names; x2 and x4 have no name and show their values.
  AddNumber(3, "AB");
  AddNumber(2);
  AddNumber(4, "BC");
  AddNumber(-0.5);
  struct Case {
    const char* formula;
    const char* label;
  };
  // A value after an operator keeps a leading blank where its sign would go, as in "AB* 2", while
  // a negative value shows its minus and no leading zero, as in "-.5". A value at the start has no
  // blank. Spaces in the formula are dropped.
  const Case cases[] = {
      {"x1+x3", "AB+BC"},
      {"x1*x2", "AB* 2"},
      {"x2*x1", "2*AB"},
      {"x1 / x4 ^ x3", "AB/-.5^BC"},
      {"x1", "AB"},
      // Operands naming no stored number read a cleared record: value 0.
      {"x1+x31", "AB+ 0"},
      {"x1+x0", "AB+ 0"},
      {"x1+x", "AB+ 0"},
      {"x0*x1", "0*AB"},
      // An empty operand shows nothing.
      {"-x1", "-AB"},
      {"x1+", "AB+"},
      {"x1+-x3", "AB+-BC"},
      {"x1+ -x3", "AB+-BC"},
  };
  for (const Case& c : cases) {
    const Int16 step = AddFormula(c.formula);
    NameMeasuredObjects(store());
    EXPECT_EQ(NameOfOutput(step), c.label) << c.formula;
  }
}

TEST_F(NamesTest, BlankFormulaKeepsTheName) {
  const Int16 step = AddFormula("");
  SetObjName(store(), Output(step), "total");
  NameMeasuredObjects(store());
  // A blank formula yields no label, so the name set by hand stays.
  EXPECT_EQ(NameOfOutput(step), "total");
}

}  // namespace
}  // namespace zuzever
