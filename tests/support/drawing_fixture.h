#pragma once
// An application on a small image canvas, with helpers to read pixels back.
#include <gtest/gtest.h>

#include <string>
#include <utility>
#include <vector>

#include "platform/headless_platform.h"
#include "interaction/app.h"
#include "interaction/redraw.h"
#include "platform/qt/image_canvas.h"
#include "shell/view_commands.h"
#include "support/figure_builder.h"

namespace zuzever::testing_view {

using PixelPos = std::pair<int, int>;

constexpr Rgb kBlack{0, 0, 0};
constexpr Rgb kRed{128, 0, 0};   // logical colour 4
constexpr Rgb kFill{1, 2, 3};    // in no palette: shows what drawing left alone

Rgb PixelAt(const ImageCanvas& canvas, int x, int y);
// Positions of the pixels whose colour differs from `colour`, row by row.
std::vector<PixelPos> PixelsOtherThan(const ImageCanvas& canvas, Rgb colour);
std::vector<PixelPos> PixelsOf(const ImageCanvas& canvas, Rgb colour);
bool OnlyBackground(const ImageCanvas& canvas);

// 41 x 31 pixels: MaxOfX 1, MaxOfY 0.75; the world origin is pixel (20, 15)
// and a world unit is 20.5 pixels across, 20.67 down.
class DrawingTest : public ::testing::Test {
 protected:
  DrawingTest() : DrawingTest(41, 31) {}
  DrawingTest(int width, int height) : canvas(width, height), platform(canvas), app(platform) {}

  // The painters' view of the application as it stands now.
  DrawContext dc() { return DrawContextOf(app); }

  ImageCanvas canvas;
  HeadlessPlatform platform;
  App app;
};

}  // namespace zuzever::testing_view
