/*
 * Holds the redraws. RedrawAll evaluates every step, draws a fresh frame and refreshes the status
 * line. DrawWholeFigure draws the same frame without evaluating, and can be pointed at another
 * surface for a while. RedrawMoved draws a drag step over the current picture: it steps the traces
 * of every point, line and circle before the figure is evaluated again, then draws the figure and
 * the number list.
 */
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
  app.canvas.BeginFrame();
  // Axes only when AxisSW is nonzero.
  if (app.view.AxisSW != 0) axis(app.canvas, app.view);
  const DrawContext dc = DrawContextOf(app);
  DrawFigure(dc);
  DrawNumberList(dc);
  // Traces come after the figure and the number list, so they lie on top.
  LocusRedraw(dc, app.locus);
  app.canvas.FinishFrame();
}

// Every point, line and circle, kind by kind.
template <typename Visit>
void ForEachShape(const App& app, Visit visit) {
  for (Int16 kind = kPointKind; kind <= kCircleKind; ++kind) {
    const Int16 count = ObjectCount(app.store, kind);
    for (Int16 i = 1; i <= count; ++i) visit(ObjRef{kind, i});
  }
}

}  // namespace

void RedrawAll(App& app) {
  Evaluation ev = EvaluationOf(app);
  EvaluateFigure(ev);
  DrawEverything(app);
  RefreshStatus(app);
}

void DrawWholeFigure(App& app) {
  // Marked stale before the frame, so the retained layers are not used, and again after, so the
  // next draw on the canvas's own surface rebuilds them.
  app.locus.layers.stale = true;
  DrawEverything(app);
  app.locus.layers.stale = true;
}

void DrawWholeFigureOn(App& app, Canvas& surface) {
  // DrawOn returns the surface in use, which is restored afterwards.
  Canvas& own = app.canvas.DrawOn(surface);
  DrawWholeFigure(app);
  app.canvas.DrawOn(own);
}

void RecordStepTraces(App& app) {
  ForEachShape(app, [&](ObjRef ref) { RecordTrace(app.store, app.locus, ref); });
}

void RedrawMoved(App& app) {
  // The computing mode holds only while this function runs.
  const ModeInHandler computing(app, kModeComputing);
  const DrawContext dc = DrawContextOf(app);
  // Traces are stepped at the old places, before RunDrawCycles moves anything.
  ForEachShape(app, [&](ObjRef ref) { LocusStep(dc, app.locus, ref); });
  Evaluation ev = EvaluationOf(app);
  RunDrawCycles(ev);
  DrawFigure(dc);
  DrawNumberList(dc);
}

}  // namespace zuzever
