#include "platform/qt/pixel_raster.h"

#include <algorithm>
#include <cmath>
#include <cstdlib>
#include <cstring>
#include <initializer_list>
#include <utility>

#include "platform/qt/shape_bounds.h"

namespace zuzever {

namespace {

bool Drawable(const PixelTarget& t) { return t.bits != nullptr && t.width > 0 && t.height > 0; }

bool AllFinite(std::initializer_list<double> values) {
  return std::all_of(values.begin(), values.end(), [](double v) { return std::isfinite(v); });
}

int ClampPen(int pen) { return std::clamp(pen, 1, kLargestPen); }

int FloorDiv(int a, int b) { return a >= 0 ? a / b : -((-a + b - 1) / b); }

bool DotOn(int major, int pen) {
  const int cell = FloorDiv(major, pen);
  return cell - FloorDiv(cell, kDotPeriod) * kDotPeriod == 0;
}

// Floor of a value already known to lie well inside the int range.
int FloorInt(double v) { return static_cast<int>(std::floor(v)); }

void Put(const PixelTarget& t, int x, int y, std::uint32_t colour) {
  if (x >= 0 && x < t.width && y >= 0 && y < t.height) t.bits[y * t.stride + x] = colour;
}

// The pen's square around pixel (x, y).
void Stamp(const PixelTarget& t, int x, int y, std::uint32_t colour, int pen) {
  if (pen == 1) {
    Put(t, x, y, colour);
    return;
  }
  const int lo = -(pen - 1) / 2;
  const int hi = pen / 2;
  for (int dy = lo; dy <= hi; ++dy) {
    for (int dx = lo; dx <= hi; ++dx) Put(t, x + dx, y + dy, colour);
  }
}

// Stamps the pixel of a position that may lie anywhere, or be no number.
void StampAt(const PixelTarget& t, double x, double y, std::uint32_t colour, int pen) {
  if (!(x >= -pen && y >= -pen && x < t.width + pen && y < t.height + pen)) return;
  Stamp(t, FloorInt(x), FloorInt(y), colour, pen);
}

// Bresenham from one pixel to another, both included; always walked in
// the same direction so that a line and its reverse set the same pixels.
// plot(x, y, major) gets the coordinate along the longer axis as major.
template <typename Plot>
void Walk(int x0, int y0, int x1, int y1, Plot plot) {
  const int dx = std::abs(x1 - x0);
  const int dy = std::abs(y1 - y0);
  if (dx >= dy) {
    if (x0 > x1) {
      std::swap(x0, x1);
      std::swap(y0, y1);
    }
    const int sy = y1 >= y0 ? 1 : -1;
    int err = dx / 2;
    for (int x = x0, y = y0; x <= x1; ++x) {
      plot(x, y, x);
      err -= dy;
      const int carry = err >> 31;  // all ones when err < 0: no branch to mispredict
      y += sy & carry;
      err += dx & carry;
    }
  } else {
    if (y0 > y1) {
      std::swap(x0, x1);
      std::swap(y0, y1);
    }
    const int sx = x1 >= x0 ? 1 : -1;
    int err = dy / 2;
    for (int y = y0, x = x0; y <= y1; ++y) {
      plot(x, y, y);
      err -= dx;
      const int carry = err >> 31;
      x += sx & carry;
      err += dy & carry;
    }
  }
}

// Four pixels a store: a flat line is mostly long runs.
void FillRow(std::uint32_t* at, int count, std::uint32_t colour) {
  const std::uint32_t four[] = {colour, colour, colour, colour};
  int k = 0;
  for (; k + 4 <= count; k += 4) std::memcpy(at + k, four, sizeof four);
  for (; k < count; ++k) at[k] = colour;
}

template <bool kFlat>
void FillRun(std::uint32_t* at, int count, std::uint32_t colour, std::ptrdiff_t stride) {
  if constexpr (kFlat) {
    FillRow(at, count, colour);
  } else {
    for (int k = 0; k < count; ++k) at[k * stride] = colour;
  }
}

// The pixels that Walk sets for a solid line of pen 1 lying on the canvas,
// set a run at a time: along the longer axis the shorter one steps only
// every `major / minor` pixels or one more, so the runs are filled without
// a test per pixel.
template <bool kFlat>
void FillRuns(std::uint32_t* at, std::ptrdiff_t across, int major, int minor, std::uint32_t colour,
              std::ptrdiff_t stride) {
  const std::ptrdiff_t along = kFlat ? 1 : stride;
  int left = major + 1;
  if (minor == 0) {
    FillRun<kFlat>(at, left, colour, stride);
    return;
  }
  const int shortest = major / minor;
  int err = major / 2;
  int run = err / minor + 1;
  for (;;) {
    run = std::min(run, left);
    FillRun<kFlat>(at, run, colour, stride);
    left -= run;
    if (left == 0) return;
    at += run * along + across;
    err += major - run * minor;
    run = err >= shortest * minor ? shortest + 1 : shortest;
  }
}

void FillThinLine(const PixelTarget& t, int x0, int y0, int x1, int y1, std::uint32_t colour) {
  const int dx = std::abs(x1 - x0);
  const int dy = std::abs(y1 - y0);
  const bool flat = dx >= dy;
  if (flat ? x0 > x1 : y0 > y1) {
    std::swap(x0, x1);
    std::swap(y0, y1);
  }
  std::uint32_t* start = t.bits + y0 * t.stride + x0;
  if (flat) {
    FillRuns<true>(start, y1 >= y0 ? t.stride : -t.stride, dx, dy, colour, t.stride);
  } else {
    FillRuns<false>(start, x1 >= x0 ? 1 : -1, dy, dx, colour, t.stride);
  }
}

// Joins the pixels of two positions by a line when both lie within `reach`
// of the canvas.
template <typename Plot>
void JoinPixels(const PixelTarget& target, double x1, double y1, double x2, double y2, double reach,
                Plot plot) {
  auto in_reach = [&](double x, double y) {
    return x >= -reach - 1 && x <= target.width + reach && y >= -reach - 1 &&
           y <= target.height + reach;
  };
  if (!in_reach(x1, y1) || !in_reach(x2, y2)) return;
  Walk(FloorInt(x1), FloorInt(y1), FloorInt(x2), FloorInt(y2),
       [&](int x, int y, int) { plot(x, y); });
}

constexpr int kSweepBlock = 16;

// How far from its centre line an outline of radius r, scaled, crosses the
// middle of pixel column or row k.
double OffsetAt(double k, double centre, double r, double scale) {
  const double u = k + 0.5 - centre;
  return scale * std::sqrt(std::max(0.0, (r - u) * (r + u)));
}

// Calls offset(k, OffsetAt(k, ...)) for k from first to last. The roots are
// taken a fixed block at a time, so that the compiler takes several side by
// side.
template <typename Offset>
void SweepOffsets(int first, int last, double centre, double r, double scale, Offset offset) {
  double offsets[kSweepBlock];
  for (int block = first; block <= last; block += kSweepBlock) {
    for (int k = 0; k < kSweepBlock; ++k) offsets[k] = OffsetAt(block + k, centre, r, scale);
    const int count = std::min(kSweepBlock, last - block + 1);
    for (int k = 0; k < count; ++k) offset(block + k, offsets[k]);
  }
}

// Calls plot(x, y) for the outline's pixels within `reach` of the canvas.
// Columns sweep the flat parts (slope up to 1), rows the steep parts; they
// meet where the slope is 1. There the end pixels of the two sweeps can
// stand two pixels apart, so each pair is joined to keep the outline closed.
template <typename Plot>
void SweepEllipse(const PixelTarget& target, double cx, double cy, double rx, double ry,
                  double reach, Plot plot) {
  const double norm = std::hypot(rx, ry);
  const double half_x = rx * rx / norm;
  const double half_y = ry * ry / norm;
  const double y_per_x = ry / rx;
  const double x_per_y = rx / ry;
  auto dy_at_column = [&](double i) { return OffsetAt(i, cx, rx, y_per_x); };
  auto dx_at_row = [&](double j) { return OffsetAt(j, cy, ry, x_per_y); };
  auto column = [&](double v) { return FloorInt(std::clamp(v, -reach - 1, target.width + reach)); };
  auto row = [&](double v) { return FloorInt(std::clamp(v, -reach - 1, target.height + reach)); };
  const double first_column = std::ceil(cx - half_x - 0.5);
  const double last_column = std::floor(cx + half_x - 0.5);
  const double first_row = std::ceil(cy - half_y - 0.5);
  const double last_row = std::floor(cy + half_y - 0.5);
  SweepOffsets(column(first_column), column(last_column), cx, rx, y_per_x, [&](int i, double dy) {
    plot(i, cy - dy);
    plot(i, cy + dy);
  });
  SweepOffsets(row(first_row), row(last_row), cy, ry, x_per_y, [&](int j, double dx) {
    plot(cx - dx, j);
    plot(cx + dx, j);
  });
  if (first_column > last_column) return;
  auto join = [&](double x1, double y1, double x2, double y2) {
    JoinPixels(target, x1, y1, x2, y2, reach, plot);
  };
  const double left_dy = dy_at_column(first_column);
  const double right_dy = dy_at_column(last_column);
  if (first_row > last_row) {
    // So flat that no row is swept: the end columns join top and bottom.
    join(first_column, cy - left_dy, first_column, cy + left_dy);
    join(last_column, cy - right_dy, last_column, cy + right_dy);
    return;
  }
  const double top_dx = dx_at_row(first_row);
  const double bottom_dx = dx_at_row(last_row);
  join(first_column, cy - left_dy, cx - top_dx, first_row);
  join(last_column, cy - right_dy, cx + top_dx, first_row);
  join(first_column, cy + left_dy, cx - bottom_dx, last_row);
  join(last_column, cy + right_dy, cx + bottom_dx, last_row);
}

}  // namespace

void RasterPixel(const PixelTarget& target, double x, double y, std::uint32_t colour, int pen) {
  if (!Drawable(target) || !AllFinite({x, y})) return;
  StampAt(target, x, y, colour, ClampPen(pen));
}

void RasterLine(const PixelTarget& target, double x1, double y1, double x2, double y2,
                std::uint32_t colour, int pen, bool dotted) {
  if (!Drawable(target) || !AllFinite({x1, y1, x2, y2})) return;
  pen = ClampPen(pen);
  if (pen == 1) {
    // Clipped to the pixels themselves, every step lands inside.
    if (!ClipSegment(x1, y1, x2, y2, LineBox(target.width, target.height, pen))) return;
    std::uint32_t* bits = target.bits;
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
      FillThinLine(target, ix1, iy1, ix2, iy2, colour);
    }
    return;
  }
  if (!ClipSegment(x1, y1, x2, y2, LineBox(target.width, target.height, pen))) return;
  Walk(FloorInt(x1), FloorInt(y1), FloorInt(x2), FloorInt(y2), [&](int x, int y, int major) {
    if (!dotted || DotOn(major, pen)) Stamp(target, x, y, colour, pen);
  });
}

