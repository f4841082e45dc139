/*
 * Computes the bounding box, in world coordinates, of what the view shows: visible points with
 * their labels, lines, circles, the number list rows and the locus records. FigureExtent skips
 * records that have Color 0 or are hidden. Each Take helper widens the Extent one corner at a time
 * and ignores non-finite values. With LineReach::kDefiningPoints a line counts by its two stored
 * ends. Otherwise it counts by the part of its drawn segment inside the current view, since whole
 * lines and rays are drawn far past the view.
 */
#include "view/figure_extent.h"

#include <algorithm>
#include <cmath>
#include <optional>

#include "model/fixed_text.h"
#include "model/text_functions.h"
#include "view/draw_context.h"
#include "view/figure_drawing.h"
#include "view/locus.h"
#include "view/number_list.h"
#include "view/text_box.h"

namespace zuzever {

namespace {

void Take(Extent& e, double x, double y) {
  if (!std::isfinite(x) || !std::isfinite(y)) return;
  // The first finite point sets all four edges, and an Extent that takes nothing stays empty.
  if (e.empty) {
    e = {false, x, x, y, y};
    return;
  }
  e.left = std::min(e.left, x);
  e.right = std::max(e.right, x);
  e.bottom = std::min(e.bottom, y);
  e.top = std::max(e.top, y);
}

// A text with its top-left corner at (x, y).
void TakeText(Extent& e, const DrawContext& dc, double x, double y, std::string_view text) {
  Take(e, x, y);
  // World y grows upward here, so the text's lower right corner lies at y minus its height.
  Take(e, x + TextWidth(dc, text), y - TextHeight(dc));
}

void TakePoint(Extent& e, const GeoPoint& p) {
  if (p.chk != 0) Take(e, p.X, p.Y);
}

// Cuts the segment to the box; false when none of it lies inside.
bool ClipToBox(DrawnSegment& s, const Extent& box) {
  // from and to bound the parameter t along the segment, from end 1 (t = 0) to end 2 (t = 1).
  // Example: (-10, 0) to (10, 0) in a box from x -5 to 5 that contains y 0 gives from 0.25 and to
  // 0.75, so the segment becomes (-5, 0) to (5, 0).
  double from = 0;
  double to = 1;
  const double dx = s.x2 - s.x1;
  const double dy = s.y2 - s.y1;
  const double steps[] = {-dx, dx, -dy, dy};
  const double room[] = {s.x1 - box.left, box.right - s.x1, s.y1 - box.bottom, box.top - s.y1};
  for (int i = 0; i < 4; ++i) {
    // A segment parallel to an edge lies wholly outside when its first end is outside that edge.
    if (steps[i] == 0) {
      if (room[i] < 0) return false;
      continue;
    }
    const double t = room[i] / steps[i];
    if (steps[i] < 0) {
      from = std::max(from, t);
    } else {
      to = std::min(to, t);
    }
  }
  if (from > to) return false;
  s = {s.x1 + from * dx, s.y1 + from * dy, s.x1 + to * dx, s.y1 + to * dy};
  return true;
}

void TakeLine(Extent& e, const DrawContext& dc, const GeoLine& l, LineReach reach) {
  if (l.chk == 0) return;
  if (reach == LineReach::kDefiningPoints) {
    Take(e, l.X1, l.Y1);
    Take(e, l.X2, l.Y2);
    return;
  }
  std::optional<DrawnSegment> s = DrawnLine(dc, l);
  const ViewState& v = dc.view;
  const Extent view{false, v.CentreX - v.MaxOfX, v.CentreX + v.MaxOfX, v.CentreY - v.MaxOfY,
                    v.CentreY + v.MaxOfY};
  if (!s || !ClipToBox(*s, view)) return;
  Take(e, s->x1, s->y1);
  Take(e, s->x2, s->y2);
}

void TakeCircle(Extent& e, const GeoCircle& c) {
  if (c.chk == 0 || !std::isfinite(c.Radius)) return;
  Take(e, c.CX - c.Radius, c.CY - c.Radius);
  Take(e, c.CX + c.Radius, c.CY + c.Radius);
}

}  // namespace

Extent FigureExtent(const DrawContext& dc, const LocusStore& locus, LineReach reach) {
  Extent e;
  const FigureStore& store = dc.store;
  const ObjectTables& objects = store.objects;
  for (Int16 i = 1; i <= ObjectCount(store, kPointKind); ++i) {
    const GeoPoint& p = objects.Point(i);
    if (p.Color == 0 || IsHidden(store, ObjRef{kPointKind, i})) continue;
    TakePoint(e, p);
    if (p.chk != 0 && !dc.labels_hidden) TakeText(e, dc, p.X, p.Y, TrimRight(p.Name));
  }
  for (Int16 i = 1; i <= ObjectCount(store, kLineKind); ++i) {
    const GeoLine& l = objects.Line(i);
    if (l.Color != 0 && !IsHidden(store, ObjRef{kLineKind, i})) TakeLine(e, dc, l, reach);
  }
  for (Int16 i = 1; i <= ObjectCount(store, kCircleKind); ++i) {
    const GeoCircle& c = objects.Circle(i);
    if (c.Color != 0 && !IsHidden(store, ObjRef{kCircleKind, i})) TakeCircle(e, c);
  }
  for (const NumberListRow& row : NumberListRows(dc)) TakeText(e, dc, row.x, row.y, row.text);
  // The locus tables are read from index 1 up to their counts, like the object tables.
  for (Int16 i = 1; i <= locus.counts[kPointKind]; ++i) TakePoint(e, locus.points[static_cast<std::size_t>(i)]);
  for (Int16 i = 1; i <= locus.counts[kLineKind]; ++i) TakeLine(e, dc, locus.lines[static_cast<std::size_t>(i)], reach);
  for (Int16 i = 1; i <= locus.counts[kCircleKind]; ++i) TakeCircle(e, locus.circles[static_cast<std::size_t>(i)]);
  return e;
}

}  // namespace zuzever
