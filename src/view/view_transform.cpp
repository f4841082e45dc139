#include "view/view_transform.h"

#include <cmath>
#include <cstdint>

#include "view/view_state.h"
#include "view/world_canvas.h"

namespace zuzever {

namespace {

constexpr std::uint8_t kGridGreyOn = 170;
constexpr std::uint8_t kGridGreyOff = 190;

// Calls draw(v) for the integers v from -⌊max⌋ to ⌊max⌋ of a view `max`
// wide on each side over `pixels` pixels. Where they lie a pixel or less
// apart every pixel holds one, so one line per pixel sets the same pixels
// and a huge view costs no more than a pixel-wide grid.
template <typename Draw>
void GridLines(double max, int pixels, Draw draw) {
  if (!(max > 0) || !std::isfinite(max) || pixels <= 0) return;
  const double units_per_pixel = 2 * max / pixels;
  if (units_per_pixel < 1) {
    const double last = std::trunc(max);
    for (double v = -last; v <= last; ++v) draw(v);
    return;
  }
  for (int p = 0; p < pixels; ++p) draw(-max + (p + 0.5) * units_per_pixel);
}

}  // namespace

void SetScreen(ViewState& view, WorldCanvas& canvas) {
  view.MaxOfX = view.dp * (canvas.WidthPixels() - 1) / 2;
  view.MaxOfY = view.dp * (canvas.HeightPixels() - 1) / 2;
  canvas.SetUserScale(-view.MaxOfX, view.MaxOfY, 2 * view.MaxOfX, -2 * view.MaxOfY);
}

void axis(WorldCanvas& canvas, const ViewState& view) {
  const LineStyle saved = canvas.Style();
  const std::uint8_t g = view.AxisSW != 0 ? kGridGreyOn : kGridGreyOff;
  const Rgb grey{g, g, g};
  const double mx = view.MaxOfX;
  const double my = view.MaxOfY;
  canvas.SetStyle(LineStyle::kDotted);
  GridLines(mx, canvas.WidthPixels(), [&](double x) { canvas.Line(x, -my, x, my, grey); });
  GridLines(my, canvas.HeightPixels(), [&](double y) { canvas.Line(-mx, y, mx, y, grey); });
  canvas.SetStyle(LineStyle::kSolid);
  canvas.Line(0, -my, 0, my, grey);
  canvas.Line(-mx, 0, mx, 0, grey);
  canvas.SetStyle(saved);
}

}  // namespace zuzever
