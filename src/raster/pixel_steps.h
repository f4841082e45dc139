#pragma once
// The steps that every shape of the pixel raster takes: pen squares,
// pixel walks and the tests before them.
#include <algorithm>
#include <cmath>
#include <cstdlib>
#include <cstring>
#include <iterator>
#include <initializer_list>
#include <utility>

#include "raster/pixel_raster.h"
#include "raster/shape_bounds.h"

namespace zuzever::raster {

template <typename Pixel>
bool Drawable(const PixelTarget<Pixel>& t) {
  return t.bits != nullptr && t.width > 0 && t.height > 0;
}

inline bool AllFinite(std::initializer_list<double> values) {
  return std::all_of(values.begin(), values.end(), [](double v) { return std::isfinite(v); });
}

inline int ClampPen(int pen) { return std::clamp(pen, 1, kLargestPen); }

// Floor of a value already known to lie well inside the int range.
inline int FloorInt(double v) { return static_cast<int>(std::floor(v)); }

template <typename Pixel>
void Put(const PixelTarget<Pixel>& t, int x, int y, Pixel colour) {
  if (x >= 0 && x < t.width && y >= 0 && y < t.height) t.bits[y * t.stride + x] = colour;
}

// Sets `count` pixels, at least kSize, kSize at a store; the last store may
// cover some of the one before.
template <int kSize, typename Pixel>
void CoverRow(Pixel* at, int count, const Pixel* pattern) {
  for (int k = 0; k + kSize < count; k += kSize)
    std::memcpy(at + k, pattern, sizeof(Pixel) * kSize);
  std::memcpy(at + count - kSize, pattern, sizeof(Pixel) * kSize);
}

// Several pixels a store: a flat line is mostly runs, a steep one's runs
// too short to be worth a call.
template <typename Pixel>
[[gnu::always_inline]] inline void FillRow(Pixel* at, int count, Pixel colour) {
  constexpr int kCallWorth = 64;
  if (count >= kCallWorth && sizeof(Pixel) == 1) {
    std::memset(at, colour, static_cast<std::size_t>(count));
    return;
  }
  Pixel pattern[8];
  std::fill(std::begin(pattern), std::end(pattern), colour);
  if (count >= 8) {
    CoverRow<8>(at, count, pattern);
  } else if (count >= 4) {
    CoverRow<4>(at, count, pattern);
  } else if (count >= 2) {
    CoverRow<2>(at, count, pattern);
  } else if (count == 1) {
    *at = colour;
  }
}

// The pixels from left to right of a row, as far as they lie on the canvas.
template <typename Pixel>
[[gnu::always_inline]] inline void FillSpan(const PixelTarget<Pixel>& t, int y, int left,
                                            int right, Pixel colour) {
  if (y < 0 || y >= t.height) return;
  left = std::max(left, 0);
  right = std::min(right, t.width - 1);
  if (left > right) return;
  FillRow(t.bits + static_cast<std::ptrdiff_t>(y) * t.stride + left, right - left + 1, colour);
}

// The pixels of a rectangle, as far as it lies on the canvas.
template <typename Pixel>
void FillBox(const PixelTarget<Pixel>& t, int left, int top, int right, int bottom,
             Pixel colour) {
  left = std::max(left, 0);
  right = std::min(right, t.width - 1);
  top = std::max(top, 0);
  bottom = std::min(bottom, t.height - 1);
  if (left > right) return;
  Pixel* row = t.bits + static_cast<std::ptrdiff_t>(top) * t.stride + left;
  for (int y = top; y <= bottom; ++y, row += t.stride) FillRow(row, right - left + 1, colour);
}

// The pen's square of kPen pixels (pen pixels when kPen is 0) from its
// top-left pixel, known to lie on the canvas. Held in scalars: stores of
// 8-bit pixels may change any memory for all the compiler knows, and a
// pattern kept in memory would be read again after each.
template <int kPen, typename Pixel>
class PenSquare;

template <typename Pixel>
class PenSquare<2, Pixel> {  // a line one pixel wide at ratio 2: too short a row for a call
 public:
  PenSquare(Pixel colour, int) { pair_[0] = pair_[1] = colour; }
  [[gnu::always_inline]] void Set(Pixel* at, std::ptrdiff_t stride) const {
    std::memcpy(at, pair_, sizeof pair_);
    std::memcpy(at + stride, pair_, sizeof pair_);
  }

 private:
  Pixel pair_[2];
};

template <typename Pixel>
class PenSquare<0, Pixel> {
 public:
  PenSquare(Pixel colour, int pen) : colour_(colour), pen_(pen) {}
  [[gnu::always_inline]] void Set(Pixel* at, std::ptrdiff_t stride) const {
    for (int dy = 0; dy < pen_; ++dy, at += stride) std::fill_n(at, pen_, colour_);
  }

 private:
  Pixel colour_;
  int pen_;
};

// The pen's square around pixel (x, y), known to lie on the canvas.
template <typename Pixel>
[[gnu::always_inline]] inline void StampInside(const PixelTarget<Pixel>& t, int x, int y,
                                               Pixel colour, int pen) {
  const int lo = -(pen - 1) / 2;
  Pixel* corner = t.bits + static_cast<std::ptrdiff_t>(y + lo) * t.stride + (x + lo);
  if (pen == 2) {
    PenSquare<2, Pixel>(colour, pen).Set(corner, t.stride);
  } else {
    PenSquare<0, Pixel>(colour, pen).Set(corner, t.stride);
  }
}

// The pen's square around pixel (x, y). Inlined, and one square that lies
// on the canvas is set without a test per pixel: wide pens draw a screen
// of twice the pixels, where this is most of the drawing.
template <typename Pixel>
[[gnu::always_inline]] inline void Stamp(const PixelTarget<Pixel>& t, int x, int y, Pixel colour,
                                         int pen) {
  if (pen == 1) {
    Put(t, x, y, colour);
    return;
  }
  const int lo = -(pen - 1) / 2;
  const int hi = pen / 2;
  if (x + lo >= 0 && y + lo >= 0 && x + hi < t.width && y + hi < t.height) {
    StampInside(t, x, y, colour, pen);
    return;
  }
  FillBox(t, x + lo, y + lo, x + hi, y + hi, colour);
}

// Stamps the pixel of a position that may lie anywhere, or be no number.
template <typename Pixel>
[[gnu::always_inline]] inline void StampAt(const PixelTarget<Pixel>& t, double x, double y,
                                           Pixel colour, int pen) {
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

// Joins the pixels of two positions by a line when both lie within `reach`
// of the canvas.
template <typename Pixel, typename Plot>
void JoinPixels(const PixelTarget<Pixel>& target, double x1, double y1, double x2, double y2,
                double reach, Plot plot) {
  auto in_reach = [&](double x, double y) {
    return x >= -reach - 1 && x <= target.width + reach && y >= -reach - 1 &&
           y <= target.height + reach;
  };
  if (!in_reach(x1, y1) || !in_reach(x2, y2)) return;
  Walk(FloorInt(x1), FloorInt(y1), FloorInt(x2), FloorInt(y2),
       [&](int x, int y, int) { plot(x, y); });
}

}  // namespace zuzever::raster
