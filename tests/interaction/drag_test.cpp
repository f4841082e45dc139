// A drag step erases every object where it was and draws it where it is, so
// its canvas matches a full redraw of the figure in its new state.
#include "interaction/dragging.h"
#include "interaction/keys.h"
#include "support/drawing_fixture.h"
#include "view/palette.h"

namespace zuzever::testing_view {
namespace {

class DragRedraw : public DrawingTest {
 protected:
  DragRedraw() : DrawingTest(201, 151) {
    for (auto [x, y] : {std::pair{-2.0, -1.0}, {1.5, -1.5}, {0.5, 2.0}}) AddPoint(app.store, x, y, 1);
    AddStep(app.store, "L1", {{kPointKind, 1}, {kPointKind, 2}}, {kLineKind});
    AddStep(app.store, "C2", {{kPointKind, 3}, {kPointKind, 1}}, {kCircleKind});
    AddStep(app.store, "ND2P", {{kPointKind, 1}, {kPointKind, 3}}, {kNumberKind});
    SetObjName(app.store, {kNumberKind, 1}, "AC");
    app.settings.NumOfDigits = 3;
    RedrawAll(app);
    app.drag.MovingPoint = 1;
  }
};

TEST_F(DragRedraw, LeavesTheCanvasAFullRedrawWouldDraw) {
  const auto before = canvas.Pixels();
  DragTo(app, -1.2, 0.4);
  DragTo(app, -0.7, 0.9);
  EXPECT_NE(canvas.Pixels(), before);
  const auto dragged = canvas.Pixels();
  RedrawAll(app);
  EXPECT_EQ(dragged, canvas.Pixels());
}

TEST_F(DragRedraw, WithLociOnTracesStayAndTheRecordsAreTheOldPositions) {
  app.store.objects.Point(1).LocusColor = 12;
  app.store.objects.Line(1).LocusColor = 9;
  SetLocusSwitch(app, kTrue);
  DragTo(app, -1.2, 0.4);
  // Point 1 is recorded by the step and again before the evaluation.
  EXPECT_EQ(app.locus.counts[kPointKind], 2);
  EXPECT_EQ(app.locus.counts[kLineKind], 1);
  EXPECT_DOUBLE_EQ(app.locus.points[1].X, -2.0);
  EXPECT_DOUBLE_EQ(app.locus.points[2].X, -1.2f);  // the pointer's float
  EXPECT_DOUBLE_EQ(app.locus.lines[1].X1, -2.0);
  EXPECT_FALSE(PixelsOf(canvas, kPalette[12]).empty());
  RedrawAll(app);
  EXPECT_FALSE(PixelsOf(canvas, kPalette[9]).empty());
}

// With direct manipulation a step is a full redraw after the same records.
TEST_F(DragRedraw, WithDirectManipulationTheSameTracesAndAFullRedraw) {
  app.direct = true;
  app.store.objects.Point(1).LocusColor = 12;
  app.store.objects.Line(1).LocusColor = 9;
  SetLocusSwitch(app, kTrue);
  DragTo(app, -1.2, 0.4);
  DragTo(app, -0.7, 0.9);
  EXPECT_EQ(app.locus.counts[kPointKind], 4);
  EXPECT_EQ(app.locus.counts[kLineKind], 2);
  EXPECT_DOUBLE_EQ(app.locus.lines[2].X1, -1.2f);
  const auto dragged = canvas.Pixels();
  EXPECT_FALSE(PixelsOf(canvas, kPalette[9]).empty());
  RedrawAll(app);
  EXPECT_EQ(dragged, canvas.Pixels());
}

// The drag step erases the label in the background colour; with labels
// off nothing sets the text colour again before the number list is drawn.
TEST_F(DragRedraw, WithLabelsOffTheNumberListStaysInTheTextColourAfterADrag) {
  app.settings.NotChrDisp = kTrue;
  DragTo(app, -1.2, 0.4);
  RedrawAll(app);
  const auto after_drag = canvas.Pixels();
  app.canvas.SetTextColor(kBlack);
  RedrawAll(app);
  EXPECT_EQ(after_drag, canvas.Pixels());
}

TEST_F(DragRedraw, LeavesTheModeStackAsItWas) {
  DragTo(app, -1.2, 0.4);
  EXPECT_EQ(CurrentMode(app), kModeStandard);
  EXPECT_EQ(app.modes.top, 1);
}

TEST_F(DragRedraw, WithoutAMovingPointIsAFullRedraw) {
  app.drag.MovingPoint = 0;
  const GeoPoint before = app.store.objects.Point(1);
  DragTo(app, -1.2, 0.4);
  EXPECT_DOUBLE_EQ(app.store.objects.Point(1).X, before.X);
  const auto drawn = canvas.Pixels();
  RedrawAll(app);
  EXPECT_EQ(drawn, canvas.Pixels());
}

// With large points on, a free point is a disc of radius 2 around its pixel
// and a point a step computes stays one pixel; the disc goes with the point
// when it is dragged, by the pointer or by the keys.
class LargePoints : public DrawingTest {
 protected:
  static constexpr Rgb kPointColour{255, 0, 0};  // logical colour 12

