/*
 * Checks a typed formula in one pass and stops at the first problem, returning its translated
 * refusal with no numbers. The trimmed text must fit within kFormulaWidth characters. Each operand
 * between operators must be non-empty, written as x and digits, and name a number from 1 to
 * number_count. The distinct indices are gathered in order of first use, and more than kSlotCount
 * of them is also refused.
 */
#include "geometry/formula_check.h"

#include <algorithm>

#include "geometry/formula.h"
#include "model/figure_store.h"
#include "model/fixed_text.h"
#include "model/interface_text.h"

namespace zuzever {

namespace {

// An operand is "x" and the number's index; the evaluator would take any
// first character, but one such as "@" or a quote could not be saved.
bool WrittenAsReference(std::string_view operand) {
  if (operand.empty() || (operand.front() != 'x' && operand.front() != 'X')) return false;
  std::string digits;
  for (char c : operand.substr(1)) {
    if (c != ' ') digits.push_back(c);
  }
  // Blanks between digits are dropped, so "x 1 2" passes and reads as 12, just as OperandIndex
  // reads it.
  return !digits.empty() && std::all_of(digits.begin(), digits.end(), [](char c) { return c >= '0' && c <= '9'; });
}

FormulaCheck Refused(std::string why) { return FormulaCheck{std::move(why), {}}; }

}  // namespace

FormulaCheck CheckFormula(std::string_view formula, Int16 number_count) {
  FormulaCheck check;
  const std::string text = Trim(formula);
  if (CharCount(text) > kFormulaWidth) {
    return Refused(WithArgs(Translate("Message", "数式が長すぎます。%1文字までにしてください。"),
                            {std::to_string(kFormulaWidth)}));
  }
  std::size_t start = 0;
  for (;;) {
    // When no operator is left, find returns npos and min clamps it to the end, so the rest of the
    // text is the last operand.
    const std::size_t end = std::min(text.find_first_of(kFormulaOperators, start), text.size());
    const std::string operand = Trim(std::string_view(text).substr(start, end - start));
    // Catches a leading, trailing or doubled operator, as in "-x1", "x1+" or "x1**x2".
    if (operand.empty()) {
      return Refused(Translate(
          "Message",
          "数式に空の項があります。演算子の前後には x と数の番号を書いてください(例: x1+x2)。"));
    }
    if (!WrittenAsReference(operand)) {
      return Refused(WithArgs(
          Translate("Message",
                    "数式の「%1」は数を指していません。数は x と番号で書いてください(例: x1)。"),
          {operand}));
    }
    const Int16 index = OperandIndex(operand);
    if (index < 1 || index > number_count) {
      return Refused(
          WithArgs(Translate("Message", "数式の「%1」にあたる数がありません。"), {operand}));
    }
    // A repeated number is listed once, so "x1*x1" reads one number, and the kSlotCount limit
    // counts distinct numbers rather than operands.
    if (std::find(check.numbers.begin(), check.numbers.end(), index) == check.numbers.end()) check.numbers.push_back(index);
    if (end == text.size()) break;
    start = end + 1;
  }
  if (check.numbers.size() > static_cast<std::size_t>(kSlotCount)) {
    return Refused(WithArgs(Translate("Message", "数式で使える数は%1つまでです。"),
                            {std::to_string(kSlotCount)}));
  }
  return check;
}

}  // namespace zuzever
