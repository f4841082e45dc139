#include <algorithm>
#include <cmath>
#include <cstdint>

#include "raster/ellipse_sweep.h"
#include "raster/pixel_raster.h"
#include "raster/pixel_steps.h"
#include "raster/shape_bounds.h"
#include "raster/sweep_chunk.h"

namespace zuzever {

using namespace raster;

namespace {

// Thin outlines of the sizes a figure shows are swept in float, four
// pixels side by side. Within these limits float is off by less than a
// thousandth of a pixel: it moves only a pixel that lies that close to its
// edge and never opens the outline. Positions within the pixels are whole
// numbers, which float holds exactly below kFloatWhole.
constexpr double kFloatRadius = 1024;
constexpr double kFloatCentre = 8192;
constexpr double kFloatWhole = 1 << 24;

using Floats = float __attribute__((vector_size(16)));
using Ints = std::int32_t __attribute__((vector_size(16)));
constexpr int kLanes = 4;

template <typename Pixel>
bool SweptInFloat(const PixelTarget<Pixel>& t, double cx, double cy, double rx, double ry) {
  return rx >= 1 && ry >= 1 && std::max(rx, ry) <= kFloatRadius &&
         std::max(std::abs(cx), std::abs(cy)) <= kFloatCentre &&
         static_cast<double>(t.stride) * (t.height + kSweepBlock) < kFloatWhole;
}

// The positions of the pixels at `across` (across the sweep) and `along`
// pixels along it from the block's first; -1 for one off the canvas when
// kChecked.
template <bool kColumns, bool kChecked>
Ints SweepPositions(Floats across, Floats along, float stride, float size) {
  Floats pixel = across;
  if constexpr (kChecked) pixel = across < 0 ? 0 : across < size ? across : size - 1;
  // Not negative, so the conversion is the floor.
  pixel = __builtin_convertvector(__builtin_convertvector(pixel, Ints), Floats);
  const Ints positions =
      __builtin_convertvector(kColumns ? pixel * stride + along : pixel + along * stride, Ints);
  if constexpr (kChecked) return ((across >= 0) & (across < size)) ? positions : -1;
  return positions;
}

// Sets the pixels at the centre line minus (near) and plus (far) the
// outline's offset, for the columns or rows first to last, all on the
// canvas; only the sides that can leave the canvas are tested. The
// positions are worked out a block at a time, the stores follow.
template <bool kColumns, bool kCheckNear, bool kCheckFar, typename Pixel>
void SetSweep(const PixelTarget<Pixel>& t, const EllipseSweeps<float>& e, int first, int last,
              Pixel colour) {
  const float centre_less_half = kColumns ? e.cx_less_half : e.cy_less_half;
  const float r = kColumns ? e.rx : e.ry;
  const float scale = kColumns ? e.y_per_x : e.x_per_y;
  const float other = kColumns ? e.cy : e.cx;
  const auto stride = static_cast<float>(t.stride);
  const auto size = static_cast<float>(kColumns ? t.height : t.width);
  constexpr Ints kLaneSteps = {0, 1, 2, 3};
  for (int block = first; block <= last; block += kSweepBlock) {
    Ints near[kSweepBlock / kLanes];
    Ints far[kSweepBlock / kLanes];
    for (int g = 0; g < kSweepBlock / kLanes; ++g) {
      const Ints steps = kLaneSteps + g * kLanes;
      const Floats u = __builtin_convertvector(steps + block, Floats) - centre_less_half;
      Floats q = (r - u) * (r + u);
      q = q > 0 ? q : 0;
      Floats offset;
      for (int lane = 0; lane < kLanes; ++lane) offset[lane] = std::sqrt(q[lane]);
      offset *= scale;
      const Floats along = __builtin_convertvector(steps, Floats);
      near[g] = SweepPositions<kColumns, kCheckNear>(other - offset, along, stride, size);
      far[g] = SweepPositions<kColumns, kCheckFar>(other + offset, along, stride, size);
    }
    Pixel* const at = t.bits + (kColumns ? block : block * t.stride);
    const int count = std::min(kSweepBlock, last - block + 1);
    for (int k = 0; k < count; ++k) {
      const std::int32_t n = near[k / kLanes][k % kLanes];
      const std::int32_t f = far[k / kLanes][k % kLanes];
      if (!kCheckNear || n >= 0) at[n] = colour;
      if (!kCheckFar || f >= 0) at[f] = colour;
    }
  }
}

template <bool kColumns, bool kCheckNear, typename Pixel>
void SetSweep(const PixelTarget<Pixel>& t, const EllipseSweeps<float>& e, int first, int last,
              bool check_far, Pixel colour) {
  if (check_far) {
    SetSweep<kColumns, kCheckNear, true>(t, e, first, last, colour);
  } else {
    SetSweep<kColumns, kCheckNear, false>(t, e, first, last, colour);
  }
}

template <bool kColumns, typename Pixel>
void SetSweep(const PixelTarget<Pixel>& t, const EllipseSweeps<float>& e, Pixel colour) {
  const int size = kColumns ? t.width : t.height;
  const int first =
      std::max(SweepIndexInReach(kColumns ? e.first_column : e.first_row, size, 0), 0);
  const int last =
      std::min(SweepIndexInReach(kColumns ? e.last_column : e.last_row, size, 0), size - 1);
  // Across the sweep the near side stays between the centre line and its
  // radius before it, the far side between the centre line and its radius
  // after it: a side that lies inside the canvas with a pixel to spare
  // needs no test.
  const double other = kColumns ? e.cy : e.cx;
  const double radius = kColumns ? e.ry : e.rx;
  const int across = kColumns ? t.height : t.width;
  auto inside = [&](double from, double to) { return from >= 1 && to < across - 1; };
  const bool check_far = !inside(other, other + radius);
  if (!inside(other - radius, other)) {
    SetSweep<kColumns, true>(t, e, first, last, check_far, colour);
  } else {
    SetSweep<kColumns, false>(t, e, first, last, check_far, colour);
  }
}

// An outline of pen 1, its pixels set directly; in double where it lies
// beyond the limits of float.
template <typename Pixel>
void ThinEllipse(const PixelTarget<Pixel>& t, double cx, double cy, double rx, double ry,
                 Pixel colour) {
  auto plot = [&](double x, double y) {
    // Not negative here, so the conversion is the floor.
    if (x >= 0 && x < t.width && y >= 0 && y < t.height) {
      t.bits[static_cast<std::ptrdiff_t>(y) * t.stride + static_cast<std::ptrdiff_t>(x)] = colour;
    }
  };
  if (!SweptInFloat(t, cx, cy, rx, ry)) {
    SweepEllipse(t, cx, cy, rx, ry, 0, plot);
    return;
  }
  const EllipseSweeps<float> e(cx, cy, rx, ry);
  SetSweep<true>(t, e, colour);
  SetSweep<false>(t, e, colour);
  JoinSweeps(t, e, 0, plot);
}

// What StampAt sets at the positions of a sweep of columns (or rows) first
// to last. A square whose pixel, truncated, leaves it whole on the canvas
// is set at once, a pixel of 0 excepted, which may stand for a floor of
// -1; StampAt takes every other position as it is.
template <bool kColumns, int kPen, typename Pixel>
void StampSweep(const PixelTarget<Pixel> t, const EllipseSweeps<double>& e, int first, int last,
                const Pixel colour, const int pen) {
  const double centre = kColumns ? e.cy : e.cx;
  const double centre_less_half = kColumns ? e.cx_less_half : e.cy_less_half;
  const double r = kColumns ? e.rx : e.ry;
  const double scale = kColumns ? e.y_per_x : e.x_per_y;
  const int lo = -(pen - 1) / 2;
  const int from = std::max(1, -lo);
  // Negative on a canvas narrower than a square: nothing is set at once.
  const int x_span = t.width - pen - lo - from;
  const int y_span = t.height - pen - lo - from;
  const bool any_inside = x_span >= 0 && y_span >= 0;
  const std::ptrdiff_t stride = t.stride;
  Pixel* const origin = t.bits + lo * stride + lo;
  const PenSquare<kPen, Pixel> square(colour, pen);
  auto stamp = [&](int along, int across, double position) __attribute__((always_inline)) {
    const int x = kColumns ? along : across;
    const int y = kColumns ? across : along;
    if (any_inside && static_cast<unsigned>(x - from) <= static_cast<unsigned>(x_span) &&
        static_cast<unsigned>(y - from) <= static_cast<unsigned>(y_span)) {
      square.Set(origin + y * stride + x, stride);
    } else if constexpr (kColumns) {
      StampAt(t, static_cast<double>(along), position, colour, pen);
    } else {
      StampAt(t, position, static_cast<double>(along), colour, pen);
    }
  };
  ForEachSweepChunk(first, last, centre_less_half, r, scale, centre,
                    [&](int start, const SweepChunk& chunk, int count) {
                      for (int k = 0; k < count; ++k) {
                        stamp(start + k, chunk.near[k], centre - chunk.offsets[k]);
                        stamp(start + k, chunk.far[k], centre + chunk.offsets[k]);
                      }
                    });
}

// The columns and the rows within a pen's reach of the canvas.
template <int kPen, typename Pixel>
void StampSweeps(const PixelTarget<Pixel>& t, const EllipseSweeps<double>& e, Pixel colour,
                 int pen) {
  StampSweep<true, kPen>(t, e, SweepIndexInReach(e.first_column, t.width, pen),
                         SweepIndexInReach(e.last_column, t.width, pen), colour, pen);
  StampSweep<false, kPen>(t, e, SweepIndexInReach(e.first_row, t.height, pen),
                          SweepIndexInReach(e.last_row, t.height, pen), colour, pen);
}

// The double sweep, a pen square at each position, for pens wider than 1.
template <typename Pixel>
void WideEllipse(const PixelTarget<Pixel>& t, double cx, double cy, double rx, double ry,
                 Pixel colour, int pen) {
  const EllipseSweeps<double> e(cx, cy, rx, ry);
  if (pen == 2) {
    StampSweeps<2>(t, e, colour, pen);
  } else {
    StampSweeps<0>(t, e, colour, pen);
  }
  JoinSweeps(t, e, pen, [&](double x, double y) { StampAt(t, x, y, colour, pen); });
}

}  // namespace

template <typename Pixel>
void RasterEllipse(const PixelTarget<Pixel>& target, double cx, double cy, double rx, double ry,
                   Pixel colour, int pen) {
  if (!Drawable(target) || !AllFinite({cx, cy, rx, ry}) || rx < 0 || ry < 0) return;
  pen = ClampPen(pen);
  const double reach = pen;
  if (cx + rx < -reach || cy + ry < -reach || cx - rx >= target.width + reach ||
      cy - ry >= target.height + reach) {
    return;
  }
  // Beyond this no outline pixel could be placed right.
  if (std::max({std::abs(cx), std::abs(cy), rx, ry}) > kLargestEllipse) return;
  if (rx < 1 && ry < 1) {
    StampAt(target, cx, cy, colour, pen);
    return;
  }
  if (pen == 1) {
    ThinEllipse(target, cx, cy, rx, ry, colour);
    return;
  }
  WideEllipse(target, cx, cy, rx, ry, colour, pen);
}

template void RasterEllipse(const PixelTarget<std::uint8_t>&, double, double, double, double,
                            std::uint8_t, int);
template void RasterEllipse(const PixelTarget<std::uint32_t>&, double, double, double, double,
                            std::uint32_t, int);

}  // namespace zuzever
