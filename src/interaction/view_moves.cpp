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

// A canvas pixel spans a little more than dp: the world's width is laid
// over one pixel fewer than the canvas has. So moves go through the canvas.
void PanView(App& app, double dx, double dy) {
  const WorldCanvas& canvas = app.canvas;
  const double cx = app.view.CentreX - (canvas.WorldX(dx) - canvas.WorldX(0));
  const double cy = app.view.CentreY - (canvas.WorldY(dy) - canvas.WorldY(0));
  if (!std::isfinite(cx) || !std::isfinite(cy)) return;
  app.view.CentreX = cx;
  app.view.CentreY = cy;
  Redraw(app);
}

void PanHolding(App& app, double from_x, double from_y, double x, double y) {
  const WorldCanvas& canvas = app.canvas;
  PanView(app, canvas.PixelX(x) - canvas.PixelX(from_x), canvas.PixelY(y) - canvas.PixelY(from_y));
}

}  // namespace zuzever
