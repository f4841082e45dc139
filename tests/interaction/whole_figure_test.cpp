// The whole figure drawn once on another canvas is the picture the full
// redraw left on the canvas the figure lives on.
#include "platform/switchable_canvas.h"
#include "support/drawing_fixture.h"

namespace zuzever::testing_view {
namespace {

constexpr Rgb kTraceRed{255, 0, 0};  // locus colour 12, drawn by nothing else

TEST(WholeFigure, OnAnotherCanvasIsWhatTheFullRedrawLeftTracesIncluded) {
  ByteMasks texts;
  PixelCanvas window(121, 91, &texts);
  PixelCanvas picture(121, 91, &texts);
  SwitchableCanvas canvas(window);
  HeadlessPlatform platform(canvas);
  App app(platform);
  app.view.AxisSW = kTrue;
  const ObjRef a = AddPoint(app.store, -1, -0.5, 1);
  SetObjName(app.store, a, "A");
  app.store.objects.Point(a.index).LocusColor = 12;
  app.store.objects.Line(AddLineThrough(app.store, -1, 1, 1, 0, kSegment).index).LocusColor = 12;
  app.store.objects.Circle(AddCircle(app.store, 0.5, 0, 0.6).index).LocusColor = 12;
  AddNumber(app.store, "r", 0.6, 0);
  app.locus.LocusSW = kTrue;
  for (int step = 0; step < 4; ++step) {
    for (Int16 kind = kPointKind; kind <= kCircleKind; ++kind) LocusStep(DrawContextOf(app), app.locus, ObjRef{kind, 1});
    app.store.objects.Point(1).X += 0.2;
    app.store.objects.Line(1).Y1 -= 0.2;
    app.store.objects.Circle(1).Radius += 0.1;
  }
  RedrawAll(app);

  canvas.SwitchTo(picture);
  DrawWholeFigure(app);
  EXPECT_TRUE(picture.Pixels() == window.Pixels());
  EXPECT_GT(PixelsOf(picture, kTraceRed).size(), 100u);
}

}  // namespace
}  // namespace zuzever::testing_view
