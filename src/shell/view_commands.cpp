#include "shell/view_commands.h"

#include <cmath>

#include "interaction/app.h"
#include "interaction/status_line.h"
#include "interaction/redraw.h"
#include "view/view_transform.h"
#include "model/interface_text.h"

namespace zuzever {

namespace {

// Shrinking stops while the view, fifteen times over, still fits a double
// for every canvas size: beyond it nothing could be drawn.
constexpr double kShrinkHeadroom = 1e7;

void Rescale(App& app, double dp) {
  app.view.dp = dp;
  SetScreen(app.view, app.canvas);
  RedrawAll(app);
}

}  // namespace

void ZoomDefault(App& app) { Rescale(app, kStandardDp); }

void ZoomIn(App& app) {
  double dp = app.view.dp / 2;
  if (dp < kZoomLimit) {
    app.platform.MessageBox(TranslateMarked("Message", kZoomLimitMessage));
    dp = kStandardDp;
  }
  Rescale(app, dp);
}

void ZoomOut(App& app) {
  const double doubled = app.view.dp * 2;
  Rescale(app, std::isfinite(doubled * kShrinkHeadroom) ? doubled : app.view.dp);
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

void SetLocusSwitch(App& app, Int16 on) {
  app.locus.LocusSW = on != 0 ? kTrue : kFalse;
  RefreshStatus(app);
}

void ClearLocus(App& app) {
  LocusReset(app.locus);
  RedrawAll(app);
}

}  // namespace zuzever
