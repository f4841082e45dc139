#include "interaction/redraw.h"

#include <algorithm>

#include "geometry/pipeline.h"
#include "interaction/app.h"
#include "interaction/mode_table.h"
#include "interaction/status_line.h"
#include "view/figure_drawing.h"
#include "view/locus.h"
#include "view/number_list.h"
#include "view/view_transform.h"

namespace zuzever {

namespace {

void DrawEverything(App& app) {
  app.canvas.Clear();
  if (app.view.AxisSW != 0) axis(app.canvas, app.view);
  const DrawContext dc = DrawContextOf(app);
  DrawFigure(dc);
  DrawNumberList(dc);
  LocusRedraw(dc, app.locus);
}

}  // namespace

void RedrawAll(App& app) {
  Evaluation ev = EvaluationOf(app);
  EvaluateFigure(ev);
  DrawEverything(app);
  RefreshStatus(app);
}

void DrawWholeFigure(App& app) {
  app.locus.layers.stale = true;
  DrawEverything(app);
  app.locus.layers.stale = true;
}

void DrawWholeFigureOn(App& app, Canvas& surface) {
  Canvas& own = app.canvas.DrawOn(surface);
  DrawWholeFigure(app);
  app.canvas.DrawOn(own);
}

void RecordStepTraces(App& app) {
  const DrawContext dc = DrawContextOf(app);
  for (Int16 kind = kPointKind; kind <= kCircleKind; ++kind) {
    const Int16 count = std::min(app.store.NumOfObj[kind], app.store.ObjCapacity);
    for (Int16 i = 1; i <= count; ++i) LocusStep(dc, app.locus, ObjRef{kind, i});
  }
}

void RedrawMoved(App& app) {
  const ModeInHandler computing(app, kModeComputing);
  RecordStepTraces(app);
  const DrawContext dc = DrawContextOf(app);
  Evaluation ev = EvaluationOf(app);
  RunDrawCycles(ev);
  DrawFigure(dc);
  DrawNumberList(dc);
}

}  // namespace zuzever
