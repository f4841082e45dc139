#include "shell/settle_changes.h"

#include "interaction/app.h"
#include "interaction/mode_stack.h"
#include "shell/menu_table.h"
#include "shell/recovery.h"

namespace zuzever {

void SettleChanges(App& app) {
  RecordChange(app);
  // Undo also ends whatever waits, so it is there while anything does.
  const bool waits = !app.command.code.empty() || CurrentMode(app) != kModeStandard;
  app.menus.SetEnabled(menus::mnuUndo, waits || app.history.pending || UndoCount(app) > 0);
  app.menus.SetEnabled(menus::mnuRedo, RedoCount(app) > 0);
  KeepRecoveryCopy(app);
}

}  // namespace zuzever
