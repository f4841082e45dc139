#include "shell/new_figure.h"

#include "interaction/app.h"
#include "interaction/command_flow.h"

namespace zuzever {

namespace {

void StartAfresh(App& app) {
  EndPendingCommand(app);
  app.canvas.Clear();
  ResetFigure(app);
  FigureClean(app);
  StartFreePoint(app);
}

}  // namespace

void NewFigure(App& app) {
  if (app.store.NumOfObj[kPointKind] >= 1) {
    app.confirm_shown = true;
    app.platform.ShowWindow(NonModalWindow::NewConstchk);
    return;
  }
  StartAfresh(app);
}

void PressConfirm(App& app, ConfirmButton button) {
  if (!app.confirm_shown) return;
  if (button == ConfirmButton::kYes) StartAfresh(app);
  app.confirm_shown = false;
  app.platform.HideWindow(NonModalWindow::NewConstchk);
}

}  // namespace zuzever
