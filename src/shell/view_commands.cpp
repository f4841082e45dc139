#include "shell/view_commands.h"

#include <algorithm>
#include <cmath>

#include "interaction/app.h"
#include "interaction/status_line.h"
#include "interaction/redraw.h"
#include "view/figure_extent.h"
#include "view/view_transform.h"
#include "model/interface_text.h"

namespace zuzever {

namespace {

// World units of margin around the figure that "全体を表示" shows, in
// canvas pixels.
constexpr double kFitMarginPixels = 10;

void ZoomAboutCentre(App& app, double factor) {
  ZoomAbout(app, app.view.CentreX, app.view.CentreY, factor);
}

}  // namespace

void ZoomDefault(App& app) { StandardView(app); }

void ZoomIn(App& app) { ZoomAboutCentre(app, 2); }

void ZoomOut(App& app) { ZoomAboutCentre(app, 0.5); }

void ZoomFit(App& app) {
  const Extent extent = FigureExtent(DrawContextOf(app), app.locus, LineReach::kDefiningPoints);
  if (extent.empty) return;
  const double w = app.canvas.WidthPixels() - 1 - 2 * kFitMarginPixels;
  const double h = app.canvas.HeightPixels() - 1 - 2 * kFitMarginPixels;
  if (!(w > 0) || !(h > 0)) return;
  double dp = std::max((extent.right - extent.left) / w, (extent.top - extent.bottom) / h);
  if (!(dp > 0)) dp = app.view.dp;
  app.view.CentreX = (extent.left + extent.right) / 2;
  app.view.CentreY = (extent.bottom + extent.top) / 2;
  ZoomAboutCentre(app, app.view.dp / std::max(dp, kZoomLimit));
}

void CanvasSizeChanged(App& app) {
  SetScreen(app.view, app.canvas);
  RedrawAll(app);
}

void ToggleAxis(App& app) {
  app.view.AxisSW = static_cast<Int16>(~app.view.AxisSW);
  axis(app.canvas, app.view);
}

void ToggleCharDisplay(App& app) {
  app.settings.NotChrDisp = static_cast<Int16>(~app.settings.NotChrDisp);
  RefreshStatus(app);
}

void ToggleLargePoints(App& app) {
  app.settings.large_points = !app.settings.large_points;
  RedrawAll(app);
}

void ToggleDirect(App& app) {
  app.direct = !app.direct;
  RefreshStatus(app);
}

void ToggleObjectList(App& app) { ShowObjectList(app, !app.object_list_shown); }

void ShowObjectList(App& app, bool shown) {
  app.object_list_shown = shown;
  SetMenuCheckMarks(app);
}

void PlaceNumberList(App& app, NumberCorner corner) {
  app.settings.number_corner = corner;
  RedrawAll(app);
}

void SetLocusSwitch(App& app, Int16 on) {
  app.locus.LocusSW = on != 0 ? kTrue : kFalse;
  RefreshStatus(app);
}

void ClearLocus(App& app) {
  LocusReset(app.locus);
  RedrawAll(app);
}

}  // namespace zuzever
