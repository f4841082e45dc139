// The full redraw paints the stored traces from canvas layers; whatever
// changed in the store or the view since the layers were drawn, the result
// must be what drawing every stored record anew, in order, gives.
#include <functional>
#include <string>

#include "support/drawing_fixture.h"
#include "geometry/pipeline.h"
#include "view/figure_drawing.h"
#include "view/locus.h"
#include "shell/view_commands.h"

namespace zuzever::testing_view {
namespace {

// Type 3 is the ray that runs up to its second point rather than away from its first.
constexpr Int16 kReversedRay = 3;

// The reference drawing: every stored record, straight onto the canvas, in storage order. Points
// come first, then lines, then circles, with indices 1..count; slot 0 is not used.
void DrawRecordByRecord(App& app) {
  const LocusStore& locus = app.locus;
  const DrawContext dc = DrawContextOf(app);
  for (Int16 i = 1; i <= locus.counts[kPointKind]; ++i) DrawPointMark(dc, locus.points[i]);
  for (Int16 i = 1; i <= locus.counts[kLineKind]; ++i) DrawLineObj(dc, locus.lines[i]);
  for (Int16 i = 1; i <= locus.counts[kCircleKind]; ++i) DrawCircleObj(dc, locus.circles[i]);
}

// Points of several marks, lines of every type and circles, crossing each
// other, each leaving traces in its own locus colour (black among them).
class LocusTraceLayers : public DrawingTest {
 protected:
  // Seven points, four lines and three circles on a 121 × 91 canvas, each with its own locus
  // colour.
  LocusTraceLayers() : DrawingTest(121, 91) {
    const Int16 markers[] = {0, 1, 2, 4, 12, 20, 22};
    const Int16 point_colours[] = {12, 7, 9, 2, 14, 13, 7};
    for (int i = 0; i < 7; ++i) {
      const ObjRef p = AddPoint(app.store, -1.5 + 0.45 * i, -1 + 0.3 * i, markers[i]);
      app.store.objects.Point(p.index).LocusColor = point_colours[i];
    }
    const Int16 line_types[] = {kWholeLine, kSegment, kRay, kReversedRay};
    const Int16 line_colours[] = {9, 4, 7, 3};
    for (int i = 0; i < 4; ++i) {
      const ObjRef l = AddLineThrough(app.store, -1 + 0.3 * i, -0.8, 0.5, 0.4 + 0.2 * i, line_types[i]);
      app.store.objects.Line(l.index).LocusColor = line_colours[i];
    }
    for (auto [r, colour] : {std::pair{0.6, Int16{12}}, {1.1, Int16{5}}, {0.9, Int16{1}}}) {
      const ObjRef c = AddCircle(app.store, 0.2, -0.1, r);
      app.store.objects.Circle(c.index).LocusColor = colour;
    }
    // Circle 3 is recorded at every step but draws nothing, so it tests records with chk 0.
    app.store.objects.Circle(3).chk = 0;  // traced but never drawn
    app.locus.LocusSW = kTrue;
  }

  // Drag steps: every object leaves a trace where it is, then moves on.
  void Trace(int steps) {
    ObjectTables& objects = app.store.objects;
    for (int s = 0; s < steps; ++s) {
      // Every object is recorded before anything moves, so step s records the positions left by s
      // earlier shifts.
      for (Int16 kind = kPointKind; kind <= kCircleKind; ++kind) {
        for (Int16 i = 1; i <= app.store.NumOfObj[kind]; ++i) LocusStep(dc(), app.locus, ObjRef{kind, i});
      }
      for (Int16 i = 1; i <= app.store.NumOfObj[kPointKind]; ++i) {
        objects.Point(i).X += 0.07;
        objects.Point(i).Y -= 0.05;
      }
      for (Int16 i = 1; i <= app.store.NumOfObj[kLineKind]; ++i) {
        GeoLine& l = objects.Line(i);
        l.X1 += 0.06;
        l.X2 += 0.06;
        l.Y2 -= 0.04;
      }
      for (Int16 i = 1; i <= app.store.NumOfObj[kCircleKind]; ++i) {
        objects.Circle(i).CX -= 0.05;
        objects.Circle(i).Radius += 0.03;
      }
    }
  }

