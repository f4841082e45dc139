#include "view/view_transform.h"

#include <cmath>
#include <cstdint>

#include "view/view_state.h"
#include "view/world_canvas.h"

namespace zuzever {

namespace {

constexpr std::uint8_t kGridGreyOn = 170;
constexpr std::uint8_t kGridGreyOff = 190;

// Calls draw(v) for the integers v within `max` of `centre`, a view `max`
// wide on each side over `pixels` pixels. Where they lie a pixel or less
// apart every pixel holds one, so one line per pixel sets the same pixels
// and a huge view costs no more than a pixel-wide grid.
template <typename Draw>
void GridLines(double centre, double max, int pixels, Draw draw) {
  if (!(max > 0) || !std::isfinite(max) || !std::isfinite(centre) || pixels <= 0) return;
  const double units_per_pixel = 2 * max / pixels;
  if (units_per_pixel < 1) {
    const double last = std::floor(centre + max);
    for (double v = std::ceil(centre - max); v <= last; ++v) draw(v);
    return;
  }
  for (int p = 0; p < pixels; ++p) draw(centre - max + (p + 0.5) * units_per_pixel);
}

}  // namespace

void SetScreen(ViewState& view, WorldCanvas& canvas) {
  view.MaxOfX = view.dp * (canvas.WidthPixels() - 1) / 2;
  view.MaxOfY = view.dp * (canvas.HeightPixels() - 1) / 2;
  canvas.SetUserScale(view.CentreX - view.MaxOfX, view.CentreY + view.MaxOfY, 2 * view.MaxOfX,
                      -2 * view.MaxOfY);
}

void axis(WorldCanvas& canvas, const ViewState& view) {
  const LineStyle saved = canvas.Style();
  const std::uint8_t g = view.AxisSW != 0 ? kGridGreyOn : kGridGreyOff;
  const Rgb grey{g, g, g};
  const double left = view.CentreX - view.MaxOfX;
  const double right = view.CentreX + view.MaxOfX;
  const double bottom = view.CentreY - view.MaxOfY;
  const double top = view.CentreY + view.MaxOfY;
  canvas.SetStyle(LineStyle::kDotted);
  GridLines(view.CentreX, view.MaxOfX, canvas.WidthPixels(), [&](double x) { canvas.Line(x, bottom, x, top, grey); });
  GridLines(view.CentreY, view.MaxOfY, canvas.HeightPixels(), [&](double y) { canvas.Line(left, y, right, y, grey); });
  canvas.SetStyle(LineStyle::kSolid);
  canvas.Line(0, bottom, 0, top, grey);
  canvas.Line(left, 0, right, 0, grey);
  canvas.SetStyle(saved);
}

}  // namespace zuzever
