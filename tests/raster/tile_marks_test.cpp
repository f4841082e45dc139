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

constexpr int kWidth = 150;
constexpr int kHeight = 100;

// The pixels of the marked tiles.
std::vector<bool> MarkedPixels(const TileMarks& marks) {
  std::vector<bool> marked(kWidth * kHeight, false);
  marks.ForEachMarkedRun([&](int left, int top, int right, int bottom) {
    for (int y = top; y < bottom; ++y) {
      for (int x = left; x < right; ++x) marked[static_cast<std::size_t>(y * kWidth + x)] = true;
    }
  });
  return marked;
}

bool Marked(const TileMarks& marks, int x, int y) {
  return MarkedPixels(marks)[static_cast<std::size_t>(y * kWidth + x)];
}

void ExpectMarksCoverPixels(const RecordedShape& shape, ByteMasks& masks) {
  std::vector<std::uint32_t> pixels(kWidth * kHeight, 0);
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
      ASSERT_TRUE(marked[at])
          << "kind " << static_cast<int>(shape.kind) << " " << shape.a << " " << shape.b << " "
          << shape.c << " " << shape.d << " pen " << shape.pen << " at " << x << "," << y;
    }
  }
}

TEST(TileMarks, EveryPixelOfAShapeLiesInAMarkedTile) {
  using Kind = RecordedShape::Kind;
  ByteMasks masks;
  const std::vector<RecordedShape> fixed = {
      {.kind = Kind::kLine, .a = -1e9, .b = 50.5, .c = 1e9, .d = 49.5, .pen = 1, .text = {}},
      {.kind = Kind::kLine, .a = 3, .b = 3, .c = 3, .d = 3, .pen = 9, .text = {}},
      {.kind = Kind::kLine, .a = 10, .b = -5, .c = 140, .d = 105, .pen = 2, .flag = true, .text = {}},
      {.kind = Kind::kEllipse, .a = 75, .b = 50, .c = 1e6, .d = 30, .pen = 1, .text = {}},
      {.kind = Kind::kEllipse, .a = 75, .b = 5e4 + 50, .c = 5e4, .d = 5e4, .pen = 1, .text = {}},
      {.kind = Kind::kEllipse, .a = -3e4 + 20, .b = 50, .c = 3e4, .d = 7e4, .pen = 4, .text = {}},
      {.kind = Kind::kEllipse, .a = 75, .b = -9.99e4 + 30, .c = 2e3, .d = 9.99e4, .pen = 2,
       .text = {}},
      {.kind = Kind::kEllipse, .a = 75, .b = 50, .c = 0.4, .d = 0.2, .pen = 3, .text = {}},
      {.kind = Kind::kEllipse, .a = 75, .b = 50, .c = 60, .d = 0, .pen = 1, .text = {}},
      {.kind = Kind::kRect, .a = 140, .b = 90, .c = 20, .d = 10, .pen = 4, .text = {}},
      {.kind = Kind::kText, .a = 140.5, .b = 95.2, .font_size = 9, .text = "AB\xe3\x81\x82"},
  };
  for (const RecordedShape& shape : fixed) ExpectMarksCoverPixels(shape, masks);
  std::mt19937 random(20261214);
  std::uniform_real_distribution<double> x(-40, kWidth + 40);
  std::uniform_real_distribution<double> y(-40, kHeight + 40);
  std::uniform_real_distribution<double> radius(0, 120);
  std::uniform_int_distribution<int> pen(1, 7);
  for (int i = 0; i < 400; ++i) {
    const int p = pen(random);
    ExpectMarksCoverPixels({.kind = Kind::kLine, .a = x(random), .b = y(random), .c = x(random),
                            .d = y(random), .pen = p, .flag = i % 3 == 0, .text = {}},
                           masks);
    ExpectMarksCoverPixels({.kind = Kind::kEllipse, .a = x(random), .b = y(random),
                            .c = radius(random), .d = radius(random), .pen = p, .text = {}},
                           masks);
    ExpectMarksCoverPixels({.kind = Kind::kRect, .a = x(random), .b = y(random), .c = x(random),
                            .d = y(random), .pen = p, .flag = i % 2 == 0, .text = {}},
                           masks);
    ExpectMarksCoverPixels(
        {.kind = Kind::kPixel, .a = x(random), .b = y(random), .pen = p, .text = {}}, masks);
  }
}

// What a shape touches is what it would mark.
TEST(TileMarks, AShapeTouchesTheTilesItWouldMark) {
  TileMarks marks;
  marks.Resize(kWidth, kHeight);
  const RecordedShape ring{.kind = RecordedShape::Kind::kEllipse, .a = 75, .b = 50, .c = 40,
                           .d = 40, .pen = 1, .text = {}};
  marks.Mark(ring, nullptr);
  auto dot = [](double x, double y) {
    return RecordedShape{.kind = RecordedShape::Kind::kPixel, .a = x, .b = y, .pen = 1,
                         .text = {}};
  };
  EXPECT_TRUE(marks.Touches(dot(35, 50), nullptr));
  EXPECT_FALSE(marks.Touches(dot(75, 50), nullptr));  // the ring's inside
  EXPECT_FALSE(marks.Touches(dot(5, 5), nullptr));
}

TEST(TileMarks, MarksAreOnlyNearTheShape) {
  TileMarks marks;
  marks.Resize(kWidth, kHeight);
  marks.Mark({.kind = RecordedShape::Kind::kLine, .a = 0, .b = 5, .c = 149, .d = 5, .pen = 1,
              .text = {}},
             nullptr);
  EXPECT_TRUE(Marked(marks, 149, 5));
  EXPECT_FALSE(Marked(marks, 0, 60));
  EXPECT_FALSE(Marked(marks, 149, 99));
}

}  // namespace
}  // namespace zuzever::testing_view
