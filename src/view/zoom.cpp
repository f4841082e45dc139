#include "view/zoom.h"

#include <cmath>

#include "geometry/pipeline.h"
#include "shell/app.h"
#include "view/view_transform.h"

namespace zuzever {

namespace {

// Shrinking stops while the view, fifteen times over, still fits a double
// for every canvas size: beyond it nothing could be drawn.
constexpr double kShrinkHeadroom = 1e7;

void Rescale(App& app, double dp) {
  app.view.dp = dp;
  SetScreen(app);
  RedrawAll(app);
}

}  // namespace

void ZoomDefault(App& app) { Rescale(app, kStandardDp); }

void ZoomIn(App& app) {
  double dp = app.view.dp / 2;
  if (dp < kZoomLimit) {
    app.platform.MessageBox(kZoomLimitMessage);
    dp = kStandardDp;
  }
  Rescale(app, dp);
}

void ZoomOut(App& app) {
  const double doubled = app.view.dp * 2;
  Rescale(app, std::isfinite(doubled * kShrinkHeadroom) ? doubled : app.view.dp);
}

void CanvasSizeChanged(App& app) {
  SetScreen(app);
  RedrawAll(app);
}

}  // namespace zuzever
