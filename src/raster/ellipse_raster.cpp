#include <algorithm>
#include <cmath>
#include <cstdint>

#include "raster/pixel_raster.h"
#include "raster/pixel_steps.h"
#include "raster/shape_bounds.h"

namespace zuzever {

using namespace raster;

namespace {

constexpr int kSweepBlock = 16;

// How far from its centre line an outline of radius r, scaled, crosses the
// middle of a pixel column or row that lies u from the centre.
template <typename Real>
Real OffsetAt(Real u, Real r, Real scale) {
  return scale * std::sqrt(std::max(Real(0), (r - u) * (r + u)));
}

// Where the outline of an ellipse is swept: columns sweep the flat parts
// (slope up to 1), rows the steep parts; they meet where the slope is 1.
// Offsets and the positions they give are worked out in Real.
template <typename Real>
struct EllipseSweeps {
  EllipseSweeps(double cx, double cy, double rx, double ry)
      : cx(cx),
        cy(cy),
        rx(rx),
        ry(ry),
        y_per_x(ry / rx),
        x_per_y(rx / ry),
        cx_less_half(cx - 0.5),
        cy_less_half(cy - 0.5) {
    // Radii are at most 1e12 here: their squares are far from overflowing.
    const double norm = std::sqrt(rx * rx + ry * ry);
    const double half_x = rx * rx / norm;
    const double half_y = ry * ry / norm;
    first_column = std::ceil(cx - half_x - 0.5);
    last_column = std::floor(cx + half_x - 0.5);
    first_row = std::ceil(cy - half_y - 0.5);
    last_row = std::floor(cy + half_y - 0.5);
  }
  Real DyAtColumn(double i) const { return OffsetAt(Real(i) - cx_less_half, rx, y_per_x); }
  Real DxAtRow(double j) const { return OffsetAt(Real(j) - cy_less_half, ry, x_per_y); }

  Real cx, cy, rx, ry;
  Real y_per_x, x_per_y;
  // From these to a column or row index is how far its middle lies from
  // the centre.
  Real cx_less_half, cy_less_half;
  double first_column, last_column, first_row, last_row;
};

// Calls offset(k, its offset) for k from first to last. The roots are taken
// a fixed block at a time, so that the compiler takes several side by side.
template <typename Offset>
void SweepOffsets(int first, int last, double centre_less_half, double r, double scale,
                  Offset offset) {
  double offsets[kSweepBlock];
  for (int block = first; block <= last; block += kSweepBlock) {
    for (int k = 0; k < kSweepBlock; ++k) {
      offsets[k] = OffsetAt(block + k - centre_less_half, r, scale);
    }
    const int count = std::min(kSweepBlock, last - block + 1);
    for (int k = 0; k < count; ++k) offset(block + k, offsets[k]);
  }
}

// Where the two sweeps meet their end pixels can stand two pixels apart,
// so each pair is joined by plot(x, y) to keep the outline closed.
template <typename Real, typename Pixel, typename Plot>
void JoinSweeps(const PixelTarget<Pixel>& target, const EllipseSweeps<Real>& e, double reach,
                Plot plot) {
  if (e.first_column > e.last_column) return;
  auto join = [&](double x1, double y1, double x2, double y2) {
    JoinPixels(target, x1, y1, x2, y2, reach, plot);
  };
  const Real left_dy = e.DyAtColumn(e.first_column);
  const Real right_dy = e.DyAtColumn(e.last_column);
  if (e.first_row > e.last_row) {
    // So flat that no row is swept: the end columns join top and bottom.
    join(e.first_column, e.cy - left_dy, e.first_column, e.cy + left_dy);
    join(e.last_column, e.cy - right_dy, e.last_column, e.cy + right_dy);
    return;
  }
  const Real top_dx = e.DxAtRow(e.first_row);
  const Real bottom_dx = e.DxAtRow(e.last_row);
  join(e.first_column, e.cy - left_dy, e.cx - top_dx, e.first_row);
  join(e.last_column, e.cy - right_dy, e.cx + top_dx, e.first_row);
  join(e.first_column, e.cy + left_dy, e.cx - bottom_dx, e.last_row);
  join(e.last_column, e.cy + right_dy, e.cx + bottom_dx, e.last_row);
}

// A sweep's first or last index, clamped to `reach` beyond 0 .. size - 1.
int SweepIndexInReach(double index, int size, double reach) {
  return FloorInt(std::clamp(index, -reach - 1, size + reach));
}

// Calls plot(x, y) for the outline's pixels within `reach` of the canvas.
template <typename Pixel, typename Plot>
void SweepEllipse(const PixelTarget<Pixel>& target, double cx, double cy, double rx, double ry,
                  double reach, Plot plot) {
  const EllipseSweeps<double> e(cx, cy, rx, ry);
  SweepOffsets(SweepIndexInReach(e.first_column, target.width, reach),
               SweepIndexInReach(e.last_column, target.width, reach), e.cx_less_half, rx, e.y_per_x,
               [&](int i, double dy) {
                 plot(i, cy - dy);
                 plot(i, cy + dy);
               });
  SweepOffsets(SweepIndexInReach(e.first_row, target.height, reach),
               SweepIndexInReach(e.last_row, target.height, reach), e.cy_less_half, ry, e.x_per_y,
               [&](int j, double dx) {
                 plot(cx - dx, j);
                 plot(cx + dx, j);
               });
  JoinSweeps(target, e, reach, plot);
}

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
  SweepEllipse(target, cx, cy, rx, ry, reach,
               [&](double x, double y) [[gnu::always_inline]] { StampAt(target, x, y, colour, pen); });
}

template void RasterEllipse(const PixelTarget<std::uint8_t>&, double, double, double, double,
                            std::uint8_t, int);
template void RasterEllipse(const PixelTarget<std::uint32_t>&, double, double, double, double,
                            std::uint32_t, int);

}  // namespace zuzever
