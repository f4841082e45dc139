/*
 * Fills the report window with the report on the current store and file, then shows that window.
 */
#include "shell/report_command.h"

#include "files/figure_report.h"
#include "interaction/app.h"

namespace zuzever {

void ShowFigureReport(App& app) {
  app.platform.SetReportText(FigureReportText(app.store, app.CurrentFile));
  app.platform.ShowWindow(NonModalWindow::TextViewer);
}

}  // namespace zuzever
