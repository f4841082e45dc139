/*
 * Tests CheckFormula, which takes a formula and the count of numbers in the figure. It returns
 * either the numbers the formula references or a message saying why it is refused. Accepted
 * formulas give their references in order of first appearance, without repeats. Every refused case
 * here gives an empty list.
 */
#include "geometry/formula_check.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace zuzever {
namespace {

// So x1 to x6 exist and x7 does not.
constexpr Int16 kNumbers = 6;  // numbers the figure holds

TEST(CheckFormula, TakesReferencesInFormulaOrderEachOnce) {
  struct Case {
    std::string formula;
    std::vector<Int16> numbers;
  };
  // x01 reads as number 1, so it counts once together with x1. A reference is kept only the first
  // time it appears.
  const Case cases[] = {
      {"x2", {2}},
      {"x3+x1*x3", {3, 1}},
      {" X 2 ^ x6 / x2 ", {2, 6}},  // blanks and an upper-case x, as the evaluator reads them
      {"x1+x2+x3+x4+x5+x1", {1, 2, 3, 4, 5}},
      {"x01-x1", {1}},
  };
  for (const Case& c : cases) {
    const FormulaCheck check = CheckFormula(c.formula, kNumbers);
    EXPECT_EQ(check.refusal, "") << c.formula;
    EXPECT_EQ(check.numbers, c.numbers) << c.formula;
  }
}

TEST(CheckFormula, RefusesWithAMessageThatSaysWhy) {
  struct Case {
    std::string formula;
    std::string refusal;
  };
  const std::string empty = "数式に空の項があります。演算子の前後には x と数の番号を書いてください(例: x1+x2)。";
  // Each refusal names its cause: an empty term beside an operator, a number past the figure's
  // count or number 0, or a term that is not x followed by digits. The others are more than five
  // distinct numbers, or a formula longer than 70 characters; the 67 blanks make it 72.
  const Case cases[] = {
      {"", empty},
      {"   ", empty},
      {"-x1", empty},
      {"x1+", empty},
      {"x1**x2", empty},
      {"x1+ +x2", empty},
      {"x7", "数式の「x7」にあたる数がありません。"},
      {"x1+x0", "数式の「x0」にあたる数がありません。"},
      {"x99999", "数式の「x99999」にあたる数がありません。"},
      {"x1+y2", "数式の「y2」は数を指していません。数は x と番号で書いてください(例: x1)。"},
      {"x1*2", "数式の「2」は数を指していません。数は x と番号で書いてください(例: x1)。"},
      {"x1.5", "数式の「x1.5」は数を指していません。数は x と番号で書いてください(例: x1)。"},
      {"x", "数式の「x」は数を指していません。数は x と番号で書いてください(例: x1)。"},
      // A quote or "@" could not be written to the file.
      {"\"1+x2", "数式の「\"1」は数を指していません。数は x と番号で書いてください(例: x1)。"},
      {"@1", "数式の「@1」は数を指していません。数は x と番号で書いてください(例: x1)。"},
      {"x1+x2+x3+x4+x5+x6", "数式で使える数は5つまでです。"},
      {"x1+" + std::string(67, ' ') + "x2", "数式が長すぎます。70文字までにしてください。"},
  };
  for (const Case& c : cases) {
    const FormulaCheck check = CheckFormula(c.formula, kNumbers);
    EXPECT_EQ(check.refusal, c.refusal) << c.formula;
    EXPECT_TRUE(check.numbers.empty()) << c.formula;
  }
}

TEST(CheckFormula, CountsTheLengthWithoutTheOuterBlanks) {
  // Twenty-one "+x2" after "x1" make 65 characters, and "+x  3" brings the total to exactly 70.
  // Inner blanks therefore count and the outer blanks do not, and one more inner blank makes 71,
  // which is refused.
  std::string formula = "x1";
  for (int k = 0; k < 21; ++k) formula += "+x2";
  const std::string seventy = formula + "+x  3";
  const std::string seventy_one = formula + "+x   3";
  ASSERT_EQ(seventy.size(), 70u);
  EXPECT_EQ(CheckFormula("  " + seventy + "  ", kNumbers).refusal, "");
  EXPECT_EQ(CheckFormula(seventy_one, kNumbers).refusal, "数式が長すぎます。70文字までにしてください。");
}

}  // namespace
}  // namespace zuzever
