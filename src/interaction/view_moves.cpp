#include "interaction/view_moves.h"

#include <cmath>

#include "interaction/app.h"
#include "interaction/redraw.h"
#include "view/view_transform.h"

namespace zuzever {

namespace {

// Shrinking stops while the view, fifteen times over, still fits a double
// for every canvas size: beyond it nothing could be drawn.
constexpr double kShrinkHeadroom = 1e7;

void Redraw(App& app) {
  SetScreen(app.view, app.canvas);
  RedrawAll(app);
}

}  // namespace

void StandardView(App& app) {
  app.view.dp = kStandardDp;
  app.view.CentreX = 0;
  app.view.CentreY = 0;
  Redraw(app);
}

void ZoomAbout(App& app, double x, double y, double factor) {
  ViewState& view = app.view;
  const double dp = view.dp / factor;
  if (!(factor > 0) || !std::isfinite(dp) || !std::isfinite(x) || !std::isfinite(y)) return;
  if (dp < kZoomLimit) {
    app.platform.MessageBox(TranslateMarked("Message", kZoomLimitMessage));
    StandardView(app);
    return;
  }
  // Past it the view stays as it is, drawn anew.
  if (!std::isfinite(dp * kShrinkHeadroom)) {
    Redraw(app);
    return;
  }
  const double k = dp / view.dp;
  view.CentreX = x - (x - view.CentreX) * k;
  view.CentreY = y - (y - view.CentreY) * k;
  view.dp = dp;
  Redraw(app);
}

void WheelZoom(App& app, double x, double y, double notches) {
  ZoomAbout(app, x, y, std::pow(kWheelFactor, notches));
}

void PanView(App& app, double dx, double dy) {
  const double cx = app.view.CentreX - dx * app.view.dp;
  const double cy = app.view.CentreY + dy * app.view.dp;
  if (!std::isfinite(cx) || !std::isfinite(cy)) return;
  app.view.CentreX = cx;
  app.view.CentreY = cy;
  Redraw(app);
}

void PanHolding(App& app, double from_x, double from_y, double x, double y) {
  PanView(app, (x - from_x) / app.view.dp, (from_y - y) / app.view.dp);
}

}  // namespace zuzever
