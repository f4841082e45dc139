#pragma once
// Numbers defined by a formula over other numbers ("CALC" steps).
//
// A formula joins operands by the operators + - * / ^, without parentheses.
// Each operand is one character of any kind followed by the index of a
// number ("x1+x2*x3"). The evaluator rewrites the formula as a normalised
// expression whose k-th operand is "x<k>" and reduces it one operator at a
// time by fixed ranks.
#include <array>
#include <functional>
#include <string>
#include <string_view>
#include <vector>

#include "model/records.h"

namespace zuzever {

struct FigureStore;

inline constexpr std::string_view kFormulaOperators = "+-*/^";
inline constexpr int kValueEntries = 51;  // entries 0..50
// n operators take 2n + 1 entries from entry 1 on.
inline constexpr int kMaxFormulaOperators = (kValueEntries - 2) / 2;

using ValueTable = std::array<double, kValueEntries>;

// Evaluates the formula of the step's first output number and stores the
// result there. A blank formula, one with more than kMaxFormulaOperators
// operators, or a result that is not finite leaves the number invalid
// with its last value.
void CalcFormula(FigureStore& store, Int16 step);

// Reduces a normalised expression, writing the intermediate results into
// `values` after the operands. Returns NaN when an intermediate result is not
// finite or the table has no room left for the next one.
double EvalExpr(std::string_view expr, ValueTable& values);

// The sub-expression to reduce next: the operator of highest rank
// (^ / * - + from highest) that stands leftmost, with its two operands.
std::string NextSubExpr(std::string_view expr);

// Applies the operator of a sub-expression "x<a><op>x<b>". A divisor of
// magnitude below 0.01 gives 0.
double ApplyOperator(std::string_view sub_expr, const ValueTable& values);

// The index named by an operand: its first character is skipped and the
// rest, blanks ignored, read as a number rounded to a whole one. No digits
// give 0; an index beyond the 16-bit range is held at its limit.
Int16 OperandIndex(std::string_view operand);

// The indices of the numbers a formula names, operand by operand.
std::vector<Int16> FormulaNumbers(std::string_view formula);
// The formula with the index of each operand given by `renumber`; an
// operand whose index `renumber` leaves as it is keeps its text.
std::string RenumberFormula(std::string_view formula, const std::function<Int16(Int16)>& renumber);

}  // namespace zuzever
