#include <algorithm>
#include <cmath>
#include <cstdint>
#include <limits>

#include "raster/ellipse_sweep.h"
#include "raster/pixel_raster.h"
#include "raster/pixel_steps.h"
#include "raster/shape_bounds.h"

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

// Where StampAt leaves a position out; far enough from any pixel for sums
// with a pen.
constexpr int kLeftOut = std::numeric_limits<int>::min() / 2;

using Doubles = double __attribute__((vector_size(16)));
using Longs = std::int64_t __attribute__((vector_size(16)));
using IntPair = std::int32_t __attribute__((vector_size(8)));

// The pixels of two positions between low and high as StampAt takes them,
// kLeftOut for others; side by side, without a call to floor.
// Worked out in doubles up to the last step: the selects stay in vector
// registers.
inline IntPair PixelsWithin(Doubles v, double low, double high) {
  const Longs within = (v >= low) & (v < high);
  const Doubles safe = within ? v : 0;
  const Doubles whole = __builtin_convertvector(__builtin_convertvector(safe, IntPair), Doubles);
  const Doubles floor = whole > safe ? whole - 1 : whole;
  return __builtin_convertvector(within ? floor : kLeftOut, IntPair);
}

// What StampAt sets at the positions of a sweep of columns (or rows) first
// to last, `other` being the centre across it: the pixels of a block are
// worked out first, the squares stamped after. A side is tested against
// the canvas only when kCheckNear or kCheckFar says it may leave it, and
// columns (rows) off the canvas or at its edge only when kCheckAlong. The
// target is a copy: stores of 8-bit pixels could otherwise change it, for
// all the compiler knows, and it would be read again after each.
template <bool kColumns, bool kCheckNear, bool kCheckFar, bool kCheckAlong, typename Pixel>
void StampSweep(const PixelTarget<Pixel> t, const EllipseSweeps<double>& e, int first, int last,
                const Pixel colour, const int pen) {
  const int along_size = kColumns ? t.width : t.height;
  const int across_size = kColumns ? t.height : t.width;
  const double other = kColumns ? e.cy : e.cx;
  const double low = -pen;
  const double high = across_size + pen;
  const int lo = -(pen - 1) / 2;
  auto stamp = [=](int along, int across, bool check, bool along_inside) [[gnu::always_inline]] {
    const int x = kColumns ? along : across;
    const int y = kColumns ? across : along;
    if (!check || (along_inside && static_cast<unsigned>(across + lo) <=
                                       static_cast<unsigned>(across_size - pen))) {
      StampInside(t, x, y, colour, pen);
    } else if (across != kLeftOut) {
      Stamp(t, x, y, colour, pen);
    }
  };
  SweepBlocks(first, last, kColumns ? e.cx_less_half : e.cy_less_half, kColumns ? e.rx : e.ry,
              kColumns ? e.y_per_x : e.x_per_y,
              [&](int block, const double* offsets, int count) {
                IntPair near[kSweepBlock / 2];
                IntPair far[kSweepBlock / 2];
                for (int g = 0; g < kSweepBlock / 2; ++g) {
                  const Doubles offset = {offsets[2 * g], offsets[2 * g + 1]};
                  near[g] = PixelsWithin(other - offset, low, high);
                  far[g] = PixelsWithin(other + offset, low, high);
                }
                for (int k = 0; k < count; ++k) {
                  const int along = block + k;
                  const bool along_inside = along + lo >= 0 && along + pen + lo <= along_size;
                  if (kCheckAlong && (along < -pen || along >= along_size + pen)) continue;
                  stamp(along, near[k / 2][k % 2], kCheckNear || kCheckAlong, along_inside);
                  stamp(along, far[k / 2][k % 2], kCheckFar || kCheckAlong, along_inside);
                }
              });
}

template <bool kColumns, bool kCheckNear, typename Pixel>
void StampSweep(const PixelTarget<Pixel>& t, const EllipseSweeps<double>& e, int first, int last,
                bool check_far, Pixel colour, int pen) {
  if (check_far) {
    StampSweep<kColumns, kCheckNear, true, false>(t, e, first, last, colour, pen);
  } else {
    StampSweep<kColumns, kCheckNear, false, false>(t, e, first, last, colour, pen);
  }
}

// Only the columns (rows) at the canvas edges and beyond are tested, and a
// side across the sweep only if it may leave the canvas.
template <bool kColumns, typename Pixel>
void StampSweep(const PixelTarget<Pixel>& t, const EllipseSweeps<double>& e, Pixel colour,
                int pen) {
  const int along_size = kColumns ? t.width : t.height;
  const int across_size = kColumns ? t.height : t.width;
  const double reach = pen;
  const int first = SweepIndexInReach(kColumns ? e.first_column : e.first_row, along_size, reach);
  const int last = SweepIndexInReach(kColumns ? e.last_column : e.last_row, along_size, reach);
  const int lo = -(pen - 1) / 2;
  const int inner_first = std::max(first, -lo);
  const int inner_last = std::min(last, along_size - pen - lo);
  if (inner_first > inner_last) {
    StampSweep<kColumns, true, true, true>(t, e, first, last, colour, pen);
    return;
  }
  StampSweep<kColumns, true, true, true>(t, e, first, inner_first - 1, colour, pen);
  StampSweep<kColumns, true, true, true>(t, e, inner_last + 1, last, colour, pen);
  // Across the sweep each side stays between the centre line and the
  // radius, give or take rounding: with a pen's width and a pixel to
  // spare it cannot leave the canvas.
  const double other = kColumns ? e.cy : e.cx;
  const double radius = kColumns ? e.ry : e.rx;
  auto inside = [&](double from, double to) { return from >= pen && to < across_size - pen; };
  const bool check_far = !inside(other, other + radius);
  if (!inside(other - radius, other)) {
    StampSweep<kColumns, true>(t, e, inner_first, inner_last, check_far, colour, pen);
  } else {
    StampSweep<kColumns, false>(t, e, inner_first, inner_last, check_far, colour, pen);
  }
}

// The double sweep, a pen square at each position, for pens wider than 1.
template <typename Pixel>
void WideEllipse(const PixelTarget<Pixel>& t, double cx, double cy, double rx, double ry,
                 Pixel colour, int pen) {
  const EllipseSweeps<double> e(cx, cy, rx, ry);
  StampSweep<true>(t, e, colour, pen);
  StampSweep<false>(t, e, colour, pen);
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
