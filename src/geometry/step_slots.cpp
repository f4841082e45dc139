#include "geometry/step_slots.h"

#include <string>

#include "shell/app.h"

namespace zuzever {

void RunStepConstruction(App& app, Int16 step, std::span<const StepConstruction> table) {
  const std::string code = StepCode(app.store.Step(step));
  for (const StepConstruction& entry : table) {
    if (entry.code != code) continue;
    StepSlots slots(app.store, step);
    entry.construct(app, slots);
    return;
  }
}

}  // namespace zuzever
