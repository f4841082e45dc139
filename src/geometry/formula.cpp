/*
 * Evaluates CALC steps. CalcFormula splits the stored formula at its operators, copies each named
 * number's value into a ValueTable from entry 1 on, and builds a normalised expression such as
 * "x1+x2*x3". EvalExpr then repeatedly asks NextSubExpr for the sub-expression of the
 * highest-ranked operator and has ApplyOperator compute it from the table. It stores each result
 * in the next free entry and rewrites that sub-expression as the entry's operand, until no
 * operator is left. The table is the only state these functions share.
 */
#include "geometry/formula.h"

#include <algorithm>
#include <cmath>
#include <limits>
#include <vector>

#include "model/figure_store.h"
#include "model/fixed_text.h"
#include "model/text_functions.h"

namespace zuzever {

namespace {

constexpr double kMinDivisor = 0.01;
// Operator characters from the highest rank down.
constexpr std::string_view kOperatorRanks = "^/*-+";
constexpr double kNotANumber = std::numeric_limits<double>::quiet_NaN();

bool IsOperator(char c) { return kFormulaOperators.find(c) != std::string_view::npos; }

// An index outside the table reads as an empty entry.
double Entry(const ValueTable& values, Int16 index) {
  return index >= 0 && index < kValueEntries ? values[static_cast<std::size_t>(index)] : 0.0;
}

// Operand(4) is "x4", the normalised name of table entry 4.
std::string Operand(int k) { return "x" + std::to_string(k); }

// In a normalised expression each operand holds exactly one x, so this count is also the index of
// the last filled table entry.
std::size_t OperandCount(std::string_view expr) {
  return static_cast<std::size_t>(std::count_if(expr.begin(), expr.end(), [](char c) { return c == 'x' || c == 'X'; }));
}

// Operands of a formula in order, each followed by the operator that ends
// it (the last one has none).
struct FormulaParts {
  std::vector<std::string_view> operands;
  std::string operators;
};

FormulaParts SplitFormula(std::string_view formula) {
  FormulaParts split;
  std::size_t start = 0;
  for (std::size_t pos = 0; pos < formula.size(); ++pos) {
    if (!IsOperator(formula[pos])) continue;
    split.operands.push_back(formula.substr(start, pos - start + 1));
    split.operators.push_back(formula[pos]);
    start = pos + 1;
  }
  // The text after the last operator becomes the final operand, which is empty when the formula
  // ends in an operator.
  split.operands.push_back(formula.substr(start));
  return split;
}

}  // namespace

Int16 OperandIndex(std::string_view operand) {
  const std::string text = TrimLeft(operand);
  const std::string first = LeftChars(text, 1);
  std::string digits;
  for (char c : std::string_view(text).substr(first.size())) {
    if (c != ' ') digits.push_back(c);
  }
  const double index = std::nearbyint(LeadingValue(digits));
  // The negated comparisons also catch NaN, which comes back as the lowest 16-bit value.
  if (!(index >= std::numeric_limits<Int16>::min())) return std::numeric_limits<Int16>::min();
  if (!(index <= std::numeric_limits<Int16>::max())) return std::numeric_limits<Int16>::max();
  return static_cast<Int16>(index);
}

std::string NextSubExpr(std::string_view expr) {
  std::size_t p = std::string_view::npos;
  for (char op : kOperatorRanks) {
    p = expr.find(op);
    if (p != std::string_view::npos) break;
  }
  if (p == std::string_view::npos) return std::string(expr);
  // Example: in "x1+x2*x3" the '*' at position 5 wins; the nearest operator before it is the '+'
  // at 2 and none follows, so "x2*x3" is returned.
  const std::size_t before = expr.substr(0, p).find_last_of(kFormulaOperators);
  const std::size_t left = before == std::string_view::npos ? 0 : before + 1;
  const std::size_t after = expr.find_first_of(kFormulaOperators, p + 1);
  const std::size_t right = after == std::string_view::npos ? expr.size() : after;
  return std::string(expr.substr(left, right - left));
}

double ApplyOperator(std::string_view sub_expr, const ValueTable& values) {
  const std::string left = FieldOf(sub_expr, kFormulaOperators, 1);
  const double a = Entry(values, OperandIndex(left));
  const double b = Entry(values, OperandIndex(FieldOf(sub_expr, kFormulaOperators, 2)));
  // When no operator follows the left field, the character is blank and the default case returns
  // the left operand's entry.
  const char op = left.size() < sub_expr.size() ? sub_expr[left.size()] : ' ';
  switch (op) {
    case '+': return a + b;
    case '-': return a - b;
    case '*': return a * b;
    case '^': return std::pow(a, b);
    case '/': return std::abs(b) < kMinDivisor ? 0.0 : a / b;
    default: return a;
  }
}

double EvalExpr(std::string_view expr, ValueTable& values) {
  std::string e(expr);
  std::size_t i = OperandCount(e);
  if (e.find_first_of(kFormulaOperators) == std::string::npos) {
    return i == 0 ? 0.0 : Entry(values, OperandIndex(e));
  }
  // Trace of "x1+x2*x3" with i = 3: "x2*x3" goes to entry 4 and the text becomes "x1+x4"; then
  // "x1+x4" goes to entry 5, leaving "x5", so values[5] is returned.
  while (e.find_first_of(kFormulaOperators) != std::string::npos) {
    const std::string t = NextSubExpr(e);
    const double w = ApplyOperator(t, values);
    // The room check uses i + 1 before that entry is written, so entry 50 is the last one ever
    // filled.
    if (!std::isfinite(w) || i + 1 >= kValueEntries) return kNotANumber;
    ++i;
    values[i] = w;
    e.replace(e.find(t), t.size(), Operand(static_cast<int>(i)));
  }
  return values[i];
}

void CalcFormula(FigureStore& store, Int16 step) {
  const ObjRef out = store.Step(step).Outputs[1];
  // Only a number output can hold the result; any other kind leaves the step as it was.
  if (out.kind != kNumberKind) return;
  GeoNumber& number = store.objects.Number(out.index);
  const FormulaParts split = SplitFormula(number.Formula);
  // The operator limit is checked before the table is filled, so entries 1 to operators + 1 stay
  // inside it.
  if (Trim(number.Formula).empty() || split.operators.size() > kMaxFormulaOperators) {
    number.chk = kFalse;
    return;
  }
  ValueTable values{};
  std::string expr;
  for (std::size_t k = 0; k < split.operands.size(); ++k) {
    values[k + 1] = store.objects.Number(OperandIndex(split.operands[k])).Value;
    expr += Operand(static_cast<int>(k + 1));
    if (k < split.operators.size()) expr.push_back(split.operators[k]);
  }
  const double result = EvalExpr(expr, values);
  if (!std::isfinite(result)) {
    number.chk = kFalse;
    return;
  }
  number.Value = result;
  number.chk = kTrue;
}

}  // namespace zuzever
