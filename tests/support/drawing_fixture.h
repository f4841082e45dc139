#pragma once
// An application on a small pixel canvas, with helpers to read pixels back.
#include <gtest/gtest.h>

#include <map>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

#include "platform/headless_platform.h"
#include "interaction/app.h"
#include "interaction/redraw.h"
#include "raster/pixel_canvas.h"
#include "shell/view_commands.h"
#include "support/figure_builder.h"

namespace zuzever::testing_view {

using PixelPos = std::pair<int, int>;

constexpr Rgb kBlack{0, 0, 0};
constexpr Rgb kRed{128, 0, 0};   // logical colour 4
constexpr Rgb kFill{1, 2, 3};    // in no palette: shows what drawing left alone

Rgb PixelAt(const PixelCanvas& canvas, int x, int y);
// Positions of the pixels whose colour differs from `colour`, row by row.
std::vector<PixelPos> PixelsOtherThan(const PixelCanvas& canvas, Rgb colour);
std::vector<PixelPos> PixelsOf(const PixelCanvas& canvas, Rgb colour);
bool OnlyBackground(const PixelCanvas& canvas);

// Text without a font: each byte a cell four pixels wide and eight high,
// its left column and the rows of its set bits, so that other texts set
// other pixels. The size is not looked at.
class ByteMasks : public TextMaskSource {
 public:
  const PixelMask& Mask(std::string_view utf8, double font_size) override;

 private:
  std::map<std::string, PixelMask, std::less<>> made_;
};

// 41 x 31 pixels: MaxOfX 1, MaxOfY 0.75; the world origin is pixel (20, 15)
// and a world unit is 20.5 pixels across, 20.67 down.
class DrawingTest : public ::testing::Test {
 protected:
  DrawingTest() : DrawingTest(41, 31) {}
  DrawingTest(int width, int height)
      : canvas(width, height, &texts), platform(canvas), app(platform) {}

  // The painters' view of the application as it stands now.
  DrawContext dc() { return DrawContextOf(app); }

  ByteMasks texts;
  PixelCanvas canvas;
  HeadlessPlatform platform;
  App app;
};

}  // namespace zuzever::testing_view