  void ExpectLayersMatchRecordByRecord(const std::string& when) {
    // Both paths start from the same kFill canvas and are compared over the whole pixel buffer.
    canvas.Clear(kFill);
    DrawRecordByRecord(app);
    const auto direct = canvas.Pixels();
    canvas.Clear(kFill);
    LocusRedraw(dc(), app.locus);
    EXPECT_TRUE(canvas.Pixels() == direct) << when;
  }
};

TEST_F(LocusTraceLayers, MatchDrawingEveryRecordAfterAppendingAndViewChanges) {
  Trace(5);
  // RedrawAll draws the layers for the first time. The Trace calls that follow append to an
  // existing store.
  RedrawAll(app);
  ExpectLayersMatchRecordByRecord("built");
  // Enough traces are drawn that a match cannot come from two blank canvases.
  EXPECT_GT(PixelsOtherThan(canvas, kFill).size(), 500u);
  Trace(3);
  ExpectLayersMatchRecordByRecord("appended");
  ExpectLayersMatchRecordByRecord("unchanged");

  struct Change {
    const char* name;
    std::function<void()> apply;
  };
  // Each change is checked, then more records are appended and it is checked again. "resize and
  // back" resizes the canvas without calling CanvasSizeChanged.
  const std::vector<Change> changes = {
      {"zoom in", [&] { ZoomIn(app); }},
      {"zoom out", [&] { ZoomOut(app); }},
      {"resize", [&] { canvas.Resize(140, 70); CanvasSizeChanged(app); }},
      {"resize and back", [&] { canvas.Resize(60, 60); canvas.Resize(140, 70); }},
      {"pen width 3", [&] { app.canvas.SetLineWidth(3); }},
      {"dotted lines", [&] { app.canvas.SetStyle(LineStyle::kDotted); }},
      {"pen width 2", [&] { app.canvas.SetLineWidth(2); }},
      {"solid lines", [&] { app.canvas.SetStyle(LineStyle::kSolid); }},
  };
  for (const Change& change : changes) {
    change.apply();
    ExpectLayersMatchRecordByRecord(change.name);
    Trace(2);
    ExpectLayersMatchRecordByRecord(std::string(change.name) + ", appended");
  }
}

TEST_F(LocusTraceLayers, MatchDrawingEveryRecordAfterTheStoreWasEmptiedOrReplaced) {
  Trace(6);
  ExpectLayersMatchRecordByRecord("built");
  LocusReset(app.locus);
  // The record counts equal the ones before the reset while the positions differ, so the counts
  // alone cannot tell that the layer is out of date.
  Trace(6);  // as many records as before the reset, elsewhere
  ExpectLayersMatchRecordByRecord("refilled");

  const LocusStore saved = app.locus;
  Trace(4);
  ExpectLayersMatchRecordByRecord("grown");
  // A copy with fewer records is put back in place of the grown store.
  app.locus = saved;
  ExpectLayersMatchRecordByRecord("earlier store put back");

  // The line count shrinks while the records past index 2 are still stored.
  app.locus.counts[kLineKind] = 2;
  ExpectLayersMatchRecordByRecord("fewer lines");
  ResetFigure(app);
  ExpectLayersMatchRecordByRecord("new figure");
  // After ResetFigure nothing is left to draw.
  EXPECT_TRUE(PixelsOtherThan(canvas, kFill).empty());
}

TEST_F(LocusTraceLayers, RecordsInNoPaletteColourAreReportedWhenDrawnIntoTheirLayer) {
  // Locus colours 16, 17 and -1 are outside the palette.
  app.store.objects.Point(1).LocusColor = 16;
  app.store.objects.Line(1).LocusColor = 17;
  app.store.objects.Circle(1).LocusColor = -1;
  Trace(1);
  const auto reports = [&] {
    std::vector<std::string> events(platform.Events().begin(), platform.Events().end());
    platform.ClearEvents();
    return events;
  };
  const std::vector<std::string> each_once = {"message: 16", "message: 17", "message: -1"};
  // This discards the events from Trace, so later checks see only those from redrawing.
  reports();
  RedrawAll(app);
  // Each bad colour is reported once per rebuild of its layer. A second RedrawAll with nothing
  // changed reports nothing, and ZoomIn reports all three again.
  EXPECT_EQ(reports(), each_once);
  RedrawAll(app);
  EXPECT_TRUE(reports().empty());
  ZoomIn(app);
  EXPECT_EQ(reports(), each_once);
}

}  // namespace
}  // namespace zuzever::testing_view
