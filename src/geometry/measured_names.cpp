#include "geometry/measured_names.h"

#include <string_view>

#include "geometry/construction_registry.h"
#include "geometry/formula.h"
#include "model/figure_store.h"
#include "model/fixed_text.h"
#include "model/text_functions.h"

namespace zuzever {

namespace {

std::string FillPattern(const FigureStore& store, const ConstStep& step, std::string_view pattern) {
  std::string label;
  for (std::size_t pos = 0; pos < pattern.size(); ++pos) {
    const char c = pattern[pos];
    const char next = pos + 1 < pattern.size() ? pattern[pos + 1] : '\0';
    if (c == '%' && next >= '1' && next <= '3') {
      label += ObjName(store, step.Inputs[static_cast<std::size_t>(next - '0')]);
      ++pos;
    } else {
      label.push_back(c);
    }
  }
  return label;
}

// An operand shows its number's name, or its value when the name is blank;
// one naming no stored number (x0, x99) reads a cleared record and so shows
// its value, 0. Only an empty operand (the formula starts or ends with an
// operator, or has two in a row) shows nothing.
std::string OperandText(const FigureStore& store, std::string_view operand) {
  if (Trim(operand).empty()) return {};
  const GeoNumber& number = store.objects.Number(OperandIndex(operand));
  const std::string name = TrimRight(number.Name);
  return name.empty() ? NumberText(number.Value) : name;
}

// The formula with each operand replaced by its text.
std::string FormulaLabel(const FigureStore& store, const GeoNumber& result) {
  std::string label;
  std::string rest = result.Formula;
  for (;;) {
    const std::string op = FieldOf(rest, kFormulaOperators, 1);
    if (op.size() >= rest.size()) break;
    label += OperandText(store, op);
    label.push_back(rest[op.size()]);
    rest.erase(0, op.size() + 1);
    if (rest.empty()) break;
  }
  return label + OperandText(store, rest);
}

}  // namespace

std::optional<std::string> StepLabel(const FigureStore& store, Int16 i) {
  const ConstStep& step = store.Step(i);
  const Construction* construction = StepConstruction(step);
  if (construction == nullptr || construction->label.empty()) return std::nullopt;
  if (construction->label != kFormulaLabel) return FillPattern(store, step, construction->label);
  const ObjRef out = step.Outputs[1];
  if (out.kind != kNumberKind) return std::nullopt;
  const GeoNumber& result = store.objects.Number(out.index);
  // A blank formula gives no label: the number keeps its name.
  if (Trim(result.Formula).empty()) return std::nullopt;
  return FormulaLabel(store, result);
}

void NameMeasuredObjects(FigureStore& store) {
  for (Int16 i = 1; i <= store.LMCT; ++i) {
    if (const auto label = StepLabel(store, i)) SetObjName(store, store.Step(i).Outputs[1], *label);
  }
}

}  // namespace zuzever
