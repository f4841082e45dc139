// Laying the world over the canvas, the zoom commands, grid and axes, and
// canvases too small to draw on.
#include <chrono>

#include "support/drawing_fixture.h"
#include "geometry/pipeline.h"
#include "view/figure_drawing.h"
#include "view/number_list.h"
#include "view/view_transform.h"
#include "shell/view_commands.h"

namespace zuzever::testing_view {
namespace {

// This grey marks grid and axes drawn with the switch on; kGreyOff is what toggling them off
// draws.
constexpr Rgb kGreyOn{170, 170, 170};
constexpr Rgb kGreyOff{190, 190, 190};
// The one event the platform records when zooming in past the limit.
const std::string kLimitEvent = std::string("message: ") + kZoomLimitMessage;

// MaxOfX is dp times half of one less than the width: at start-up 0.05 × 200 = 10 for 401 pixels,
// and 0.05 × 150 = 7.5 for 301 rows.
TEST(ViewTransform, TheStartUpScaleGivesTenUnitsEachSideOfA401PixelCanvas) {
  NullCanvas canvas(401, 301);
  HeadlessPlatform platform(canvas);
  App app(platform);
  EXPECT_DOUBLE_EQ(app.view.MaxOfX, 10);
  EXPECT_DOUBLE_EQ(app.view.MaxOfY, 7.5);
  // World 0 falls on the middle of pixel column 200 and pixel row 150.
  EXPECT_DOUBLE_EQ(app.canvas.PixelX(0), 200.5);
  EXPECT_DOUBLE_EQ(app.canvas.PixelY(0), 150.5);
  EXPECT_LT(app.canvas.PixelY(1), app.canvas.PixelY(0));  // y points up
  EXPECT_DOUBLE_EQ(app.canvas.WorldX(200.5), 0);
  EXPECT_DOUBLE_EQ(app.canvas.WorldY(app.canvas.PixelY(2.25)), 2.25);
  // Resizing keeps dp, so 801 pixels give 0.05 × 400 = 20.
  canvas.Resize(801, 301);
  CanvasSizeChanged(app);
  EXPECT_DOUBLE_EQ(app.view.MaxOfX, 20);  // same scale, wider view
}

using Zoom = DrawingTest;

// Each zoom-in halves dp: 0.05 / 2^8 = 0.0001953125 after eight, and MaxOfX is 20 dp on this
// 41-pixel canvas. The ninth zoom-in reports the limit and goes back to the standard, 20 × 0.05 =
// 1.
TEST_F(Zoom, EightMagnificationsAreAllowedAndTheNinthReturnsToTheStandard) {
  for (int i = 0; i < 8; ++i) ZoomIn(app);
  EXPECT_DOUBLE_EQ(app.view.dp, 0.0001953125);
  EXPECT_DOUBLE_EQ(app.view.MaxOfX, 0.0001953125 * 20);
  EXPECT_TRUE(platform.Events().empty());
  ZoomIn(app);
  EXPECT_EQ(platform.Events(), std::deque<std::string>{kLimitEvent});
  EXPECT_DOUBLE_EQ(app.view.dp, kStandardDp);
  EXPECT_DOUBLE_EQ(app.view.MaxOfX, 1);
}

// Each zoom-out doubles dp: 0.05 × 2^5 = 1.6. ZoomDefault returns to the standard, so MaxOfY is 15
// × 0.05 = 0.75 on 31 rows.
TEST_F(Zoom, ShrinkingHasNoLimitAndTheStandardComesBack) {
  for (int i = 0; i < 5; ++i) ZoomOut(app);
  EXPECT_DOUBLE_EQ(app.view.dp, 1.6);
  ZoomDefault(app);
  EXPECT_DOUBLE_EQ(app.view.dp, kStandardDp);
  EXPECT_DOUBLE_EQ(app.view.MaxOfY, 0.75);
}

TEST_F(Zoom, EveryZoomRedrawsTheCanvas) {
  // The stray pixel must vanish and the point at the origin reappear at the canvas centre (20,
  // 15), so the zoom clears and then redraws.
  canvas.SetPixel(3, 3, kFill, 1);
  AddPoint(app.store, 0, 0, 0);
  ZoomOut(app);
  EXPECT_EQ(PixelAt(canvas, 3, 3), kBackground);
  EXPECT_EQ(PixelAt(canvas, 20, 15), kBlack);
}

// Doubling 0.05 a thousand and more times would pass the largest double, yet the view must stay
// finite and the grid must take bounded time. A zoom-in afterwards must not hit the limit message.
TEST_F(Zoom, EndlessShrinkingKeepsTheViewFiniteAndTheGridBounded) {
  app.view.AxisSW = kTrue;
  AddLineThrough(app.store, 0, 0, 1, 1, kWholeLine);
  const auto start = std::chrono::steady_clock::now();
  for (int i = 0; i < 1100; ++i) ZoomOut(app);
  EXPECT_LT(std::chrono::steady_clock::now() - start, std::chrono::seconds(20));
  EXPECT_TRUE(std::isfinite(app.view.MaxOfX * 15));
  EXPECT_GT(app.view.dp, 1e290);
  // Grid lines closer than a pixel grey every pixel column and row.
  for (int x = 0; x < 41; x += 3) EXPECT_EQ(PixelAt(canvas, x, 1), kGreyOn) << x;
  ZoomIn(app);
  EXPECT_TRUE(platform.Events().empty());
}

// 81 x 61 pixels: MaxOfX 2, MaxOfY 1.5; x = -1, 0, 1 fall on columns 20,
// 40, 60, y = 1, 0, -1 on rows 10, 30, 50.
class Grid : public DrawingTest {
 protected:
  Grid() : DrawingTest(81, 61) {}
};

TEST_F(Grid, GridLinesAreDottedAndAxesSolidInTheGreyOfTheSwitch) {
  app.view.AxisSW = kTrue;
  RedrawAll(app);
  // Dotted lines cross where both have a dot; the axes cross everything.
  for (int y = 0; y < 61; ++y) {
    // Column 20 is the dotted line x = -1: grey on every third row, plus row 30 where the solid
    // x-axis crosses it. Column 40 is the solid y-axis.
    EXPECT_EQ(PixelAt(canvas, 20, y), y % 3 == 0 || y == 30 ? kGreyOn : kBackground) << y;
    EXPECT_EQ(PixelAt(canvas, 40, y), kGreyOn) << y;
  }
  for (int x = 0; x < 81; ++x) {
    EXPECT_EQ(PixelAt(canvas, x, 10), x % 3 == 0 || x == 40 ? kGreyOn : kBackground) << x;
    EXPECT_EQ(PixelAt(canvas, x, 30), kGreyOn) << x;
  }
  // x = 2 falls just beyond the right edge; x = -2 on the first column.
  EXPECT_EQ(PixelAt(canvas, 80, 3), kBackground);
  EXPECT_EQ(PixelAt(canvas, 0, 3), kGreyOn);
  // Every pixel that is not background is the on-grey, so grid and axes draw nothing else.
  EXPECT_EQ(PixelsOf(canvas, kGreyOn).size(), PixelsOtherThan(canvas, kBackground).size());
}

TEST_F(Grid, TheAxisCommandDrawsAtOnceWithoutClearingAndTheRedrawLeavesItOut) {
  // The toggle draws over the canvas without clearing, so the stray pixel survives. Toggling off
  // overdraws in the off-grey, and only a full redraw removes the axes. The line style must also
  // end up solid again.
  canvas.SetPixel(5, 5, kFill, 1);
  ToggleAxis(app);
  EXPECT_EQ(app.view.AxisSW, kTrue);
  EXPECT_EQ(PixelAt(canvas, 40, 7), kGreyOn);
  EXPECT_EQ(PixelAt(canvas, 5, 5), kFill);
  ToggleAxis(app);
  EXPECT_EQ(app.view.AxisSW, kFalse);
  EXPECT_EQ(PixelAt(canvas, 40, 7), kGreyOff);
  EXPECT_EQ(PixelsOf(canvas, kGreyOn).size(), 0u);
  RedrawAll(app);
  EXPECT_TRUE(OnlyBackground(canvas));
  EXPECT_EQ(app.canvas.Style(), LineStyle::kSolid);
}

TEST_F(Grid, ErasingAPointAlsoWipesTheGridUnderIt) {
  app.view.AxisSW = kTrue;
  const ObjRef a = AddPoint(app.store, 0, 0, 4);
  RedrawAll(app);
  // Erasing the point at the origin clears its pixels, including the axis crossing at (40, 30),
  // while the axis half a unit away at row 20 keeps its grey.
  DrawObject(dc(), a, kEraseCode);
  EXPECT_EQ(PixelAt(canvas, 40, 30), kBackground);
  EXPECT_EQ(PixelAt(canvas, 40, 20), kGreyOn);
}

TEST(TinyCanvas, CanvasesOfOnePixelOrNoneDrawNothingAndRecoverWithASize) {
  // With side 1 there is no half-width, and with side 0 no pixel at all. Every drawing command
  // must still run, and MaxOfX must stay at or below 0. Resizing to 41 × 31 restores MaxOfX 20 ×
  // 0.05 = 1 and brings the drawing back.
  for (int side : {1, 0}) {
    PixelCanvas canvas(side, side);
    HeadlessPlatform platform(canvas);
    App app(platform);
    app.view.AxisSW = kTrue;
    const ObjRef a = AddPoint(app.store, 0, 0, 1);
    AddLineThrough(app.store, 0, 0, 1, 1, kWholeLine);
    AddCircle(app.store, 0, 0, 1);
    AddNumber(app.store, "AB", 2, 0);
    RedrawAll(app);
    ZoomIn(app);
    ZoomOut(app);
    DrawObject(DrawContextOf(app), a, kEraseCode);
    DrawNumberList(DrawContextOf(app));
    EXPECT_LE(app.view.MaxOfX, 0);
    EXPECT_EQ(app.canvas.WorldX(0.5), 0);
    canvas.Resize(41, 31);
    CanvasSizeChanged(app);
    EXPECT_DOUBLE_EQ(app.view.MaxOfX, 1);
    EXPECT_EQ(PixelAt(canvas, 15, 10), kBlack) << side;  // the cross is back
  }
}

}  // namespace
}  // namespace zuzever::testing_view
