/*
 * Cuts line segments to a box, and picks that box for a canvas: thin lines at the pixels
 * themselves, wide ones a pen's width further out.
 */
#include "raster/shape_bounds.h"

#include <algorithm>
#include <cmath>

namespace zuzever {

namespace {

// One bit for each side a point lies beyond. A point left of and above the box gets kLeft | kTop =
// 5; a point inside gets 0.
enum Outside { kLeft = 1, kRight = 2, kTop = 4, kBottom = 8 };

int OutsideCode(const Box& box, double x, double y) {
  return (x < box.xmin ? kLeft : 0) | (x > box.xmax ? kRight : 0) | (y < box.ymin ? kTop : 0) |
         (y > box.ymax ? kBottom : 0);
}

}  // namespace

bool ClipSegment(double& x1, double& y1, double& x2, double& y2, const Box& box) {
  constexpr int kMaxCuts = 8;  // two per end suffice; rounding may ask one more
  int c1 = OutsideCode(box, x1, y1);
  int c2 = OutsideCode(box, x2, y2);
  for (int cut = 0; cut < kMaxCuts && (c1 | c2) != 0; ++cut) {
    // Both ends lie beyond the same side, so the whole segment does and nothing of it is inside.
    if ((c1 & c2) != 0) return false;
    const int out = c1 != 0 ? c1 : c2;
    double x;
    double y;
    // This division is never by zero: ends with equal y would share the top or bottom bit and
    // would have returned above.
    if ((out & (kTop | kBottom)) != 0) {
      y = (out & kTop) != 0 ? box.ymin : box.ymax;
      x = x1 + (x2 - x1) * ((y - y1) / (y2 - y1));
    } else {
      x = (out & kLeft) != 0 ? box.xmin : box.xmax;
      y = y1 + (y2 - y1) * ((x - x1) / (x2 - x1));
    }
    // A cut whose arithmetic overflows to a non-number gives up instead of placing an end.
    if (!std::isfinite(x) || !std::isfinite(y)) return false;
    if (out == c1) {
      x1 = x;
      y1 = y;
      c1 = OutsideCode(box, x1, y1);
    } else {
      x2 = x;
      y2 = y;
      c2 = OutsideCode(box, x2, y2);
    }
  }
  // Clamping puts ends that rounding left a hair outside onto the box. It does the same for ends
  // still outside when kMaxCuts runs out.
  x1 = std::clamp(x1, box.xmin, box.xmax);
  y1 = std::clamp(y1, box.ymin, box.ymax);
  x2 = std::clamp(x2, box.xmin, box.xmax);
  y2 = std::clamp(y2, box.ymin, box.ymax);
  return true;
}

Box LineBox(int width, int height, int pen) {
  // Width 100 with pen 4 gives x from -4 to 104, where a square of the pen can still reach the
  // canvas.
  if (pen > 1) return Box{-1.0 * pen, -1.0 * pen, 1.0 * width + pen, 1.0 * height + pen};
  // For width 100, xmax is the largest double below 100, so a cut end's floor is at most 99.
  return Box{0, 0, std::nextafter(static_cast<double>(width), 0.0),
             std::nextafter(static_cast<double>(height), 0.0)};
}

}  // namespace zuzever
