#include "interaction/mode_stack.h"

#include <cassert>

#include "interaction/app.h"
#include "interaction/menu_state.h"
#include "interaction/mode_table.h"
#include "interaction/status_line.h"
#include "model/interface_text.h"

namespace zuzever {

ModeStack::ModeStack() {
  entries[0] = kModeStandard;
  entries[1] = kModeStandard;
  top = 1;
}

std::string ModeName(App& app, Int16 mode) {
  if (const ModeRow* row = ModeRowOf(mode)) return Translate("Mode", row->name);
  app.platform.Beep();
  return "________";
}

Int16 CurrentMode(const App& app) { return app.modes.entries[static_cast<std::size_t>(app.modes.top)]; }

void PushMode(App& app, Int16 mode) {
  ModeStack& stack = app.modes;
  // Commands end the one waiting before they start, so a full stack is a
  // fault of ours; a release build keeps the stack as it is.
  assert(stack.top < kModeStackTop && "mode stack full");
  if (stack.top >= kModeStackTop) return;
  ++stack.top;
  stack.entries[static_cast<std::size_t>(stack.top)] = mode;
  RefreshStatus(app);
  MenuEnabledSet(app);
}

void PopMode(App& app) {
  ModeStack& stack = app.modes;
  if (stack.top > 0) {
    stack.entries[static_cast<std::size_t>(stack.top)] = 0;
    --stack.top;
  }
  RefreshStatus(app);
  MenuEnabledSet(app);
}

void StartModeStack(App& app) {
  app.modes.entries.fill(0);
  app.modes.entries[0] = kModeStandard;
  app.modes.top = 0;
  PushMode(app, kModeStandard);
}

}  // namespace zuzever
