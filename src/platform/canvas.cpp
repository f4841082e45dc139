/*
 * Fills a disc as one horizontal one-pixel span per row, around the centre rounded down to a whole
 * pixel.
 */
#include "platform/canvas.h"

#include <cmath>

namespace zuzever {

void Canvas::DrawDisc(double cx, double cy, int radius, Rgb colour) {
  const double px = std::floor(cx);
  const double py = std::floor(cy);
  // With radius 2, row 2 spans floor(sqrt(6.25 - 4)) = 1 pixel each side.
  const double reach = radius + 0.5;
  for (int row = -radius; row <= radius; ++row) {
    const double half = std::floor(std::sqrt(reach * reach - row * row));
    DrawRect(px - half, py + row, px + half, py + row, colour, 1, true);
  }
}

}  // namespace zuzever
