#include "view/figure_extent.h"

#include <algorithm>
#include <cmath>

#include "model/fixed_text.h"
#include "model/text_functions.h"
#include "view/draw_context.h"
#include "view/locus.h"
#include "view/number_list.h"

namespace zuzever {

namespace {

// A character cell is half the font size wide per display column and the
// font size high, in canvas pixels.
constexpr double kColumnWidth = 0.5;

void Take(Extent& e, double x, double y) {
  if (!std::isfinite(x) || !std::isfinite(y)) return;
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
  const double font = dc.canvas.FontSize() * dc.view.dp;
  Take(e, x, y);
  Take(e, x + DisplayWidth(text) * kColumnWidth * font, y - font);
}

void TakePoint(Extent& e, const GeoPoint& p) {
  if (p.chk != 0) Take(e, p.X, p.Y);
}

void TakeLine(Extent& e, const GeoLine& l) {
  if (l.chk == 0) return;
  Take(e, l.X1, l.Y1);
  Take(e, l.X2, l.Y2);
}

void TakeCircle(Extent& e, const GeoCircle& c) {
  if (c.chk == 0 || !std::isfinite(c.Radius)) return;
  Take(e, c.CX - c.Radius, c.CY - c.Radius);
  Take(e, c.CX + c.Radius, c.CY + c.Radius);
}

}  // namespace

Extent FigureExtent(const DrawContext& dc, const LocusStore& locus) {
  Extent e;
  const FigureStore& store = dc.store;
  const ObjectTables& objects = store.objects;
  for (Int16 i = 1; i <= std::min(store.NumOfObj[kPointKind], store.ObjCapacity); ++i) {
    const GeoPoint& p = objects.Point(i);
    if (p.Color == 0 || IsHidden(store, ObjRef{kPointKind, i})) continue;
    TakePoint(e, p);
    if (p.chk != 0 && !dc.labels_hidden) TakeText(e, dc, p.X, p.Y, TrimRight(p.Name));
  }
  for (Int16 i = 1; i <= std::min(store.NumOfObj[kLineKind], store.ObjCapacity); ++i) {
    const GeoLine& l = objects.Line(i);
    if (l.Color != 0 && !IsHidden(store, ObjRef{kLineKind, i})) TakeLine(e, l);
  }
  for (Int16 i = 1; i <= std::min(store.NumOfObj[kCircleKind], store.ObjCapacity); ++i) {
    const GeoCircle& c = objects.Circle(i);
    if (c.Color != 0 && !IsHidden(store, ObjRef{kCircleKind, i})) TakeCircle(e, c);
  }
  for (const NumberListRow& row : NumberListRows(dc)) TakeText(e, dc, row.x, row.y, row.text);
  for (Int16 i = 1; i <= locus.counts[kPointKind]; ++i) TakePoint(e, locus.points[static_cast<std::size_t>(i)]);
  for (Int16 i = 1; i <= locus.counts[kLineKind]; ++i) TakeLine(e, locus.lines[static_cast<std::size_t>(i)]);
  for (Int16 i = 1; i <= locus.counts[kCircleKind]; ++i) TakeCircle(e, locus.circles[static_cast<std::size_t>(i)]);
  return e;
}

}  // namespace zuzever