  // The pixels of the point's colour, and those a disc around (cx, cy) has.
  std::vector<PixelPos> Drawn() { return PixelsOf(canvas, kPointColour); }
  // A point at the origin, pixel (20, 15), without a label to cover it.
  GeoPoint& AddUnnamedPoint() {
    const ObjRef p = AddPoint(app.store, 0, 0, kDotMarker, 12);
    SetObjName(app.store, p, "");
    return app.store.objects.Point(p.index);
  }
  static std::vector<PixelPos> Disc(int cx, int cy) {
    std::vector<PixelPos> disc;
    for (int y = cy - 2; y <= cy + 2; ++y) {
      for (int x = cx - 2; x <= cx + 2; ++x) {
        if ((x - cx) * (x - cx) + (y - cy) * (y - cy) <= 6) disc.emplace_back(x, y);
      }
    }
    return disc;
  }
};

TEST_F(LargePoints, FreeAndBoundPointsAreDiscsComputedOnesAPixel) {
  struct Case {
    const char* what;
    bool large;
    Int16 independent;
    Int16 bound_kind;
    std::vector<PixelPos> drawn;
  };
  const std::vector<Case> cases = {
      {"free, option off", false, kTrue, 0, {{20, 15}}},
      {"free", true, kTrue, 0, Disc(20, 15)},
      {"bound", true, kTrue, kLineKind, Disc(20, 15)},
      {"computed", true, 0, 0, {{20, 15}}},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    ResetFigure(app.store, kObjCapacity);
    GeoPoint& p = AddUnnamedPoint();
    p.Independent = c.independent;
    if (c.bound_kind != 0) {
      // A carrier through the point that the draw pass leaves out.
      const ObjRef carrier = AddLine(app.store, 0, 0, 1, 0);
      app.store.objects.Line(carrier.index).Color = 0;
      p.BoundKind = carrier.kind;
      p.BoundIndex = carrier.index;
    }
    app.settings.large_points = c.large;
    RedrawAll(app);
    EXPECT_EQ(Drawn(), c.drawn);
  }
}

TEST_F(LargePoints, ADraggedDiscLeavesNothingWhereItWas) {
  AddUnnamedPoint();
  app.settings.large_points = true;
  RedrawAll(app);
  app.drag.MovingPoint = 1;
  DragTo(app, -0.5f, 0.25f);
  EXPECT_EQ(Drawn(), Disc(10, 10));
  const auto dragged = canvas.Pixels();
  RedrawAll(app);
  EXPECT_EQ(canvas.Pixels(), dragged);

  // The key step marks the point with circles of its own; the disc it
  // started from is gone.
  DragByKey(app, kKeyRight);
  for (const PixelPos& pixel : Disc(10, 10)) {
    EXPECT_NE(PixelAt(canvas, pixel.first, pixel.second), kPointColour);
  }
}

// A bound point follows the pointer along its carrier: on a circle in the
// pointer's direction seen from the centre, on a segment to the foot of the
// perpendicular, held at an end with a beep.
TEST(DragBound, PointsFollowTheirCarrier) {
  struct Case {
    const char* what;
    Int16 carrier_kind;
    float x, y;
    double want_x, want_y;
    bool beeps;
  };
  const Case cases[] = {
      {"circle, pointer far out", kCircleKind, 5.5f, 1.0f, 2.5, 1.0, false},
      {"circle, pointer inside", kCircleKind, 0.5f, 0.5f, 0.5, -1.0, false},
      {"segment, between its ends", kLineKind, 0.25f, 3.0f, 0.25, 0.0, false},
      {"segment, beyond its end", kLineKind, 4.0f, -1.0f, 1.0, 0.0, true},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    PixelCanvas canvas(201, 151);
    HeadlessPlatform platform(canvas);
    App app(platform);
    const ObjRef carrier = c.carrier_kind == kCircleKind
                               ? AddCircle(app.store, 0.5, 1.0, 2.0)
                               : AddLineThrough(app.store, -1, 0, 1, 0, kSegment);
    const ObjRef p = AddPoint(app.store, 0, 0, 1);
    GeoPoint& bound = app.store.objects.Point(p.index);
    bound.BoundKind = carrier.kind;
    bound.BoundIndex = carrier.index;
    RedrawAll(app);
    platform.ClearEvents();
    app.drag.MovingPoint = p.index;
    DragTo(app, c.x, c.y);
    EXPECT_NEAR(bound.X, c.want_x, 1e-9);
    EXPECT_NEAR(bound.Y, c.want_y, 1e-9);
    EXPECT_EQ(!platform.Events().empty() && platform.Events().front() == "beep", c.beeps);
  }
}

}  // namespace
}  // namespace zuzever::testing_view
