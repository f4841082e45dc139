#include "shell/new_figure.h"

#include "interaction/app.h"
#include "interaction/command_flow.h"
#include "shell/file_commands.h"

namespace zuzever {

namespace {

// The new figure has no file yet: 上書き保存 must not put it over the file
// of the one it replaces.
void StartAfresh(App& app) {
  EndPendingCommand(app);
  app.canvas.Clear();
  ResetFigure(app);
  app.CurrentFile = kNewFileName;
  FigureClean(app);
  StartFreePoint(app);
}

}  // namespace

void NewFigure(App& app) {
  if (app.store.NumOfObj[kPointKind] >= 1) {
    app.ConfirmShown = true;
    app.platform.ShowWindow(NonModalWindow::NewConstchk);
    return;
  }
  StartAfresh(app);
}

void PressConfirm(App& app, ConfirmButton button) {
  if (!app.ConfirmShown) return;
  if (button == ConfirmButton::kYes) StartAfresh(app);
  app.ConfirmShown = false;
  app.platform.HideWindow(NonModalWindow::NewConstchk);
  // A button that says it saves does save; the figure stays as it is.
  if (button == ConfirmButton::kSave) SaveOver(app);
}

}  // namespace zuzever
