// Locus traces: erasing or tracing a moving object, the store of records
// and its growth, and drawing the stored traces again.
#include "support/drawing_fixture.h"
#include "geometry/pipeline.h"
#include "view/figure_drawing.h"
#include "view/locus.h"
#include "view/palette.h"

namespace zuzever::testing_view {
namespace {

using Locus = DrawingTest;

// A cross (marker 1) at the origin has its top-left end at (15, 10), which is painted in locus
// colour 12. The stored copy keeps marker and validity and takes the locus colour as its Color.
TEST_F(Locus, TracingDrawsInTheLocusColourAndRecordsACopy) {
  const ObjRef a = AddPoint(app.store, 0, 0, 1);
  app.store.objects.Point(a.index).LocusColor = 12;
  SetLocusSwitch(app, kTrue);
  EXPECT_EQ(platform.Panel(3), "軌");
  LocusStep(dc(), app.locus, a);
  EXPECT_EQ(PixelAt(canvas, 15, 10), kPalette[12]);
  ASSERT_EQ(app.locus.counts[kPointKind], 1);
  const GeoPoint& stored = app.locus.points[1];
  EXPECT_EQ(stored.Color, 12);
  EXPECT_EQ(stored.Marker, 1);
  EXPECT_EQ(stored.chk, kTrue);
}

TEST_F(Locus, WithoutTheSwitchOrALocusColourTheStepOnlyErases) {
  // The two cases are: switch off while the point has locus colour 12, and switch on while it has
  // locus colour 0. In both, the step only erases what DrawObject drew and records nothing.
  for (Int16 sw : {kFalse, kTrue}) {
    canvas.Clear(kBackground);
    LocusReset(app.locus);
    app.locus.LocusSW = sw;
    const ObjRef a = AddPoint(app.store, 0.1, 0.1, 1);
    const ObjRef l = AddLineThrough(app.store, -1, 0.3, 1, -0.2, kSegment);
    const ObjRef c = AddCircle(app.store, 0, 0, 0.5);
    app.store.objects.Point(a.index).LocusColor = sw != 0 ? 0 : 12;
    TakeSnapshot(app.store);
    for (ObjRef r : {a, l, c}) DrawObject(dc(), r, kOwnColorCode);
    for (ObjRef r : {a, l, c}) LocusStep(dc(), app.locus, r);
    EXPECT_TRUE(OnlyBackground(canvas)) << sw;
    EXPECT_EQ(app.locus.counts[kPointKind] + app.locus.counts[kLineKind] +
                  app.locus.counts[kCircleKind], 0);
  }
}

TEST_F(Locus, FixedObjectsAreNeitherErasedNorTraced) {
  const ObjRef a = AddPoint(app.store, 0, 0, 1);
  app.store.objects.Point(a.index).LocusColor = 12;
  // chk 2 leaves the black cross in place and adds no record.
  app.store.objects.Point(a.index).chk = 2;
  app.locus.LocusSW = kTrue;
  DrawPointMark(dc(), app.store.objects.Point(a.index));
  LocusStep(dc(), app.locus, a);
  EXPECT_EQ(PixelAt(canvas, 15, 10), kBlack);
  EXPECT_EQ(app.locus.counts[kPointKind], 0);
}

TEST_F(Locus, TheStoreGrowsByFiftySlotsAndKeepsItsRecords) {
  const ObjRef a = AddPoint(app.store, 0, 0, 0);
  GeoPoint& p = app.store.objects.Point(a.index);
  p.LocusColor = 3;
  app.locus.LocusSW = kTrue;
  for (int i = 1; i <= 200; ++i) {
    p.X = i / 1000.0;
    LocusStep(dc(), app.locus, a);
  }
  // Slot 0 is unused, so 200 records fill a vector of 201 entries.
  EXPECT_EQ(app.locus.points.size(), 201u);
  p.X = 0.201;
  // The 201st record grows the vector by 50 to 251, and the earlier records survive the growth.
  LocusStep(dc(), app.locus, a);
  EXPECT_EQ(app.locus.points.size(), 251u);
  EXPECT_EQ(app.locus.counts[kPointKind], 201);
  for (int i = 1; i <= 201; ++i) EXPECT_DOUBLE_EQ(app.locus.points[i].X, i / 1000.0) << i;
  for (int i = 202; i <= 251; ++i) LocusStep(dc(), app.locus, a);
  // Record 251 needs slot 251, so the vector grows again to 301.
  EXPECT_EQ(app.locus.points.size(), 301u);
}

TEST_F(Locus, AKindStopsRecordingAt32767AndStillDrawsWhatItHas) {
  const ObjRef l = AddLineThrough(app.store, 0, 0, 1, 0, kRay);
  app.store.objects.Line(l.index).LocusColor = 9;
  app.locus.LocusSW = kTrue;
  // The count stops at kLocusMaxRecords. The vector reached 32801 = 201 + 50 × 652, the first size
  // above 32767 on the steps of 50.
  for (int i = 0; i < 32770; ++i) LocusStep(dc(), app.locus, l);
  EXPECT_EQ(app.locus.counts[kLineKind], kLocusMaxRecords);
  EXPECT_EQ(app.locus.lines.size(), 32801u);
  canvas.Clear(kBackground);
  LocusRedraw(dc(), app.locus);
  // The stored rays are still drawn from the origin to the right edge.
  EXPECT_EQ(PixelAt(canvas, 40, 15), kPalette[9]);
  EXPECT_EQ(app.locus.lines[kLocusMaxRecords].LineType, kRay);
}

TEST_F(Locus, RedrawDrawsValidStoredRecordsOnlyAndTheFullRedrawKeepsThem) {
  const ObjRef a = AddPoint(app.store, 0, 0, 4);
  const ObjRef c = AddCircle(app.store, 0, 0, 0.25);
  app.store.objects.Point(a.index).LocusColor = 12;
  app.store.objects.Circle(c.index).LocusColor = 9;
  // Colour 0 keeps the objects out of the draw pass, so the pixels checked after RedrawAll come
  // only from traces.
  app.store.objects.Point(a.index).Color = 0;  // left out of the draw pass
  app.store.objects.Circle(c.index).Color = 0;
  app.locus.LocusSW = kTrue;
  LocusStep(dc(), app.locus, a);
  LocusStep(dc(), app.locus, c);
  app.store.objects.Circle(c.index).chk = 0;
  app.store.objects.Circle(c.index).Radius = 0.5;
  LocusStep(dc(), app.locus, c);  // recorded while invalid: never drawn
  EXPECT_EQ(app.locus.counts[kCircleKind], 2);
  SetLocusSwitch(app, kFalse);
  RedrawAll(app);
  EXPECT_EQ(PixelAt(canvas, 20, 15), kPalette[12]);
  EXPECT_EQ(PixelAt(canvas, 25, 15), kPalette[9]);
  // (30, 15) would lie on the second circle record, of radius 0.5, which was stored with chk 0.
  EXPECT_EQ(PixelAt(canvas, 30, 15), kBackground);
  ClearLocus(app);
  EXPECT_EQ(app.locus.counts[kPointKind], 0);
  // ClearLocus resets the counts but keeps the vector's size, and it leaves only the background on
  // the canvas.
  EXPECT_EQ(app.locus.points.size(), 201u);
  EXPECT_TRUE(OnlyBackground(canvas));
}

}  // namespace
}  // namespace zuzever::testing_view
