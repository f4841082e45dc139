#include "geometry/step_slots.h"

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

}  // namespace zuzever
