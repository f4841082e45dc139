/*
 * Checks where a point bound to a segment, ray, whole line, reversed line or circle is placed: at
 * the carrier point nearest a press, or at the carrier's resting place when there is no press. It
 * also checks that evaluating the figure afterwards leaves the point there. Each parameter case
 * builds one carrier through the fixture and adds a PBND step whose output point is bound to it.
 * It then places the point and evaluates twice, checking the position and that the platform
 * recorded no event.
 */
#include "geometry/bound_placement.h"

#include <gtest/gtest.h>

#include <optional>

#include "geometry/kernels.h"
#include "step_fixture.h"

namespace zuzever {
namespace {

// Tolerance on each coordinate, so that only rounding passes.
constexpr double kNear = 1e-9;

enum class Carrier { kSegment, kRay, kLine, kReversedLine, kCircle };

struct PlacementCase {
  Carrier carrier;
  std::optional<Vec2> press;  // none: placed without a position
  Vec2 expected;
};

class BoundPlacementTest : public StepFixture, public testing::WithParamInterface<PlacementCase> {
 protected:
  // Every line carrier runs through (0,0) and (4,2), and the circle has centre (1,1) and radius 2;
  // every expected position below follows from these.
  ObjRef AddCarrier(Carrier carrier) {
    switch (carrier) {
      case Carrier::kSegment: return AddSegment(0, 0, 4, 2);
      case Carrier::kRay: return zuzever::AddLineThrough(store(), 0, 0, 4, 2, kRay);
      case Carrier::kLine: return zuzever::AddLineThrough(store(), 0, 0, 4, 2, kWholeLine);
      // Placing measures along the direction, here against P1 -> P2.
      case Carrier::kReversedLine: {
        const ObjRef line = zuzever::AddLineThrough(store(), 0, 0, 4, 2, kWholeLine);
        GeoLine& l = this->line(line.index);
        // Negating the direction leaves the same set of points, so a press gives the same nearest
        // point (-2.4,-1.2) as on the plain line, and the resting place is still expected at
        // (2,1), midway between the two points.
        l.DirX = -l.DirX;
        l.DirY = -l.DirY;
        return line;
      }
      case Carrier::kCircle: return AddCircle(1, 1, 2);
    }
    return {};
  }
};

// The point is placed as the new point is, then the figure is evaluated as
// every redraw does: it has to stay where it was put, without a beep.
TEST_P(BoundPlacementTest, StartsAtTheNearestPointOrTheRestingPlaceAndStaysThere) {
  const PlacementCase& c = GetParam();
  const ObjRef carrier = AddCarrier(c.carrier);
  const Int16 step = AddStep("PBND", {carrier}, {kPointKind});
  GeoPoint& p = point(Output(step).index);
  p.BoundKind = carrier.kind;
  p.BoundIndex = carrier.index;
  p.Independent = kTrue;
  if (c.press) {
    PutNearestOnCarrier(store(), p, c.press->x, c.press->y);
  } else {
    PutAtCarrierRest(store(), p);
  }
  // Checked once right after placement and once after an evaluation; a second evaluation then runs
  // before the events are checked.
  for (int evaluated = 0; evaluated < 2; ++evaluated) {
    EXPECT_NE(p.chk, 0);
    EXPECT_NEAR(p.X, c.expected.x, kNear);
    EXPECT_NEAR(p.Y, c.expected.y, kNear);
    Evaluate();
  }
  // The message reads the first event only when the check fails, that is, only when there is one.
  EXPECT_TRUE(platform.Events().empty()) << platform.Events().front();
}

// Worked case: on the segment the press (1,3) projects at t = ((1,3)·(4,2))/20 = 0.5, giving
// (2,1). The press (9,2) gives t = 2 and (-3,0) gives t = -0.6; the segment clamps both to its
// ends, the ray only the second to its start, giving (8,4), and the whole line keeps (-2.4,-1.2).
// On the circle a press lands at radius 2 along the way from the centre, and a press at the centre
// expects (3,1), the resting place.
INSTANTIATE_TEST_SUITE_P(
    Carriers, BoundPlacementTest,
    testing::Values(PlacementCase{Carrier::kSegment, Vec2{1, 3}, {2, 1}},
                    PlacementCase{Carrier::kSegment, Vec2{9, 2}, {4, 2}},    // past the end
                    PlacementCase{Carrier::kSegment, Vec2{-3, 0}, {0, 0}},   // before the start
                    PlacementCase{Carrier::kSegment, std::nullopt, {2, 1}},  // midway
                    PlacementCase{Carrier::kRay, Vec2{-3, 0}, {0, 0}},
                    PlacementCase{Carrier::kRay, Vec2{9, 2}, {8, 4}},
                    PlacementCase{Carrier::kLine, Vec2{-3, 0}, {-2.4, -1.2}},
                    PlacementCase{Carrier::kReversedLine, Vec2{-3, 0}, {-2.4, -1.2}},
                    PlacementCase{Carrier::kReversedLine, std::nullopt, {2, 1}},
                    PlacementCase{Carrier::kCircle, Vec2{1, 5}, {1, 3}},
                    PlacementCase{Carrier::kCircle, Vec2{-5, 1}, {-1, 1}},
                    PlacementCase{Carrier::kCircle, Vec2{1, 1}, {3, 1}},  // at the centre
                    PlacementCase{Carrier::kCircle, std::nullopt, {3, 1}}));

}  // namespace
}  // namespace zuzever
