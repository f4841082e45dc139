#pragma once
// An application on a small pixel canvas, with helpers to read pixels back.
#include <gtest/gtest.h>

#include "platform/headless_platform.h"
#include "interaction/app.h"
#include "interaction/redraw.h"
#include "shell/view_commands.h"
#include "support/figure_builder.h"
#include "support/pixel_reading.h"

namespace zuzever::testing_view {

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
