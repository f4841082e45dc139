// The view follows the wheel, a pinch and drags: the world point under the
// pointer stays on its pixel, a pan moves everything by the pixels asked,
// and past the magnification limit the standard view comes back.
#include "interaction/view_moves.h"

#include <cmath>

#include "support/drawing_fixture.h"

namespace zuzever::testing_view {
namespace {

class ViewMoves : public DrawingTest {
 protected:
  // Where world point (x, y) shows, in canvas pixels.
  std::pair<double, double> PixelOf(double x, double y) const {
    return {app.canvas.PixelX(x), app.canvas.PixelY(y)};
  }
};

constexpr double kPixelTolerance = 1e-6;

TEST_F(ViewMoves, AZoomKeepsTheWorldPointUnderThePointer) {
  struct Case {
    const char* name;
    double x, y, amount;
    bool wheel;
    double dp_after;
  };
  const Case cases[] = {
      {"a notch in", 2, 1, 1, true, kStandardDp / 1.25},
      {"two notches out", -7.5, 3, -2, true, kStandardDp * 1.25 * 1.25},
      {"a touchpad's fine step", 4, -5, 0.1, true, kStandardDp / std::pow(1.25, 0.1)},
      {"a pinch", -3, -2, 2, false, kStandardDp / 2},
  };
  for (const Case& c : cases) {
    StandardView(app);
    PanView(app, 13, -7);
    const auto before = PixelOf(c.x, c.y);
    const auto other_before = PixelOf(c.x + 1, c.y - 1);
    if (c.wheel) WheelZoom(app, c.x, c.y, c.amount);
    else ZoomAbout(app, c.x, c.y, c.amount);
    const auto after = PixelOf(c.x, c.y);
    EXPECT_NEAR(after.first, before.first, kPixelTolerance) << c.name;
    EXPECT_NEAR(after.second, before.second, kPixelTolerance) << c.name;
    EXPECT_DOUBLE_EQ(app.view.dp, c.dp_after) << c.name;
    // Another point moves away from it, or towards it, by the factor.
    const auto other_after = PixelOf(c.x + 1, c.y - 1);
    EXPECT_NEAR(other_after.first - after.first, (other_before.first - before.first) * kStandardDp / c.dp_after,
                kPixelTolerance)
        << c.name;
  }
}

TEST_F(ViewMoves, APanMovesEverythingByThePixelsAndADragHoldsItsPoint) {
  WheelZoom(app, 1, 1, 3);
  const auto before = PixelOf(2, 3);
  PanView(app, 40, -20);
  const auto after = PixelOf(2, 3);
  EXPECT_NEAR(after.first - before.first, 40, kPixelTolerance);
  EXPECT_NEAR(after.second - before.second, -20, kPixelTolerance);

  const double to_x = app.canvas.WorldX(10);
  const double to_y = app.canvas.WorldY(20);
  PanHolding(app, 2, 3, to_x, to_y);
  const auto held = PixelOf(2, 3);
  EXPECT_NEAR(held.first, 10, kPixelTolerance);
  EXPECT_NEAR(held.second, 20, kPixelTolerance);
}

TEST_F(ViewMoves, PastTheLimitTheMessageAndTheStandardView) {
  PanView(app, 40, -20);
  WheelZoom(app, 0, 0, 60);
  EXPECT_EQ(platform.Events(), (std::deque<std::string>{"message: そろそろ限界ですので,元の画面に戻します"}));
  EXPECT_DOUBLE_EQ(app.view.dp, kStandardDp);
  EXPECT_EQ(app.view.CentreX, 0);
  EXPECT_EQ(app.view.CentreY, 0);
}

}  // namespace
}  // namespace zuzever::testing_view
