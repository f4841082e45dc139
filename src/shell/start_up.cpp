/*
 * Puts App into the state of a new, empty figure when the main window is created, starting with
 * the menu states taken from the table.
 */
#include "shell/start_up.h"

#include "interaction/app.h"
#include "interaction/status_line.h"
#include "shell/file_commands.h"
#include "shell/menu_table.h"
#include "view/view_transform.h"

namespace zuzever {

namespace {

void SetMenusAsAtStart(MenuStates& states) {
  for (const MenuItem& item : MenuTable()) {
    // Only kDisabled items start disabled and only kChecked items start checked; kEnabled and
    // kUnchecked give enabled and unchecked.
    states.SetEnabled(item.name, item.start != MenuStart::kDisabled);
    states.SetChecked(item.name, item.start == MenuStart::kChecked);
  }
}

}  // namespace

void StartUp(App& app) {
  SetMenusAsAtStart(app.menus);
  app.view.dp = kStandardDp;
  ResetFigure(app);
  FigureReplaced(app);
  app.pick = PickState{};
  SetScreen(app.view, app.canvas);
  StartModeStack(app);
  app.CurrentFile = kNewFileName;
  app.has_own_file = false;
  app.load_command = LoadCommand;
  RefreshStatus(app);
}

}  // namespace zuzever