void RasterRect(const PixelTarget& target, double x1, double y1, double x2, double y2,
                std::uint32_t colour, int pen, bool filled) {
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

void RasterEllipse(const PixelTarget& target, double cx, double cy, double rx, double ry,
                   std::uint32_t colour, int pen) {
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
    std::uint32_t* bits = target.bits;
    const std::ptrdiff_t stride = target.stride;
    const double width = target.width;
    const double height = target.height;
    // Non-negative here, so the conversion is the floor.
    SweepEllipse(target, cx, cy, rx, ry, 0, [=](double x, double y) {
      if (x >= 0 && x < width && y >= 0 && y < height) {
        bits[static_cast<std::ptrdiff_t>(y) * stride + static_cast<std::ptrdiff_t>(x)] = colour;
      }
    });
    return;
  }
  SweepEllipse(target, cx, cy, rx, ry, reach,
               [&](double x, double y) { StampAt(target, x, y, colour, pen); });
}

void RasterMask(const PixelTarget& target, double x, double y, const PixelMask& mask,
                std::uint32_t colour) {
  if (!Drawable(target) || !AllFinite({x, y})) return;
  if (x < -kTextReach || y < -kTextReach || x >= target.width || y >= target.height) return;
  const int left = FloorInt(x);
  const int top = FloorInt(y);
  for (const PixelMask::Run& run : mask.runs) {
    const int row = top + run.y;
    if (row < 0 || row >= target.height) continue;
    const int from = std::max(left + run.x, 0);
    const int to = std::min(left + run.x + run.length, target.width);
    std::uint32_t* line = target.bits + row * target.stride;
    for (int col = from; col < to; ++col) line[col] = colour;
  }
}

}  // namespace zuzever
