/*
 * Builds the benchmarks' figure straight into the store, with no construction commands involved.
 * It places 30 free points in a zigzag of rows. For each point it adds a line to the next point, a
 * circle about it through the next point, and a number holding their distance. Each line and each
 * circle also gets a recorded construction step. The points close into a loop, so point 30's next
 * is point 1. Each kind's count in NumOfObj is set only after that kind's objects are filled.
 */
#include "fullest_figure.h"

#include <cmath>

#include "model/fixed_text.h"

namespace zuzever {

namespace {

// Takes the step slot one past LMCT and raises LMCT to it. Only input slots 1 and 2 and output
// slot 1 are filled.
void AddStep(FigureStore& store, const char* code, ObjRef in1, ObjRef in2, ObjRef out) {
  ConstStep& step = store.Step(++store.LMCT);
  step.Code = FixedText(code, kCodeWidth);
  step.Inputs[1] = in1;
  step.Inputs[2] = in2;
  step.Outputs[1] = out;
}

}  // namespace

void BuildFullestFigure(App& app) {
  FigureStore& store = app.store;
  for (Int16 i = 1; i <= kFullestCount; ++i) {
    // Rows of six, every other row walked backwards, so that each point
    // lies near the next.
    const int row = (i - 1) / 6;
    // Odd rows run right to left. For example, i = 7 gives row 1 and column 5, and i = 12 gives
    // row 1 and column 0.
    const int column = row % 2 == 0 ? (i - 1) % 6 : 5 - (i - 1) % 6;
    GeoPoint& p = store.objects.Point(i);
    // Columns 0 to 5 put X between -25 and 25, and rows 0 to 4 put Y between -15 and 15. The sine
    // and cosine add a shift of at most 0.7.
    p.X = -25 + 10 * column + 0.7 * std::sin(i);
    p.Y = -15 + 7.5 * row + 0.7 * std::cos(i);
    p.chk = kTrue;
    p.Independent = kTrue;
    p.Marker = 1;
    p.LocusColor = 12;
  }
  store.NumOfObj[kPointKind] = kFullestCount;
  for (Int16 i = 1; i <= kFullestCount; ++i) {
    // Wraps around, so i = 30 gives 30 % 30 + 1 = 1 and closes the loop.
    const Int16 next = static_cast<Int16>(i % kFullestCount + 1);
    const GeoPoint& a = store.objects.Point(i);
    const GeoPoint& b = store.objects.Point(next);
    const double length = std::hypot(b.X - a.X, b.Y - a.Y);
    GeoLine& l = store.objects.Line(i);
    l.X1 = a.X;
    l.Y1 = a.Y;
    l.X2 = b.X;
    l.Y2 = b.Y;
    // Unit direction from a to b, made by dividing by the distance just measured.
    l.DirX = (b.X - a.X) / length;
    l.DirY = (b.Y - a.Y) / length;
    l.chk = kTrue;
    l.LocusColor = 9;
    AddStep(store, "L1", {kPointKind, i}, {kPointKind, next}, {kLineKind, i});
    GeoCircle& c = store.objects.Circle(i);
    c.CX = a.X;
    c.CY = a.Y;
    c.Radius = length;
    c.chk = kTrue;
    c.LocusColor = 2;
    GeoNumber& n = store.objects.Number(i);
    n.Value = length;
    n.chk = kTrue;
    SetObjName(store, {kNumberKind, i}, TrimRight(a.Name) + TrimRight(b.Name));
  }
  // A second pass, so all the circle steps come after all the line steps.
  for (Int16 i = 1; i <= kFullestCount; ++i) {
    AddStep(store, "C2", {kPointKind, i}, {kPointKind, static_cast<Int16>(i % kFullestCount + 1)},
            {kCircleKind, i});
  }
  store.NumOfObj[kLineKind] = kFullestCount;
  store.NumOfObj[kCircleKind] = kFullestCount;
  store.NumOfObj[kNumberKind] = kFullestCount;
}

}  // namespace zuzever
