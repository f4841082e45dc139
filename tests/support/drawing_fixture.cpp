/*
 * Reads pixels back from an ImageCanvas. PixelAt turns a Qt pixel into Rgb and leaves out alpha.
 * Select scans the canvas, and the three public functions keep the pixels that match or differ
 * from one colour.
 */
#include "support/drawing_fixture.h"

namespace zuzever::testing_view {

Rgb PixelAt(const ImageCanvas& canvas, int x, int y) {
  const QRgb p = canvas.Image().pixel(x, y);
  return Rgb{static_cast<std::uint8_t>(qRed(p)), static_cast<std::uint8_t>(qGreen(p)),
             static_cast<std::uint8_t>(qBlue(p))};
}

namespace {
// Row by row with y outer, so positions come out in reading order.
template <typename Keep>
std::vector<PixelPos> Select(const ImageCanvas& canvas, Keep keep) {
  std::vector<PixelPos> found;
  for (int y = 0; y < canvas.Height(); ++y) {
    for (int x = 0; x < canvas.Width(); ++x) {
      if (keep(PixelAt(canvas, x, y))) found.emplace_back(x, y);
    }
  }
  return found;
}
}  // namespace

std::vector<PixelPos> PixelsOtherThan(const ImageCanvas& canvas, Rgb colour) {
  return Select(canvas, [&](Rgb c) { return !(c == colour); });
}

std::vector<PixelPos> PixelsOf(const ImageCanvas& canvas, Rgb colour) {
  return Select(canvas, [&](Rgb c) { return c == colour; });
}

// True only when every pixel equals kBackground.
bool OnlyBackground(const ImageCanvas& canvas) {
  return PixelsOtherThan(canvas, kBackground).empty();
}

}  // namespace zuzever::testing_view
