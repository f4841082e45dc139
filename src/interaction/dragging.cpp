#include "interaction/dragging.h"

#include <algorithm>

#include "geometry/kernels.h"
#include "geometry/pipeline.h"
#include "geometry/point_steps.h"
#include "interaction/app.h"
#include "interaction/redraw.h"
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
      FootOfPerpendicular(store.Objects.Line(moved.BoundIndex), pointer, foot);
      if (foot.chk != 0) CopyCoords(foot, moved);
      ParameterFromPosition(store, moved);
      break;
    }
    case kCircleKind:
      FollowOnCircle(store.Objects.Circle(moved.BoundIndex), pointer, moved);
      ParameterFromPosition(store, moved);
      break;
    default:
      break;
  }
}

// Points drawn as traces only are shown at their current place every step.
void DrawTracedPoints(const DrawContext& dc) {
  const FigureStore& store = dc.store;
  const Int16 count = std::min(store.NumOfObj[kPointKind], store.ObjCapacity);
  for (Int16 i = 1; i <= count; ++i) {
    if (store.Objects.Point(i).Marker > 9) DrawObject(dc, ObjRef{kPointKind, i}, kLocusColorCode);
  }
}

}  // namespace

void DragTo(App& app, float x, float y) {
  const Int16 m = app.drag.MovingPoint;
  if (m == 0) {
    RedrawAll(app);
    return;
  }
  const ObjRef moving{kPointKind, m};
  GeoPoint& live = app.store.Objects.Point(m);
  GeoPoint moved = live;
  live.chk = kTrue;
  Evaluation ev = EvaluationOf(app);
  AnalyseSteps(ev, moving);
  live.chk = kTrue;
  TakeSnapshot(app.store);
  FollowPointer(app.store, moved, x, y);

  const DrawContext dc = DrawContextOf(app);
  DrawTracedPoints(dc);
  DrawLabel(dc, moving, kEraseColor, kSnapshotTables);
  LocusStep(dc, app.locus, moving);
  app.store.Objects.Point(m) = moved;
  RedrawMoved(app);
}

}  // namespace zuzever
