#include "shell/start_up.h"

#include "interaction/app.h"
#include "interaction/status_line.h"
#include "shell/file_commands.h"
#include "shell/menu_table.h"
#include "view/view_transform.h"

namespace zuzever {

namespace {

void SetMenusAsAtStart(Platform& platform) {
  for (const MenuItem& item : MenuTable()) {
    platform.SetMenuEnabled(item.name, item.start != MenuStart::kDisabled);
    platform.SetMenuChecked(item.name, item.start == MenuStart::kChecked);
  }
}

}  // namespace

void StartUp(App& app) {
  SetMenusAsAtStart(app.platform);
  app.view.dp = kStandardDp;
  ResetFigure(app);
  app.pick = PickState{};
  SetScreen(app.view, app.canvas);
  StartModeStack(app);
  app.CurrentFile = kNewFileName;
  app.LoadCommand = LoadCommand;
  RefreshStatus(app);
}

}  // namespace zuzever
