#pragma once
// Where the outline of an ellipse lies: the columns and rows it is swept
// along and how far from its centre line it crosses each.
#include <algorithm>
#include <cmath>

#include "raster/pixel_raster.h"
#include "raster/pixel_steps.h"
#include "raster/sweep_chunk.h"

namespace zuzever::raster {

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

// Calls offset(k, its offset) for k from first to last.
template <typename Offset>
void SweepOffsets(int first, int last, double centre_less_half, double r, double scale,
                  Offset offset) {
  ForEachSweepChunk(first, last, centre_less_half, r, scale, 0,
                    [&](int start, const SweepChunk& chunk, int count) {
                      for (int k = 0; k < count; ++k) offset(start + k, chunk.offsets[k]);
                    });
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
inline int SweepIndexInReach(double index, int size, double reach) {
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

}  // namespace zuzever::raster
