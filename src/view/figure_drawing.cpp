/*
 * Turns the figure's records into WorldCanvas calls. DrawFigure walks the live point, line and
 * circle tables in index order, then paints the disc points again on top. DrawObject and
 * DrawWithOverrides paint a copy of one record with its Color changed, so the tables are only
 * read. The Paint overloads send each copy to DrawPointMark, DrawLineObj or DrawCircleObj.
 * DrawLabel writes a point's name from either the live tables or FigureSnapshot.
 */
#include "view/figure_drawing.h"

#include <algorithm>
#include <cmath>

#include "model/fixed_text.h"
#include "view/draw_context.h"
#include "view/palette.h"

namespace zuzever {

namespace {

constexpr double kMarkPixels = 5;        // half the size of a mark
constexpr double kDotCirclePixels = 4;   // radius of mark type 2
constexpr int kLargePointPixels = 2;  // radius of a large point at pen width 1
constexpr double kLineReach = 15;        // whole lines and rays, in MaxOfX
constexpr Int16 kReversedRay = 3;        // line type: from P2 backwards

bool Within(double v, double limit) { return std::abs(v) <= limit; }

// One pixel in the logical colour that the pixel marks give.
Int16 LocusPixelColor(const GeoPoint& point) {
  // Example: a point with Color 0 gets 1, or 2 if its marker is kFirstPixelMarker + 1. Any other
  // Color starts from 0 and moves to 1 when the marker is kFirstPixelMarker itself.
  Int16 k = point.Color == 0 ? 1 : 0;
  if (point.Marker == k + kFirstPixelMarker) ++k;
  return k;
}

void Paint(const DrawContext& dc, const GeoPoint& p) { DrawPointMark(dc, p); }
void Paint(const DrawContext& dc, const GeoLine& l) { DrawLineObj(dc, l); }
void Paint(const DrawContext& dc, const GeoCircle& c) { DrawCircleObj(dc, c); }

// Applies colour code c of DrawObject to a copy of a record and paints it.
template <typename Record>
void PaintInCode(const DrawContext& dc, Record copy, Int16 code) {
  // Examples: code 3 paints in 3 on a record with Color 0, and in 5 on one with Color 5. Code 12
  // paints in LocusColor. Code 25 paints in 5 whatever the record holds, and code 20 paints in 0,
  // which erases. Codes 8 and 9 leave a Color of 0 as it is.
  const bool locus = code > 9;
  const bool override_form = code >= 20;
  if (override_form) code = static_cast<Int16>(code % 10);
  if (copy.Color == 0 && code < 8) copy.Color = code;
  if (locus) copy.Color = copy.LocusColor;
  if (override_form) copy.Color = code;
  Paint(dc, copy);
}

// Free and bound points shown as discs, drawn again over the lines.
bool DrawnAsDisc(const DrawContext& dc, const GeoPoint& p) {
  return dc.settings.large_points && p.Marker == kDotMarker && p.Independent != 0;
}

template <typename Record>
void PaintOverridden(const DrawContext& dc, Record copy, Int16 colour) {
  if (colour >= 0) copy.Color = colour;
  Paint(dc, copy);
}

}  // namespace

bool DrawnAsTraceOnly(const GeoPoint& p) { return p.Marker >= kFirstPixelMarker; }

void DrawFigure(const DrawContext& dc) {
  const ObjectTables& objects = dc.store.objects;
  for (Int16 i = 1; i <= ObjectCount(dc.store, kPointKind); ++i) {
    const GeoPoint& p = objects.Point(i);
    // With code 0 a record of Color 0 would be painted in colour 0, the erase colour, so such
    // records are skipped here.
    if (DrawnAsTraceOnly(p) || p.Color == 0) continue;
    DrawObject(dc, ObjRef{kPointKind, i}, kOwnColorCode);
  }
  for (Int16 i = 1; i <= ObjectCount(dc.store, kLineKind); ++i) {
    if (objects.Line(i).Color != 0) DrawObject(dc, ObjRef{kLineKind, i}, kOwnColorCode);
  }
  for (Int16 i = 1; i <= ObjectCount(dc.store, kCircleKind); ++i) {
    if (objects.Circle(i).Color != 0) DrawObject(dc, ObjRef{kCircleKind, i}, kOwnColorCode);
  }
  // Discs stay visible over wide lines.
  for (Int16 i = 1; i <= ObjectCount(dc.store, kPointKind); ++i) {
    const GeoPoint& p = objects.Point(i);
    if (p.Color != 0 && DrawnAsDisc(dc, p)) DrawPointMark(dc, p);
  }
}

void DrawObject(const DrawContext& dc, ObjRef ref, Int16 code) {
  const ObjectTables& objects = dc.store.objects;
  switch (ref.kind) {
    case kPointKind: {
      PaintInCode(dc, objects.Point(ref.index), code);
      // A trace or an erasure takes the label away from the old position.
      if (code > 9) {
        // The erasing label is placed from FigureSnapshot, where the point stood before, while a
        // normal label uses the live position.
        DrawLabel(dc, ref, kEraseColor, kSnapshotTables);
      } else {
        DrawLabel(dc, ref, kDefaultColor, kLiveTables);
      }
      break;
    }
    case kLineKind: PaintInCode(dc, objects.Line(ref.index), code); break;
    case kCircleKind: PaintInCode(dc, objects.Circle(ref.index), code); break;
    default: break;
  }
}

void DrawPointMark(const DrawContext& dc, const GeoPoint& p) {
  if (p.chk == 0 || !Within(p.X, kMarkLimit) || !Within(p.Y, kMarkLimit)) return;
  WorldCanvas& canvas = dc.canvas;
  const double x = p.X;
  const double y = p.Y;
  // Half the mark size, kMarkPixels scaled by dc.view.dp. Every mark below stays within a of its
  // centre.
  const double a = kMarkPixels * dc.view.dp;
  const Rgb colour = PaletteColor(dc.notices, p.Color);
  // Pixel marks ignore p.Color and take their colour from LocusPixelColor.
  if (p.Marker >= kFirstPixelMarker && p.Marker <= kLastPixelMarker) {
    canvas.Pixel(x, y, PaletteColor(dc.notices, LocusPixelColor(p)));
    return;
  }
  switch (p.Marker) {
    case kDotMarker:
      if (DrawnAsDisc(dc, p)) {
        // The disc grows with the pen so that lines never hide it.
        canvas.Disc(x, y, kLargePointPixels + canvas.LineWidth() - 1, colour);
      } else {
        canvas.Pixel(x, y, colour);
      }
      break;
    case kCrossMarker:
      canvas.Line(x + a, y + a, x - a, y - a, colour);
      canvas.Line(x + a, y - a, x - a, y + a, colour);
      break;
    case kCircleMarker: canvas.Circle(x, y, kDotCirclePixels * dc.view.dp, colour); break;
    case kSquareMarker: canvas.Rectangle(x + a, y + a, x - a, y - a, colour, false); break;
    case kFilledSquareMarker: canvas.Rectangle(x + a, y + a, x - a, y - a, colour, true); break;
    // The apex is at y + a and the base at y - a.
    case kTriangleMarker:
      canvas.Line(x, y + a, x - a, y - a, colour);
      canvas.Line(x, y + a, x + a, y - a, colour);
      canvas.Line(x + a, y - a, x - a, y - a, colour);
      break;
    case kDoubleRingMarker:
      canvas.Circle(x, y, a / 2, colour);
      canvas.Circle(x, y, a, colour);
      break;
    case kSmallRingMarker: canvas.Circle(x, y, a / 2, colour); break;
    case kCrossedRingMarker:
      canvas.Circle(x, y, a, colour);
      canvas.Line(x, y + a, x, y - a, colour);
      canvas.Line(x + a, y, x - a, y, colour);
      break;
    case kBarredRingMarker:
      canvas.Circle(x, y, a, colour);
      canvas.Line(x + a, y, x - a, y, colour);
      break;
    default: break;
  }
}

std::optional<DrawnSegment> DrawnLine(const DrawContext& dc, const GeoLine& l) {
  if (l.chk == 0) return std::nullopt;
  // Far enough to cross the view wherever it has been moved.
  const double reach = kLineReach * dc.view.MaxOfX + std::hypot(dc.view.CentreX, dc.view.CentreY);
  // Example: MaxOfX 10 and a centre of (30, 40) give a reach of 150 + 50 = 200 along (DirX, DirY).
  const double ux = reach * l.DirX;
  const double uy = reach * l.DirY;
  switch (l.LineType) {
    // A whole line runs both ways from (X1, Y1), and a ray runs forward from it. The reversed ray
    // runs backward from (X2, Y2), a segment uses both stored ends, and any other type draws
    // nothing.
    case kWholeLine: return DrawnSegment{l.X1 - ux, l.Y1 - uy, l.X1 + ux, l.Y1 + uy};
    case kSegment: return DrawnSegment{l.X1, l.Y1, l.X2, l.Y2};
    case kRay: return DrawnSegment{l.X1, l.Y1, l.X1 + ux, l.Y1 + uy};
    case kReversedRay: return DrawnSegment{l.X2, l.Y2, l.X2 - ux, l.Y2 - uy};
    default: return std::nullopt;
  }
}

void DrawLineObj(const DrawContext& dc, const GeoLine& l) {
  if (l.chk == 0) return;
  const Rgb colour = PaletteColor(dc.notices, l.Color);
  if (const auto s = DrawnLine(dc, l)) dc.canvas.Line(s->x1, s->y1, s->x2, s->y2, colour);
}

void DrawCircleObj(const DrawContext& dc, const GeoCircle& c) {
  // The test is a negated <= so that a NaN radius is rejected as well.
  if (c.chk == 0 || !(c.Radius <= kMarkLimit)) return;
  dc.canvas.Circle(c.CX, c.CY, c.Radius, PaletteColor(dc.notices, c.Color));
}

void DrawLabel(const DrawContext& dc, ObjRef ref, Int16 colour, Int16 source) {
  // Colour 0 gets past the label switch even while labels are hidden, so labels drawn earlier can
  // still be erased.
  if (colour != 0 && dc.labels_hidden) return;
  if (ref.kind != kPointKind) return;
  dc.canvas.SetTextColor(PaletteColor(dc.notices, colour));
  // This check reads the live table even when the position comes from the snapshot.
  if (dc.store.objects.Point(ref.index).chk == 0) return;
  const ObjectTables& tables =
      source == kSnapshotTables ? dc.store.FigureSnapshot : dc.store.objects;
  const GeoPoint& p = tables.Point(ref.index);
  // Labels of points outside the view are not drawn.
  if (!Within(p.X - dc.view.CentreX, dc.view.MaxOfX) || !Within(p.Y - dc.view.CentreY, dc.view.MaxOfY)) return;
  dc.canvas.Text(p.X, p.Y, TrimRight(p.Name));
}

void DrawWithOverrides(const DrawContext& dc, ObjRef ref, Int16 marker, Int16 colour) {
  const ObjectTables& objects = dc.store.objects;
  switch (ref.kind) {
    case kPointKind: {
      GeoPoint copy = objects.Point(ref.index);
      // Any negative value keeps the record's own marker or colour.
      if (marker >= 0) copy.Marker = marker;
      PaintOverridden(dc, copy, colour);
      break;
    }
    case kLineKind: PaintOverridden(dc, objects.Line(ref.index), colour); break;
    case kCircleKind: PaintOverridden(dc, objects.Circle(ref.index), colour); break;
    default: break;
  }
}

}  // namespace zuzever
