#include "shell/new_figure.h"

#include "interaction/app.h"
#include "interaction/command_flow.h"
#include "interaction/windows.h"
#include "shell/file_commands.h"

namespace zuzever {

namespace {

void StartAfresh(App& app) {
  EndPendingCommand(app);
  app.canvas.Clear();
  ResetFigure(app);
  app.has_own_file = false;
  FigureReplaced(app);
  StartFreePoint(app);
}

}  // namespace

void NewFigure(App& app) {
  if (app.store.NumOfObj[kPointKind] >= 1) {
    OpenWindow(app, NonModalWindow::NewConstchk);
    return;
  }
  StartAfresh(app);
}

void PressConfirm(App& app, ConfirmButton button) {
  if (!WindowShown(app, NonModalWindow::NewConstchk)) return;
  if (button == ConfirmButton::kYes) StartAfresh(app);
  CloseWindow(app, NonModalWindow::NewConstchk);
  // A button that says it saves does save; the figure stays as it is.
  if (button == ConfirmButton::kSave) SaveOver(app);
}

}  // namespace zuzever
