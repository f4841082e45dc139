#include "interaction/dragging.h"

#include <algorithm>
#include <cmath>

#include "geometry/kernels.h"
#include "geometry/pipeline.h"
#include "geometry/point_steps.h"
#include "interaction/app.h"
#include "interaction/command_flow.h"
#include "interaction/keys.h"
#include "interaction/picking.h"
#include "interaction/redraw.h"
#include "interaction/status_line.h"
#include "interaction/mode_table.h"
#include "model/interface_text.h"
#include "model/text_functions.h"
#include "view/figure_drawing.h"
#include "view/palette.h"

namespace zuzever {

namespace {

// The point of the line through the centre and the pointer that lies on the
// circle nearer the pointer (the second one when both are as near). Without
// such a line the point stays where it was.
void FollowOnCircle(const GeoCircle& carrier, const GeoPoint& pointer, GeoPoint& moved) {
  GeoPoint centre;
  CircleCentre(carrier, centre);
  GeoLine through;
  LineThroughPoints(centre, pointer, through);
  GeoPoint first;
  GeoPoint second;
  IntersectLineCircle(through, carrier, first, second);
  if (first.chk == 0 || second.chk == 0) return;
  GeoNumber to_first;
  GeoNumber to_second;
  PointDistance(pointer, first, to_first);
  PointDistance(pointer, second, to_second);
  CopyCoords(to_first.Value < to_second.Value ? first : second, moved);
}

// Where the dragged record goes for a pointer at (x, y), by how it is bound.
void FollowPointer(const FigureStore& store, GeoPoint& moved, double x, double y) {
  const GeoPoint pointer = ValidPoint({x, y});
  switch (moved.BoundKind) {
    case 0:
      moved.X = x;
      moved.Y = y;
      break;
    case kLineKind: {
      GeoPoint foot;
      FootOfPerpendicular(store.objects.Line(moved.BoundIndex), pointer, foot);
      if (foot.chk != 0) CopyCoords(foot, moved);
      ParameterFromPosition(store, moved);
      break;
    }
    case kCircleKind:
      FollowOnCircle(store.objects.Circle(moved.BoundIndex), pointer, moved);
      ParameterFromPosition(store, moved);
      break;
    default:
      break;
  }
}

// Points drawn as traces only are shown at their current place every step.
void DrawTracedPoints(const DrawContext& dc) {
  const FigureStore& store = dc.store;
  const Int16 count = ObjectCount(store, kPointKind);
  for (Int16 i = 1; i <= count; ++i) {
    if (DrawnAsTraceOnly(store.objects.Point(i))) DrawObject(dc, ObjRef{kPointKind, i}, kLocusColorCode);
  }
}

// Analysis with point m moving, and the snapshot of where everything is.
void PrepareStep(App& app, Int16 m) {
  GeoPoint& live = app.store.objects.Point(m);
  live.chk = kTrue;
  Evaluation ev = EvaluationOf(app);
  AnalyseSteps(ev, ObjRef{kPointKind, m});
  live.chk = kTrue;
  TakeSnapshot(app.store);
}

// Erases (or traces) point m where it was, stores its new record and
// redraws what moved. With direct manipulation the step ends in a full
// redraw, which evaluates and draws everything again: only the records
// are kept here.
void FinishStep(App& app, Int16 m, const GeoPoint& moved) {
  const ObjRef moving{kPointKind, m};
  if (app.direct) {
    RecordTrace(app.store, app.locus, moving);
  } else {
    const DrawContext dc = DrawContextOf(app);
    DrawTracedPoints(dc);
    DrawLabel(dc, moving, kEraseColor, kSnapshotTables);
    LocusStep(dc, app.locus, moving);
  }
  GeoPoint& point = app.store.objects.Point(m);
  if (moved.X != point.X || moved.Y != point.Y || moved.Parameter != point.Parameter) {
    FigureChanged(app);
  }
  point = moved;
  if (app.direct) RecordStepTraces(app);
  else RedrawMoved(app);
}

// With direct manipulation every step ends in a full redraw, so that no
// erase marks of the incremental one stay on the canvas.
void TidyAfterStep(App& app) {
  if (app.direct) RedrawAll(app);
}

}  // namespace

void StartDrag(App& app) {
  EndPendingCommand(app);
  EnterMode(app, kModeDeform);
  EnterMode(app, kModeSelect);
  RequestDragPoint(app);
  MarkCandidates(app, kDefaultColor);
  app.platform.SetPanelRaised(kCandidatePanel, true);
  RefreshStatus(app);
}

void StartDragUntilRelease(App& app, Int16 point) {
  EndPendingCommand(app);
  EnterMode(app, kModeDeform);
  app.drag.MovingPoint = point;
  app.drag.until_release = true;
  RefreshStatus(app);
}

void ReleaseDrag(App& app) {
  if (app.drag.until_release && DragRunning(app)) EndDrag(app);
}

bool DragRunning(const App& app) { return CurrentMode(app) == kModeDeform; }

void AskPointToMove(App& app) {
  const auto answer =
      app.platform.InputBox(Translate("InputBox", "何番目の点を動かしますか"), "", "");
  if (!answer) return;
  const double n = std::trunc(LeadingValue(*answer));
  // A number that names no point would drag nothing.
  if (n <= 0 || n > app.store.NumOfObj[kPointKind]) return;
  app.drag.MovingPoint = static_cast<Int16>(n);
  EnterMode(app, kModeDeform);
}

void DragTo(App& app, float x, float y) {
  const Int16 m = app.drag.MovingPoint;
  if (m == 0) {
    RedrawAll(app);
    return;
  }
  GeoPoint moved = app.store.objects.Point(m);
  PrepareStep(app, m);
  FollowPointer(app.store, moved, x, y);
  FinishStep(app, m, moved);
  TidyAfterStep(app);
}

void DragByKey(App& app, int key) {
  if (app.drag.ArrowStep == 0) app.drag.ArrowStep = kArrowStepPixels;
  const Int16 m = app.drag.MovingPoint;
  if (m == 0) {
    RedrawAll(app);
    return;
  }
  GeoPoint& live = app.store.objects.Point(m);
  const Int16 marker = live.Marker;
  // The trace mark of the step covers a single pixel, not a large point.
  if (app.settings.large_points) {
    DrawWithOverrides(DrawContextOf(app), ObjRef{kPointKind, m}, -1, kEraseColor);
  }
  // Drawn as a trace mark while the step runs, left out of the draw pass.
  live.Marker = kDoubleRingMarker;
  GeoPoint moved = live;
  PrepareStep(app, m);
  NudgePoint(app, moved, key, app.drag.ArrowStep);
  FinishStep(app, m, moved);
  app.store.objects.Point(m).Marker = marker;
  TidyAfterStep(app);
}

void NudgePoint(App& app, GeoPoint& point, int key, int step_pixels) {
  const double d = step_pixels * app.view.dp;
  if (point.BoundKind != 0) {
    if (key == kKeyLeft || key == kKeyDown) point.Parameter -= d;
    if (key == kKeyUp || key == kKeyRight) point.Parameter += d;
    Evaluation ev = EvaluationOf(app);
    PlaceBoundPoint(ev, point);
    return;
  }
  if (key == kKeyLeft) point.X -= d;
  if (key == kKeyRight) point.X += d;
  if (key == kKeyUp) point.Y += d;
  if (key == kKeyDown) point.Y -= d;
}

void EndDrag(App& app) {
  app.drag.until_release = false;
  EndMode(app, ModeEnd::kByEscape);
  RedrawAll(app);
}

}  // namespace zuzever
