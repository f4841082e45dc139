/*
 * Reads a formula from an input box and checks it against the figure's numbers. It then appends a
 * formula step whose inputs are the numbers the formula uses and whose one output is a newly
 * claimed number holding the trimmed text.
 */
#include "shell/formula_command.h"

#include "geometry/construction_registry.h"
#include "geometry/formula_check.h"
#include "geometry/measured_names.h"
#include "interaction/app.h"
#include "interaction/command_flow.h"
#include "interaction/redraw.h"
#include "model/construction_list.h"
#include "model/fixed_text.h"

namespace zuzever {

namespace {

// The new number takes the next entry; false, with the message, when the
// figure has room for no more numbers or steps.
bool RoomForFormula(App& app) {
  FigureStore& store = app.store;
  if (store.NumOfObj[kNumberKind] >= store.ObjCapacity) {
    app.platform.MessageBox(ObjectLimitMessage(store, kNumberKind));
    return false;
  }
  // Checked after the number limit, and both checks come before AppendStep, so a full figure gets
  // neither a step nor a number.
  if (store.LMCT >= store.StepCapacity()) {
    app.platform.MessageBox(StepLimitMessage(store));
    return false;
  }
  return true;
}

}  // namespace

void AddFormulaNumber(App& app) {
  EndPendingCommand(app);
  const auto typed = app.platform.InputBox(TranslateMarked("InputBox", kFormulaPrompt),
                                           TranslateMarked("InputBox", kFormulaTitle), "");
  if (!typed) return;
  FigureStore& store = app.store;
  const FormulaCheck check = CheckFormula(*typed, store.NumOfObj[kNumberKind]);
  if (!check.refusal.empty()) {
    app.platform.MessageBox(check.refusal);
    return;
  }
  // Room is checked only once the formula is accepted, so a refused formula shows its refusal and
  // never a limit message.
  if (!RoomForFormula(app)) return;
  AppendStep(store, kFormulaCode);
  ConstStep& step = store.Step(store.LMCT);
  // Inputs start at slot 1: a formula using two numbers fills Inputs[1] and Inputs[2] from
  // numbers[0] and numbers[1].
  for (std::size_t k = 0; k < check.numbers.size(); ++k) step.Inputs[k + 1] = {kNumberKind, check.numbers[k]};
  const Int16 n = ClaimObject(store, kNumberKind);
  step.Outputs[1] = {kNumberKind, n};
  GeoNumber& number = store.objects.Number(n);
  number.Formula = FixedText(Trim(*typed), kFormulaWidth);
  number.Independent = kFalse;
  number.chk = kTrue;
  FigureChanged(app);
  NameMeasuredObjects(store);
  RedrawAll(app);
}

}  // namespace zuzever
