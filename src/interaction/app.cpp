/*
 * Holds the application-wide helpers. The constructor takes the canvas from the platform and fits
 * the view to it. The two change flags are always set or cleared together, and EvaluationOf and
 * DrawContextOf bundle references to the App's own members.
 */
#include "interaction/app.h"

#include "interaction/mode_table.h"
#include "view/view_transform.h"

namespace zuzever {

App::App(Platform& platform_in) : platform(platform_in), canvas(platform_in.canvas()) {
  SetScreen(view, canvas);
}

void ResetFigure(App& app) {
  ResetFigure(app.store, kObjCapacity);
  LocusReset(app.locus);
  // The point to drag is gone with the figure.
  app.drag.MovingPoint = 0;
}

void FigureChanged(App& app) {
  app.modified = true;
  app.recovery_stale = true;
}

void FigureClean(App& app) {
  app.modified = false;
  app.recovery_stale = false;
}

Evaluation EvaluationOf(App& app) { return Evaluation{app.store, app.eval, app.platform}; }

DrawContext DrawContextOf(App& app) {
  // Labels are hidden only when the setting is on and the current mode's row asks for it.
  const bool labels_hidden = app.settings.NotChrDisp != 0 && CurrentModeRow(app).hides_labels;
  return DrawContext{app.canvas, app.view, app.store, app.settings, labels_hidden, app.platform};
}

}  // namespace zuzever
