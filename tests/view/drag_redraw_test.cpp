// A drag step erases every object where it was and draws it where it is, so
// its canvas matches a full redraw of the figure in its new state.
#include "drawing_fixture.h"
#include "geometry/pipeline.h"
#include "model/fixed_text.h"
#include "view/figure_drawing.h"
#include "view/locus.h"
#include "view/palette.h"

namespace zuzever::testing_view {
namespace {

class DragRedraw : public DrawingTest {
 protected:
  DragRedraw() : DrawingTest(201, 151) {
    for (auto [x, y] : {std::pair{-2.0, -1.0}, {1.5, -1.5}, {0.5, 2.0}}) {
      const ObjRef p = AddPoint(app, x, y);
      app.store.Objects.Point(p.index).Independent = kTrue;
    }
    AddStep("L1", {kPointKind, 1}, {kPointKind, 2}, {kLineKind, 1});
    AddStep("C2", {kPointKind, 3}, {kPointKind, 1}, {kCircleKind, 1});
    AddStep("ND2P", {kPointKind, 1}, {kPointKind, 3}, {kNumberKind, 1});
    app.store.NumOfObj[kLineKind] = 1;
    app.store.NumOfObj[kCircleKind] = 1;
    app.store.NumOfObj[kNumberKind] = 1;
    SetObjName(app.store, {kNumberKind, 1}, "AC");
    app.NumOfDigits = 3;
    RedrawAll(app);
  }

  void AddStep(const char* code, ObjRef in1, ObjRef in2, ObjRef out) {
    ConstStep& step = app.store.Step(++app.store.LMCT);
    step.Code = FixedText(code, kCodeWidth);
    step.Inputs[1] = in1;
    step.Inputs[2] = in2;
    step.Outputs[1] = out;
  }

  // What one mouse move of a drag does with point m.
  void DragTo(Int16 m, double x, double y) {
    GeoPoint moved = app.store.Objects.Point(m);
    app.store.Objects.Point(m).chk = kTrue;
    AnalyseSteps(app, ObjRef{kPointKind, m});
    app.store.Objects.Point(m).chk = kTrue;
    TakeSnapshot(app.store);
    moved.X = x;
    moved.Y = y;
    DrawLabel(app, ObjRef{kPointKind, m}, kEraseColor, kSnapshotTables);
    LocusStep(app, ObjRef{kPointKind, m});
    app.store.Objects.Point(m) = moved;
    RedrawMoved(app);
  }
};

TEST_F(DragRedraw, LeavesTheCanvasAFullRedrawWouldDraw) {
  const QImage before = canvas.Image();
  DragTo(1, -1.2, 0.4);
  DragTo(1, -0.7, 0.9);
  EXPECT_NE(canvas.Image(), before);
  const QImage dragged = canvas.Image();
  RedrawAll(app);
  EXPECT_EQ(dragged, canvas.Image());
}

TEST_F(DragRedraw, WithLociOnTracesStayAndTheRecordsAreTheOldPositions) {
  app.store.Objects.Point(1).LocusColor = 12;
  app.store.Objects.Line(1).LocusColor = 9;
  SetLocusSwitch(app, kTrue);
  DragTo(1, -1.2, 0.4);
  // Point 1 is recorded by the step and again before the evaluation.
  EXPECT_EQ(app.locus.Counts[kPointKind], 2);
  EXPECT_EQ(app.locus.Counts[kLineKind], 1);
  EXPECT_DOUBLE_EQ(app.locus.Points[1].X, -2.0);
  EXPECT_DOUBLE_EQ(app.locus.Points[2].X, -1.2);
  EXPECT_DOUBLE_EQ(app.locus.Lines[1].X1, -2.0);
  EXPECT_FALSE(PixelsOf(canvas, kPalette[12]).empty());
  RedrawAll(app);
  EXPECT_FALSE(PixelsOf(canvas, kPalette[9]).empty());
}

}  // namespace
}  // namespace zuzever::testing_view
