#pragma once
// Drawing of points, lines, circles and point labels. The same routines
// draw, highlight, erase (logical colour 0) and trace (locus colours).
#include <optional>

#include "model/records.h"

namespace zuzever {

struct DrawContext;

// Where a label takes its point from.
enum LabelSource : Int16 { kLiveTables = 0, kSnapshotTables = 2 };

// Colour codes of DrawObject.
constexpr Int16 kOwnColorCode = 0;     // 0..7: own Color, or the code when it is 0
constexpr Int16 kLocusColorCode = 10;  // 10..19: LocusColor
constexpr Int16 kEraseCode = 20;       // 20..29: colour (code - 20)

constexpr double kMarkLimit = 1000;    // points and radii beyond are not drawn

// Points marked from the pixel marks on are left out of the draw pass: the
// drag step and the traces draw them, in their locus colour.
bool DrawnAsTraceOnly(const GeoPoint& point);
// The draw pass: points, then lines, then circles, each in index order.
void DrawFigure(const DrawContext& dc);
// One object of the live tables, and for a point its label.
void DrawObject(const DrawContext& dc, ObjRef ref, Int16 code);
void DrawPointMark(const DrawContext& dc, const GeoPoint& point);
void DrawLineObj(const DrawContext& dc, const GeoLine& line);
// The ends the line is drawn between: a whole line or a ray reaches past
// the canvas. None for a line that is not drawn.
struct DrawnSegment {
  double x1, y1, x2, y2;
};
std::optional<DrawnSegment> DrawnLine(const DrawContext& dc, const GeoLine& line);
void DrawCircleObj(const DrawContext& dc, const GeoCircle& circle);
// Sets the canvas text colour even when the label is left out.
void DrawLabel(const DrawContext& dc, ObjRef ref, Int16 colour, Int16 source = kLiveTables);
// A copy of the object with its mark type (points) and colour replaced,
// each -1 to keep the record's own; no label.
void DrawWithOverrides(const DrawContext& dc, ObjRef ref, Int16 marker, Int16 colour);

}  // namespace zuzever
