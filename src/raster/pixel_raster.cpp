#include "raster/pixel_raster.h"

#include <algorithm>
#include <cstdlib>
#include <utility>

#include "raster/line_runs.h"
#include "raster/pixel_steps.h"
#include "raster/shape_bounds.h"

namespace zuzever {

using namespace raster;

namespace {

int FloorDiv(int a, int b) { return a >= 0 ? a / b : -((-a + b - 1) / b); }

bool DotOn(int major, int pen) {
  const int cell = FloorDiv(major, pen);
  return cell - FloorDiv(cell, kDotPeriod) * kDotPeriod == 0;
}

// What Walk and Stamp set for a solid line of a pen wider than 1. The
// squares along a steep line's run in one column make a rectangle a pen
// wide. A flat line's are set a canvas row at a time: those that reach a
// row come from the runs in the rows next to it and cover one span, from
// the first of those runs to the last. Everything is local: stores of
// 8-bit pixels would otherwise make the compiler read it all again after
// each.
template <typename Pixel>
void FillWideLine(const PixelTarget<Pixel> t, const WalkEnds w, const Pixel colour,
                  const int pen) {
  const int lo = -(pen - 1) / 2;
  const int hi = pen / 2;
  int x = w.x0;
  if (!w.flat) {
    const int sx = w.x1 >= w.x0 ? 1 : -1;
    int y = w.y0;
    WalkRuns(w.dy, w.dx, [&](int length) {
      FillBox(t, x + lo, y + lo, x + hi, y + length - 1 + hi, colour);
      x += sx;
      y += length;
    });
    return;
  }
  // Runs follow each other a row `step` apart; the starts of the last pen
  // of them are kept.
  const int step = w.y1 >= w.y0 ? 1 : -1;
  const int first_row = w.y0 + (step > 0 ? lo : hi);
  constexpr int kKept = 64;
  constexpr int kKeptMask = kKept - 1;
  static_assert(kKept >= kLargestPen && (kKept & kKeptMask) == 0);
  int starts[kKept];
  int count = 0;
  // The canvas row reached from runs k - pen + 1 to the one ending at `end`.
  auto fill_reached = [&](int k, int end) __attribute__((always_inline)) {
    FillSpan(t, first_row + step * k, starts[std::max(0, k - pen + 1) & kKeptMask] + lo,
             end + hi, colour);
  };
  WalkRuns(w.dx, w.dy, [&](int length) __attribute__((always_inline)) {
    starts[count & kKeptMask] = x;
    x += length;
    fill_reached(count++, x - 1);
  });
  // The rows beyond the last run that its squares reach.
  for (int k = count; k < count + pen - 1; ++k) fill_reached(k, x - 1);
}

}  // namespace

template <typename Pixel>
void RasterPixel(const PixelTarget<Pixel>& target, double x, double y, Pixel colour, int pen) {
  if (!Drawable(target) || !AllFinite({x, y})) return;
  StampAt(target, x, y, colour, ClampPen(pen));
}

template <typename Pixel>
void RasterLine(const PixelTarget<Pixel>& target, double x1, double y1, double x2, double y2,
                Pixel colour, int pen, bool dotted) {
  if (!Drawable(target) || !AllFinite({x1, y1, x2, y2})) return;
  pen = ClampPen(pen);
  if (pen == 1) {
    // Clipped to the pixels themselves, every step lands inside.
    if (!ClipSegment(x1, y1, x2, y2, LineBox(target.width, target.height, pen))) return;
    Pixel* bits = target.bits;
    const std::ptrdiff_t stride = target.stride;
    const int ix1 = FloorInt(x1);
    const int iy1 = FloorInt(y1);
    const int ix2 = FloorInt(x2);
    const int iy2 = FloorInt(y2);
    if (dotted) {
      Walk(ix1, iy1, ix2, iy2, [=](int x, int y, int major) {
        if (major % kDotPeriod == 0) bits[y * stride + x] = colour;
      });
    } else {
      FillThinLine(target, OrderedEnds(ix1, iy1, ix2, iy2), colour);
    }
    return;
  }
  if (!ClipSegment(x1, y1, x2, y2, LineBox(target.width, target.height, pen))) return;
  if (!dotted) {
    FillWideLine(target, OrderedEnds(FloorInt(x1), FloorInt(y1), FloorInt(x2), FloorInt(y2)),
                 colour, pen);
    return;
  }
  Walk(FloorInt(x1), FloorInt(y1), FloorInt(x2), FloorInt(y2),
       [&](int x, int y, int major) __attribute__((always_inline)) {
         if (DotOn(major, pen)) Stamp(target, x, y, colour, pen);
       });
}

template <typename Pixel>
void RasterRect(const PixelTarget<Pixel>& target, double x1, double y1, double x2, double y2,
                Pixel colour, int pen, bool filled) {
  if (!Drawable(target) || !AllFinite({x1, y1, x2, y2})) return;
  pen = ClampPen(pen);
  if (x1 > x2) std::swap(x1, x2);
  if (y1 > y2) std::swap(y1, y2);
  const double reach = pen + 1;
  if (x2 < -reach || y2 < -reach || x1 > target.width + reach || y1 > target.height + reach) return;
  // Edges beyond the reach are moved to it: still unseen, and loops stay short.
  auto clamp_x = [&](double v) { return FloorInt(std::clamp(v, -reach, target.width + reach)); };
  auto clamp_y = [&](double v) { return FloorInt(std::clamp(v, -reach, target.height + reach)); };
  const int left = clamp_x(x1);
  const int right = clamp_x(x2);
  const int top = clamp_y(y1);
  const int bottom = clamp_y(y2);
  if (filled) {
    for (int y = std::max(top, 0); y <= std::min(bottom, target.height - 1); ++y) {
      for (int x = std::max(left, 0); x <= std::min(right, target.width - 1); ++x) {
        target.bits[y * target.stride + x] = colour;
      }
    }
  }
  for (int x = left; x <= right; ++x) {
    Stamp(target, x, top, colour, pen);
    Stamp(target, x, bottom, colour, pen);
  }
  for (int y = top; y <= bottom; ++y) {
    Stamp(target, left, y, colour, pen);
    Stamp(target, right, y, colour, pen);
  }
}

template <typename Pixel>
void RasterMask(const PixelTarget<Pixel>& target, double x, double y, const PixelMask& mask,
                Pixel colour) {
  if (!Drawable(target) || !AllFinite({x, y})) return;
  if (x < -kTextReach || y < -kTextReach || x >= target.width || y >= target.height) return;
  const int left = FloorInt(x);
  const int top = FloorInt(y);
  for (const PixelMask::Run& run : mask.runs) {
    const int row = top + run.y;
    if (row < 0 || row >= target.height) continue;
    const int from = std::max(left + run.x, 0);
    const int to = std::min(left + run.x + run.length, target.width);
    Pixel* line = target.bits + row * target.stride;
    for (int col = from; col < to; ++col) line[col] = colour;
  }
}

#define ZUZEVER_RASTER_FOR(Pixel)                                                                 \
  template void RasterPixel(const PixelTarget<Pixel>&, double, double, Pixel, int);               \
  template void RasterLine(const PixelTarget<Pixel>&, double, double, double, double, Pixel, int, \
                           bool);                                                                 \
  template void RasterRect(const PixelTarget<Pixel>&, double, double, double, double, Pixel, int, \
                           bool);                                                                 \
  template void RasterMask(const PixelTarget<Pixel>&, double, double, const PixelMask&, Pixel);
ZUZEVER_RASTER_FOR(std::uint8_t)
ZUZEVER_RASTER_FOR(std::uint32_t)
#undef ZUZEVER_RASTER_FOR

}  // namespace zuzever
