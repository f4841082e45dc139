/*
 * Support for the drawing tests: reading canvas pixels as Rgb, listing pixel positions by colour,
 * and adding points, lines, circles and numbers straight into the object tables. Each Add function
 * first increments the per-kind count in NumOfObj and uses the new value as the slot, so indices
 * start at 1 and follow the order of the calls. The pixel lists come out ordered by row, then by
 * column, and tests compare them with EXPECT_EQ against lists built in that same order.
 */
#include "drawing_fixture.h"

#include <cmath>

namespace zuzever::testing_view {

// The alpha channel is dropped, so two pixels with the same red, green and blue compare equal.
Rgb PixelAt(const ImageCanvas& canvas, int x, int y) {
  const QRgb p = canvas.Image().pixel(x, y);
  return Rgb{static_cast<std::uint8_t>(qRed(p)), static_cast<std::uint8_t>(qGreen(p)),
             static_cast<std::uint8_t>(qBlue(p))};
}

namespace {
// Scans top to bottom and, within a row, left to right, so the result is sorted by (y, x). Helpers
// such as SortedByRow build their expected lists in this order.
template <typename Keep>
std::vector<PixelPos> Select(const ImageCanvas& canvas, Keep keep) {
  std::vector<PixelPos> found;
  for (int y = 0; y < canvas.Height(); ++y) {
    for (int x = 0; x < canvas.Width(); ++x) {
      if (keep(PixelAt(canvas, x, y))) found.emplace_back(x, y);
    }
  }
  return found;
}
}  // namespace

std::vector<PixelPos> PixelsOtherThan(const ImageCanvas& canvas, Rgb colour) {
  return Select(canvas, [&](Rgb c) { return !(c == colour); });
}

std::vector<PixelPos> PixelsOf(const ImageCanvas& canvas, Rgb colour) {
  return Select(canvas, [&](Rgb c) { return c == colour; });
}

// True when every pixel equals kBackground.
bool OnlyBackground(const ImageCanvas& canvas) {
  return PixelsOtherThan(canvas, kBackground).empty();
}

// The point is marked valid (chk kTrue) and independent. Its name and locus colour stay as they
// were in the slot.
ObjRef AddPoint(App& app, double x, double y, Int16 marker, Int16 color) {
  const Int16 i = ++app.store.NumOfObj[kPointKind];
  GeoPoint& p = app.store.Objects.Point(i);
  p.X = x;
  p.Y = y;
  p.Marker = marker;
  p.Color = color;
  p.chk = kTrue;
  p.Independent = kTrue;
  return ObjRef{kPointKind, i};
}

ObjRef AddLine(App& app, double x1, double y1, double x2, double y2, Int16 line_type,
               Int16 color) {
  const Int16 i = ++app.store.NumOfObj[kLineKind];
  GeoLine& l = app.store.Objects.Line(i);
  // Used to make (DX, DY) a unit direction. For example, (0, 0) to (3, 4) has length 5, which
  // gives a direction of (0.6, 0.8).
  const double length = std::hypot(x2 - x1, y2 - y1);
  // The slot's own Name is passed back into the aggregate, so the whole-object assignment keeps
  // the existing name.
  l = GeoLine{x1, y1, x2, y2, kTrue, line_type, (x2 - x1) / length, (y2 - y1) / length, color, 0,
              l.Name};
  return ObjRef{kLineKind, i};
}

ObjRef AddCircle(App& app, double cx, double cy, double radius, Int16 color) {
  const Int16 i = ++app.store.NumOfObj[kCircleKind];
  GeoCircle& c = app.store.Objects.Circle(i);
  c.CX = cx;
  c.CY = cy;
  c.Radius = radius;
  c.Color = color;
  c.chk = kTrue;
  return ObjRef{kCircleKind, i};
}

// The name is set only after the value and flags are filled in, through SetObjName rather than on
// the slot directly.
ObjRef AddNumber(App& app, const std::string& name, double value, Int16 independent) {
  const Int16 i = ++app.store.NumOfObj[kNumberKind];
  const ObjRef ref{kNumberKind, i};
  GeoNumber& n = app.store.Objects.Number(i);
  n.Value = value;
  n.chk = kTrue;
  n.Independent = independent;
  SetObjName(app.store, ref, name);
  return ref;
}

}  // namespace zuzever::testing_view
