#include "shell/view_commands.h"

#include <algorithm>
#include <cmath>
#include <optional>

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

// Labels and number list rows keep their size in pixels at any scale, so
// the figure measured at one scale is measured again at the scale its fit
// chose; a few rounds bring labels within the margin.
constexpr int kFitRounds = 4;

void ZoomAboutCentre(App& app, double factor) {
  ZoomAbout(app, app.view.CentreX, app.view.CentreY, factor);
}

// The view that shows `extent` whole, at the same canvas as `view`; none
// when the canvas has no room or there is nothing to show.
std::optional<ViewState> FitView(const App& app, const ViewState& view, const Extent& extent) {
  if (extent.empty) return std::nullopt;
  const double w = app.canvas.WidthPixels() - 1 - 2 * kFitMarginPixels;
  const double h = app.canvas.HeightPixels() - 1 - 2 * kFitMarginPixels;
  if (!(w > 0) || !(h > 0)) return std::nullopt;
  double dp = std::max((extent.right - extent.left) / w, (extent.top - extent.bottom) / h);
  if (!(dp > 0)) dp = view.dp;
  dp = std::max(dp, kZoomLimit);
  ViewState fit = view;
  fit.MaxOfX *= dp / view.dp;
  fit.MaxOfY *= dp / view.dp;
  fit.dp = dp;
  fit.CentreX = (extent.left + extent.right) / 2;
  fit.CentreY = (extent.bottom + extent.top) / 2;
  return fit;
}

}  // namespace

void ZoomDefault(App& app) { StandardView(app); }

void ZoomIn(App& app) { ZoomAboutCentre(app, 2); }

void ZoomOut(App& app) { ZoomAboutCentre(app, 0.5); }

void ZoomFit(App& app) {
  const DrawContext now = DrawContextOf(app);
  std::optional<ViewState> fit;
  ViewState measured = app.view;
  for (int round = 0; round < kFitRounds; ++round) {
    const DrawContext at{now.canvas, measured, now.store, now.settings, now.labels_hidden, now.notices};
    const std::optional<ViewState> next =
        FitView(app, measured, FigureExtent(at, app.locus, LineReach::kDefiningPoints));
    if (!next) break;
    fit = next;
    measured = *next;
  }
  if (!fit) return;
  app.view.CentreX = fit->CentreX;
  app.view.CentreY = fit->CentreY;
  ZoomAboutCentre(app, app.view.dp / fit->dp);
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
