// Lines and outlines of wide pens are filled a span or a rectangle at a
// time; they must set exactly the pixels of a pen square stamped at every
// pixel of the walk or position of the sweep, or drawing again in the
// background would not erase them.
#include <gtest/gtest.h>

#include <cmath>
#include <cstdint>
#include <random>
#include <string>
#include <vector>

#include "raster/ellipse_sweep.h"
#include "raster/pixel_raster.h"
#include "raster/pixel_steps.h"
#include "raster/shape_bounds.h"

namespace zuzever {
namespace {

// Compares RasterLine and RasterEllipse, which fill wide pens a span or rectangle at a time,
// against references that stamp a pen-sized square pixel by pixel at each step of raster::Walk or
// at each position raster::SweepEllipse reports. Each drawing goes into its own zeroed Canvas, and
// ExpectSamePixels requires the same set of non-zero pixels. Every shape is run with pens 2 to 5,
// and every line also dotted, for both one-byte and four-byte pixels. A last test repeats large
// ellipses with pens 2 and 3 on a 700 by 560 canvas.
constexpr int kWidth = 64;
constexpr int kHeight = 48;

template <typename Pixel>
struct Canvas {
  // Members are built in declaration order, so the zero-filled bits exist before the target is
  // pointed at them.
  explicit Canvas(int width = kWidth, int height = kHeight)
      : bits(static_cast<std::size_t>(width) * height),
        target{bits.data(), width, width, height} {}
  std::vector<Pixel> bits;
  PixelTarget<Pixel> target;
};

template <typename Pixel>
void StampPixelByPixel(const PixelTarget<Pixel>& t, int x, int y, Pixel colour, int pen) {
  // The square spans -(pen-1)/2 to pen/2 around (x,y). Pen 3 covers -1..1 and pen 4 covers -1..2,
  // so even pens lean right and down. Every pixel goes through raster::Put, including those off
  // the canvas.
  for (int dy = -(pen - 1) / 2; dy <= pen / 2; ++dy) {
    for (int dx = -(pen - 1) / 2; dx <= pen / 2; ++dx) raster::Put(t, x + dx, y + dy, colour);
  }
}

template <typename Pixel>
void StampAtPixelByPixel(const PixelTarget<Pixel>& t, double x, double y, Pixel colour, int pen) {
  // Skipped positions cannot reach the canvas. For example, x below -pen floors to at most -pen-1,
  // so the square's right edge, -pen-1+pen/2, stays negative.
  if (x >= -pen && y >= -pen && x < t.width + pen && y < t.height + pen) {
    StampPixelByPixel(t, static_cast<int>(std::floor(x)), static_cast<int>(std::floor(y)), colour,
                      pen);
  }
}

template <typename Pixel>
void ReferenceLine(const PixelTarget<Pixel>& t, double x1, double y1, double x2, double y2,
                   Pixel colour, int pen, bool dotted) {
  // Clipping against LineBox for this canvas and pen turns far ends such as ±1e7 into coordinates
  // that fit the int casts; if the clip misses, nothing is drawn.
  if (!ClipSegment(x1, y1, x2, y2, LineBox(t.width, t.height, pen))) return;
  raster::Walk(static_cast<int>(std::floor(x1)), static_cast<int>(std::floor(y1)),
               static_cast<int>(std::floor(x2)), static_cast<int>(std::floor(y2)),
               [&](int x, int y, int major) {
                 // Dividing Walk's major value by the pen groups steps into cells one pen long,
                 // and a dotted line stamps only cells whose index is a multiple of kDotPeriod.
                 // floor and the double modulo keep negative values right: with pen 2, major -1
                 // falls in cell -1, not cell 0.
                 const auto cell = static_cast<long>(std::floor(static_cast<double>(major) / pen));
                 if (!dotted || (cell % kDotPeriod + kDotPeriod) % kDotPeriod == 0) {
                   StampPixelByPixel(t, x, y, colour, pen);
                 }
               });
}

template <typename Pixel>
void ReferenceEllipse(const PixelTarget<Pixel>& t, double cx, double cy, double rx, double ry,
                      Pixel colour, int pen) {
  auto stamp = [&](double x, double y) { StampAtPixelByPixel(t, x, y, colour, pen); };
  // When both radii are under a pixel, a single stamp at the centre replaces the sweep.
  if (rx < 1 && ry < 1) {
    stamp(cx, cy);
    return;
  }
  raster::SweepEllipse(t, cx, cy, rx, ry, pen, stamp);
}

double Uniform(std::mt19937& rng, double from, double to) {
  // Maps a raw 32-bit draw onto [from, to) by dividing by 2^32, so the shapes depend only on
  // mt19937's standard output and not on the library's distribution classes.
  return from + (to - from) * (rng() / 4294967296.0);
}

struct Shape {
  double a, b, c, d;  // a line's ends, or an ellipse's centre and radii
};

// Fixed cases at the edges and far away, then seeded random ones.
std::vector<Shape> Lines() {
  // A single point, a line along a pixel row, lines far beyond both ends, diagonals through the
  // corners, and a short line around 1e6 that lies wholly off the canvas.
  std::vector<Shape> lines = {
      {3.5, 7.5, 3.5, 7.5},        {0.2, 5.5, 63.9, 5.5},       {10.5, -3, 10.5, 50},
      {-1e7, 20.25, 1e7, 21.75},   {-30, -40, 90, 80},          {63.5, 0.5, 0.5, 47.5},
      {-2.5, 10, 5, -2.5},         {60, 47.9, 70, 40},          {1e6, 1e6, 1e6 + 3, 1e6 + 9},
      {5.5, 0.5, 58.5, 1.5},       {5.5, 46.5, 6.5, 0.5},       {-1.5, -1.5, 65.5, 49.5},
  };
  std::mt19937 rng(20);
  for (int k = 0; k < 400; ++k) {
    const double x = Uniform(rng, -20, 84);
    const double y = Uniform(rng, -20, 68);
    // Every fourth line reaches at most 4 pixels each way.
    const double reach = k % 4 == 0 ? 4 : 70;  // short ones too
    lines.push_back({x, y, x + Uniform(rng, -reach, reach), y + Uniform(rng, -reach, reach)});
  }
  return lines;
}

std::vector<Shape> Ellipses() {
  // Sub-pixel radii, very flat and very thin ellipses, centres off the canvas, and radii of 1e5,
  // where only a nearly straight arc crosses the canvas.
  std::vector<Shape> ellipses = {
      {32.5, 24.5, 0.4, 0.7},   {32.25, 24.75, 20, 20},  {32, 24, 40, 0.2},    {32, 24, 0.3, 30},
      {-10.5, 24.5, 12, 30},    {70.25, 50.75, 9, 9},    {32.5, -30, 60, 31},  {1e6, 24, 5, 5},
      {32.5, 24.5, 1e5, 1e5},   {32.4, 1e5 + 10.3, 1e5, 1e5},                  {3, 3, 200, 1.5},
  };
  std::mt19937 rng(20);
  for (int k = 0; k < 300; ++k) {
    const double cx = Uniform(rng, -30, 94);
    const double cy = Uniform(rng, -30, 78);
    // Every fifth ellipse has rx under 3, and every third is a circle.
    const double rx = k % 5 == 0 ? Uniform(rng, 0, 3) : Uniform(rng, 0, 60);
    ellipses.push_back({cx, cy, rx, k % 3 == 0 ? rx : Uniform(rng, 0, 60)});
  }
  return ellipses;
}

std::string EllipseName(const Shape& s, int pen) {
  return "ellipse at " + std::to_string(s.a) + "," + std::to_string(s.b) + " radii " +
         std::to_string(s.c) + "," + std::to_string(s.d) + " pen " + std::to_string(pen);
}

template <typename Pixel>
void ExpectSamePixels(const Canvas<Pixel>& drawn, const Canvas<Pixel>& reference,
                      const std::string& what) {
  const int width = drawn.target.width;
  for (int y = 0; y < drawn.target.height; ++y) {
    for (int x = 0; x < width; ++x) {
      const int at = y * width + x;
      // Only whether each pixel is set is compared. The check stops at the first mismatch,
      // reporting "set" if only the span drawing has the pixel and "missing" if only the reference
      // does.
      ASSERT_EQ(drawn.bits[at] != 0, reference.bits[at] != 0)
          << what << ": pixel " << x << "," << y << (drawn.bits[at] ? " set" : " missing");
    }
  }
}

template <typename Pixel>
void CompareWithStampedPixels() {
  // A non-zero colour, so drawn pixels stand out from the zeroed buffer.
  const auto colour = static_cast<Pixel>(7);
  for (int pen : {2, 3, 4, 5}) {
    for (bool dotted : {false, true}) {
      for (const Shape& s : Lines()) {
        Canvas<Pixel> drawn;
        Canvas<Pixel> reference;
        RasterLine(drawn.target, s.a, s.b, s.c, s.d, colour, pen, dotted);
        ReferenceLine(reference.target, s.a, s.b, s.c, s.d, colour, pen, dotted);
        ExpectSamePixels(drawn, reference,
                         "line " + std::to_string(s.a) + "," + std::to_string(s.b) + " to " +
                             std::to_string(s.c) + "," + std::to_string(s.d) + " pen " +
                             std::to_string(pen) + (dotted ? " dotted" : ""));
      }
    }
    for (const Shape& s : Ellipses()) {
      Canvas<Pixel> drawn;
      Canvas<Pixel> reference;
      RasterEllipse(drawn.target, s.a, s.b, s.c, s.d, colour, pen);
      ReferenceEllipse(reference.target, s.a, s.b, s.c, s.d, colour, pen);
      ExpectSamePixels(drawn, reference,
                       EllipseName(s, pen));
    }
  }
}

TEST(WidePen, ColourNumbersSetThePixelsOfAStampAtEveryStep) {
  CompareWithStampedPixels<std::uint8_t>();
}

TEST(WidePen, ColoursSetThePixelsOfAStampAtEveryStep) {
  CompareWithStampedPixels<std::uint32_t>();
}

// Outlines swept along more columns and rows than are worked out at a
// time, across the canvas edges too.
TEST(WidePen, LongSweepsSetThePixelsOfAStampAtEveryStep) {
  // A canvas far larger than the default; the centres and radii put arcs across every edge, and
  // two ellipses cover the whole canvas.
  constexpr int kLargeWidth = 700;
  constexpr int kLargeHeight = 560;
  const std::vector<Shape> ellipses = {
      {350.5, 280.25, 330, 270},  {350, 280, 900, 40},    {-100.75, 280, 500, 500},
      {350.3, 700.6, 400, 300},   {699.5, 0.5, 420, 610}, {350, 280, 1200.4, 1100.9},
  };
  for (int pen : {2, 3}) {
    for (const Shape& s : ellipses) {
      Canvas<std::uint8_t> drawn(kLargeWidth, kLargeHeight);
      Canvas<std::uint8_t> reference(kLargeWidth, kLargeHeight);
      RasterEllipse(drawn.target, s.a, s.b, s.c, s.d, std::uint8_t{7}, pen);
      ReferenceEllipse(reference.target, s.a, s.b, s.c, s.d, std::uint8_t{7}, pen);
      ExpectSamePixels(drawn, reference,
                       EllipseName(s, pen));
    }
  }
}

}  // namespace
}  // namespace zuzever
