/*
 * Runs a step through a table of constructions: the step's code is compared with each entry in
 * table order, and the first match is called on a StepSlots view of that step. A code with no
 * entry in the table does nothing.
 */
#include "geometry/step_slots.h"

#include <algorithm>
#include <string>

#include "geometry/evaluation.h"

namespace zuzever {

void RunStepConstruction(Evaluation& ev, Int16 step, std::span<const StepConstruction> table) {
  const std::string code = StepCode(ev.store.Step(step));
  for (const StepConstruction& entry : table) {
    if (entry.code != code) continue;
    StepSlots slots(ev.store, step);
    entry.construct(ev, slots);
    return;
  }
}

bool HasConstruction(std::string_view code, std::span<const StepConstruction> table) {
  return std::any_of(table.begin(), table.end(),
                     [code](const StepConstruction& entry) { return entry.code == code; });
}

}  // namespace zuzever
