#include "shell/settle_changes.h"

#include "interaction/app.h"
#include "interaction/command_flow.h"
#include "interaction/mode_table.h"
#include "shell/menu_table.h"
#include "shell/recovery.h"

namespace zuzever {

void SettleChanges(App& app) {
  RecordChange(app);
  // Undo also ends whatever waits, so it is there while anything does.
  app.menus.SetEnabled(menus::mnuUndo, CommandWaits(app) || app.history.pending || UndoCount(app) > 0);
  app.menus.SetEnabled(menus::mnuRedo, RedoCount(app) > 0);
  KeepRecoveryCopy(app);
}

}  // namespace zuzever
