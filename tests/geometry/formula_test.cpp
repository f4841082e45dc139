/*
 * Tests the formula evaluator from its parts up: OperandIndex reads operand numbers, NextSubExpr
 * picks the next operator to reduce, and EvalExpr and ApplyOperator compute over a ValueTable.
 * CalcFormula then runs a whole "CALC" step whose single number output holds the formula. The
 * fixture tests store numbered values, evaluate the step and check the output's Value and chk.
 * Together they pin the order of reduction (rank first, then left to right), the small-divisor
 * rule and the limit on operators.
 */
#include "geometry/formula.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "geometry/pipeline.h"
#include "step_fixture.h"

namespace zuzever {
namespace {

class FormulaTest : public StepFixture {
 protected:
  // Numbers 1.. get `values`; returns the "CALC" result number after one
  // evaluation of `formula`.
  GeoNumber& Calc(const std::vector<double>& values, const std::string& formula) {
    for (double v : values) AddNumber(v);
    // The step has no inputs, so operands name store numbers by their index and not by the step's
    // input list.
    const Int16 step = AddStep("CALC", {}, {kNumberKind});
    GeoNumber& result = number(Output(step).index);
    result.Formula = FixedText(formula, kFormulaWidth);
    CalcFormula(store(), step);
    return result;
  }
};

TEST(OperandIndex, SkipsTheFirstCharacterAndReadsTheRest) {
  struct Case {
    const char* operand;
    Int16 index;
  };
  // The first character is dropped whatever it is, so "9" reads 0. Spaces are ignored, "x2.6"
  // rounds to 3, and large numbers cap at 32767, the largest Int16.
  const Case cases[] = {
      {"x12", 12},     {"  x3", 3},   {"x 1 2", 12}, {"y7+", 7},     {"x", 0},      {"", 0},
      {"   ", 0},      {"+", 0},      {"x2.6", 3},   {"あ5", 5},     {"9", 0},      {"x99999", 32767},
  };
  for (const Case& c : cases) EXPECT_EQ(OperandIndex(c.operand), c.index) << c.operand;
}

TEST(NextSubExpr, TakesTheHighestRankLeftmostFirst) {
  struct Case {
    const char* expr;
    const char* next;
  };
  // ^ outranks * and /, which outrank + and -. Equal ranks go leftmost first, so "x1^x2^x3" groups
  // to the left.
  const Case cases[] = {
      {"x1+x2*x3", "x2*x3"}, {"x1*x2/x3", "x2/x3"}, {"x1+x2-x3", "x2-x3"}, {"x1-x2+x3", "x1-x2"},
      {"x1^x2^x3", "x1^x2"}, {"x1/x2^x3", "x2^x3"}, {"x1-x2-x3", "x1-x2"}, {"x4", "x4"},
      {"+x1", "+x1"},        {"x1++x2", "x1+"},
  };
  for (const Case& c : cases) EXPECT_EQ(NextSubExpr(c.expr), c.next) << c.expr;
}

TEST(EvalExpr, StoresIntermediateResultsAfterTheOperands) {
  ValueTable values{};
  values[1] = 1;
  values[2] = 2;
  values[3] = 3;
  // x2*x3 = 6 is stored in slot 4, right after the highest operand, and then 1 + 6 = 7 goes into
  // slot 5.
  EXPECT_DOUBLE_EQ(EvalExpr("x1+x2*x3", values), 7);
  EXPECT_DOUBLE_EQ(values[4], 6);
  EXPECT_DOUBLE_EQ(values[5], 7);
}

TEST(EvalExpr, NeverWritesPastTheTable) {
  std::string expr = "x1";
  for (int k = 2; k <= 40; ++k) expr += "+x" + std::to_string(k);
  ValueTable values{};
  values.fill(1);
  EXPECT_TRUE(std::isnan(EvalExpr(expr, values)));
}

TEST(ApplyOperator, SmallDivisorGivesZero) {
  ValueTable values{};
  values[1] = 3;
  values[2] = 0.0099;
  // A divisor below 0.01 in magnitude gives 0, while 3 / 0.01 still gives 300.
  EXPECT_EQ(ApplyOperator("x1/x2", values), 0);
  values[2] = 0.01;
  EXPECT_NEAR(ApplyOperator("x1/x2", values), 300, 1e-9);
}

TEST_F(FormulaTest, ReducesByRankThenLeftToRightWhateverTheOperandsLookLike) {
  struct Case {
    std::vector<double> values;
    const char* formula;
    double result;
  };
  // 2^3^2 comes out as (2^3)^2 = 64, which shows left-to-right order. 4 / -0.01 gives -400, which
  // shows the divisor test uses the magnitude.
  const Case cases[] = {
      {{0, 5}, "x2", 5},
      {{1, 2, 3}, "x1+x2*x3", 7},
      {{10, 3, 2}, "x1-x2-x3", 5},
      {{2, 3, 2}, "x1^x2^x3", 64},
      {{4, 0.005}, "x1/x2", 0},
      {{4, -0.01}, "x1/x2", -400},
      {{1, 2, 3}, " x 1 +  x2*x 3", 7},
      {{1, 2, 3}, "a1+Q2*あ3", 7},
      {{6}, "-x1", -6},
      {{6, 2}, "x1*-x2", -2},
      {{8, 2, 4}, "x1/x2/x3", 1},
  };
  for (const Case& c : cases) {
    Reset();
    const GeoNumber& result = Calc(c.values, c.formula);
    EXPECT_NEAR(result.Value, c.result, 1e-9) << c.formula;
    EXPECT_EQ(result.chk, kTrue) << c.formula;
  }
}

TEST_F(FormulaTest, InvalidOperandStillGivesItsLastValue) {
  // Number 1 is invalid, but its value 2 is still read. Calc then adds 3 as number 2.
  AddNumber(2);
  Invalidate({kNumberKind, 1});
  const GeoNumber& result = Calc({3}, "x1+x2");
  EXPECT_DOUBLE_EQ(result.Value, 5);
  EXPECT_EQ(result.chk, kTrue);
}

TEST_F(FormulaTest, OperandsOutsideTheStoreReadAsZero) {
  EXPECT_DOUBLE_EQ(Calc({3}, "x1+x31+x0+x999").Value, 3);
}

TEST_F(FormulaTest, TrailingOperatorAddsAnEmptyOperand) {
  const GeoNumber& result = Calc({3}, "x1+");
  EXPECT_DOUBLE_EQ(result.Value, 3);
  EXPECT_EQ(result.chk, kTrue);
}

// Formulas that have no value: the number turns invalid and keeps the value
// it had.
TEST_F(FormulaTest, NoValueLeavesTheNumberInvalid) {
  // The output is preset to 42 and marked valid, so each case must turn it invalid and leave 42 in
  // place. 25 operators is one past the limit.
  const struct {
    std::vector<double> values;
    std::string formula;
  } cases[] = {
      {{}, ""},
      {{3}, "x1" + std::string(25, '+')},
      {{-8, 1.0 / 3}, "x1^x2"},
      {{0, -1}, "x1^x2"},
      {{10, 400}, "x1^x2"},
      {{10, 400, 0}, "x1^x2*x3"},
  };
  for (const auto& c : cases) {
    Reset();
    for (double v : c.values) AddNumber(v);
    const Int16 step = AddStep("CALC", {}, {kNumberKind});
    GeoNumber& result = number(Output(step).index);
    result.Formula = FixedText(c.formula, kFormulaWidth);
    result.Value = 42;
    result.chk = kTrue;
    CalcFormula(store(), step);
    EXPECT_EQ(result.chk, 0) << c.formula;
    EXPECT_EQ(result.Value, 42) << c.formula;
  }
}

TEST_F(FormulaTest, TwentyFourOperatorsStillFit) {
  const GeoNumber& result = Calc({3}, "x1" + std::string(24, '+'));
  EXPECT_DOUBLE_EQ(result.Value, 3);
  EXPECT_EQ(result.chk, kTrue);
}

TEST_F(FormulaTest, RedrawEvaluatesTheFormulaStep) {
  const ObjRef a = AddNumber(2);
  const ObjRef b = AddNumber(5);
  // "x1*x2" reads store numbers 1 and 2, which are a and b because they were added first.
  const Int16 step = AddStep("CALC", {a, b}, {kNumberKind});
  number(Output(step).index).Formula = FixedText("x1*x2", kFormulaWidth);
  Evaluate();
  EXPECT_DOUBLE_EQ(number(Output(step).index).Value, 10);
  EXPECT_NE(number(Output(step).index).chk, 0);
}

}  // namespace
}  // namespace zuzever
