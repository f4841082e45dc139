// The tiles marked for a shape hold every pixel it sets, whatever its
// size, pen or place, so that a frame redrawn in the marked tiles alone
// misses nothing.
#include <gtest/gtest.h>

#include <random>
#include <cstdint>
#include <string>
#include <vector>

#include "raster/tile_marks.h"
#include "support/pixel_reading.h"

namespace zuzever::testing_view {
namespace {

// Checks that the tiles TileMarks marks for a shape cover every pixel the rasteriser sets for that
// shape. Each shape is drawn as ones into a zeroed buffer and marked on a fresh TileMarks, and
// every set pixel must then lie inside a run reported by ForEachMarkedRun. Fixed extreme shapes
// come first, then seeded random lines, ellipses, rectangles and pixels with pens 1 to 7. Two
// smaller tests check Touches against a marked ring and check that a line's marks stay near it.
// Each test resizes its marks to the canvas before marking.
constexpr int kWidth = 150;
constexpr int kHeight = 100;

// The pixels of the marked tiles.
std::vector<bool> MarkedPixels(const TileMarks& marks) {
  // Row-major flags indexed y * kWidth + x; the loops treat each run's right and bottom as
  // exclusive, and pixels covered by overlapping runs are simply set again.
  std::vector<bool> marked(kWidth * kHeight, false);
  marks.ForEachMarkedRun([&](int left, int top, int right, int bottom) {
    for (int y = top; y < bottom; ++y) {
      for (int x = left; x < right; ++x) marked[static_cast<std::size_t>(y * kWidth + x)] = true;
    }
  });
  return marked;
}

// Rebuilds the whole flag grid on every call.
bool Marked(const TileMarks& marks, int x, int y) {
  return MarkedPixels(marks)[static_cast<std::size_t>(y * kWidth + x)];
}

void ExpectMarksCoverPixels(const RecordedShape& shape, ByteMasks& masks) {
  // The shape is rasterised with the value 1 into a zeroed buffer, so any non-zero entry is a
  // pixel it set.
  std::vector<std::uint32_t> pixels(kWidth * kHeight, 0);
  // Only texts get a mask, taken from the shared ByteMasks, and the same pointer goes to both the
  // raster and the mark, so both work from the same glyph pixels.
  const PixelMask* mask = shape.kind == RecordedShape::Kind::kText
                              ? &masks.Mask(shape.text, shape.font_size)
                              : nullptr;
  RasterShape(PixelTarget<std::uint32_t>{pixels.data(), kWidth, kWidth, kHeight}, shape,
              std::uint32_t{1}, mask);
  TileMarks marks;
  marks.Resize(kWidth, kHeight);
  marks.Mark(shape, mask);
  const std::vector<bool> marked = MarkedPixels(marks);
  for (int y = 0; y < kHeight; ++y) {
    for (int x = 0; x < kWidth; ++x) {
      const auto at = static_cast<std::size_t>(y * kWidth + x);
      if (pixels[at] == 0) continue;
      // Stops at the first uncovered pixel and prints the kind, the coordinates and the pen, so a
      // failing random case can be reproduced.
      ASSERT_TRUE(marked[at])
          << "kind " << static_cast<int>(shape.kind) << " " << shape.x1 << " " << shape.y1 << " "
          << shape.x2 << " " << shape.y2 << " pen " << shape.pen << " at " << x << "," << y;
    }
  }
}

TEST(TileMarks, EveryPixelOfAShapeLiesInAMarkedTile) {
  using Kind = RecordedShape::Kind;
  ByteMasks masks;
  // Edge cases: a line spanning ±1e9, a zero-length line with pen 9, a dotted line leaving the
  // canvas, rings whose centre lies tens of thousands of pixels away, sub-pixel and zero radii, a
  // rectangle given bottom-right first, and a text near the lower right corner. For example,
  // centre y 50050 with radius 50000 leaves only the top of the ring, at y 50, on the canvas.
  const std::vector<RecordedShape> fixed = {
      {.kind = Kind::kLine, .x1 = -1e9, .y1 = 50.5, .x2 = 1e9, .y2 = 49.5, .pen = 1, .text = {}},
      {.kind = Kind::kLine, .x1 = 3, .y1 = 3, .x2 = 3, .y2 = 3, .pen = 9, .text = {}},
      {.kind = Kind::kLine, .x1 = 10, .y1 = -5, .x2 = 140, .y2 = 105, .pen = 2, .dotted = true, .text = {}},
      {.kind = Kind::kEllipse, .x1 = 75, .y1 = 50, .x2 = 1e6, .y2 = 30, .pen = 1, .text = {}},
      {.kind = Kind::kEllipse, .x1 = 75, .y1 = 5e4 + 50, .x2 = 5e4, .y2 = 5e4, .pen = 1, .text = {}},
      {.kind = Kind::kEllipse, .x1 = -3e4 + 20, .y1 = 50, .x2 = 3e4, .y2 = 7e4, .pen = 4, .text = {}},
      {.kind = Kind::kEllipse, .x1 = 75, .y1 = -9.99e4 + 30, .x2 = 2e3, .y2 = 9.99e4, .pen = 2,
       .text = {}},
      {.kind = Kind::kEllipse, .x1 = 75, .y1 = 50, .x2 = 0.4, .y2 = 0.2, .pen = 3, .text = {}},
      {.kind = Kind::kEllipse, .x1 = 75, .y1 = 50, .x2 = 60, .y2 = 0, .pen = 1, .text = {}},
      {.kind = Kind::kRect, .x1 = 140, .y1 = 90, .x2 = 20, .y2 = 10, .pen = 4, .text = {}},
      {.kind = Kind::kText, .x1 = 140.5, .y1 = 95.2, .font_size = 9, .text = "AB\xe3\x81\x82"},
  };
  for (const RecordedShape& shape : fixed) ExpectMarksCoverPixels(shape, masks);
  // The seed is fixed, so every run draws the same random shapes.
  std::mt19937 random(20261214);
  // Coordinates reach 40 pixels past each edge, so shapes that start or end off the canvas are
  // tested too.
  std::uniform_real_distribution<double> x(-40, kWidth + 40);
  std::uniform_real_distribution<double> y(-40, kHeight + 40);
  std::uniform_real_distribution<double> radius(0, 120);
  std::uniform_int_distribution<int> pen(1, 7);
  for (int i = 0; i < 400; ++i) {
    // One pen per round is shared by all four shapes; every third line is dotted and every other
    // rectangle is filled.
    const int p = pen(random);
    ExpectMarksCoverPixels({.kind = Kind::kLine, .x1 = x(random), .y1 = y(random), .x2 = x(random),
                            .y2 = y(random), .pen = p, .dotted = i % 3 == 0, .text = {}},
                           masks);
    ExpectMarksCoverPixels({.kind = Kind::kEllipse, .x1 = x(random), .y1 = y(random),
                            .x2 = radius(random), .y2 = radius(random), .pen = p, .text = {}},
                           masks);
    ExpectMarksCoverPixels({.kind = Kind::kRect, .x1 = x(random), .y1 = y(random), .x2 = x(random),
                            .y2 = y(random), .pen = p, .filled = i % 2 == 0, .text = {}},
                           masks);
    ExpectMarksCoverPixels(
        {.kind = Kind::kPixel, .x1 = x(random), .y1 = y(random), .pen = p, .text = {}}, masks);
  }
}

// What a shape touches is what it would mark.
TEST(TileMarks, AShapeTouchesTheTilesItWouldMark) {
  TileMarks marks;
  marks.Resize(kWidth, kHeight);
  const RecordedShape ring{.kind = RecordedShape::Kind::kEllipse, .x1 = 75, .y1 = 50, .x2 = 40,
                           .y2 = 40, .pen = 1, .text = {}};
  marks.Mark(ring, nullptr);
  auto dot = [](double x, double y) {
    return RecordedShape{.kind = RecordedShape::Kind::kPixel, .x1 = x, .y1 = y, .pen = 1,
                         .text = {}};
  };
  // (35,50) is the ring's leftmost point, 75 - 40. The centre, 40 pixels from the outline, must
  // not be touched, so marking follows the outline rather than filling its box.
  EXPECT_TRUE(marks.Touches(dot(35, 50), nullptr));
  EXPECT_FALSE(marks.Touches(dot(75, 50), nullptr));  // the ring's inside
  EXPECT_FALSE(marks.Touches(dot(5, 5), nullptr));
}

TEST(TileMarks, MarksAreOnlyNearTheShape) {
  TileMarks marks;
  marks.Resize(kWidth, kHeight);
  marks.Mark({.kind = RecordedShape::Kind::kLine, .x1 = 0, .y1 = 5, .x2 = 149, .y2 = 5, .pen = 1,
              .text = {}},
             nullptr);
  // The line's right end is marked, while row 60 (55 rows below the line) and the bottom right
  // corner (94 rows below) are not.
  EXPECT_TRUE(Marked(marks, 149, 5));
  EXPECT_FALSE(Marked(marks, 0, 60));
  EXPECT_FALSE(Marked(marks, 149, 99));
}

}  // namespace
}  // namespace zuzever::testing_view
