/*
 * Filters and trims each drawing call before handing it to the pure-virtual shape methods that a
 * subclass implements. Each Draw method drops calls in the colour Clear last set, calls with
 * non-finite coordinates, and shapes wholly beyond the canvas. It clamps the pen to 1..kLargestPen
 * and cuts or clamps what remains. Clear should come first, because Erases compares every colour
 * against background_.
 */
#include "vector/vector_canvas.h"

#include <algorithm>
#include <cmath>
#include <initializer_list>
#include <utility>

#include "raster/shape_bounds.h"
#include "platform/canvas_text.h"

namespace zuzever {

namespace {

bool AllFinite(std::initializer_list<double> values) {
  return std::all_of(values.begin(), values.end(), [](double v) { return std::isfinite(v); });
}

int PenWidth(int width) { return std::clamp(width, 1, kLargestPen); }

// One pen width on and two off along the longer axis, counted from the
// canvas edge. Turns the segment to run towards that axis' larger end.
Dots DotsAlong(double& x1, double& y1, double& x2, double& y2, int pen) {
  const bool along_x = std::abs(x2 - x1) >= std::abs(y2 - y1);
  // Running towards the larger end makes the dot phase depend on the axis position alone, so a
  // segment drawn in either direction gets the same dots.
  if (along_x ? x1 > x2 : y1 > y2) {
    std::swap(x1, x2);
    std::swap(y1, y2);
  }
  const double start = along_x ? x1 : y1;
  const double extent = along_x ? x2 - x1 : y2 - y1;
  // Length along the line per unit along the axis.
  const double stretch = extent > 0 ? std::hypot(x2 - x1, y2 - y1) / extent : 1;
  const double period = kDotPeriod * pen;
  // The offset is the start's remainder modulo the period, taken with floor so that negative
  // starts work: a start of 14 with a period of 6 gives 2, and a start of -1 gives 5.
  return {stretch * pen, (kDotPeriod - 1) * stretch * pen,
          stretch * (start - period * std::floor(start / period))};
}

}  // namespace

VectorCanvas::VectorCanvas(int width, int height)
    : width_(std::max(width, 0)), height_(std::max(height, 0)) {}

void VectorCanvas::Clear(Rgb background) {
  background_ = background;
  FillBackground(background);
}

void VectorCanvas::SetPixel(double x, double y, Rgb colour, int width) {
  const int pen = PenWidth(width);
  if (Erases(colour) || !AllFinite({x, y})) return;
  // The square has side pen and is centred on (x, y). It is kept only if that centre lies within
  // one pen of the canvas.
  if (!(x >= -pen && y >= -pen && x < width_ + pen && y < height_ + pen)) return;
  FillSquare(x - pen / 2.0, y - pen / 2.0, pen, colour);
}

void VectorCanvas::DrawLine(double x1, double y1, double x2, double y2, Rgb colour, int width,
                            LineStyle style) {
  if (Erases(colour) || !AllFinite({x1, y1, x2, y2})) return;
  const int pen = PenWidth(width);
  // The dots are worked out from the clipped ends, so their phase matches the part that is
  // actually drawn.
  if (!ClipSegment(x1, y1, x2, y2, LineBox(width_, height_, pen))) return;
  if (style == LineStyle::kDotted) {
    const Dots dots = DotsAlong(x1, y1, x2, y2, pen);
    StrokeLine(x1, y1, x2, y2, colour, pen, &dots);
  } else {
    StrokeLine(x1, y1, x2, y2, colour, pen, nullptr);
  }
}

void VectorCanvas::DrawRect(double x1, double y1, double x2, double y2, Rgb colour, int width,
                            bool filled) {
  if (Erases(colour) || !AllFinite({x1, y1, x2, y2})) return;
  const int pen = PenWidth(width);
  const double reach = pen + 1.0;
  // reach leaves room outside each edge for the pen's width plus one pixel.
  if (std::max(x1, x2) < -reach || std::max(y1, y2) < -reach || std::min(x1, x2) > width_ + reach ||
      std::min(y1, y2) > height_ + reach) {
    return;
  }
  // Edges beyond the reach are moved to it: still unseen.
  const double left = std::clamp(std::min(x1, x2), -reach, width_ + reach);
  const double right = std::clamp(std::max(x1, x2), -reach, width_ + reach);
  const double top = std::clamp(std::min(y1, y2), -reach, height_ + reach);
  const double bottom = std::clamp(std::max(y1, y2), -reach, height_ + reach);
  StrokeRect(left, top, right - left, bottom - top, colour, pen, filled);
}

void VectorCanvas::DrawEllipse(double cx, double cy, double rx, double ry, Rgb colour, int width) {
  if (Erases(colour) || !AllFinite({cx, cy, rx, ry}) || rx < 0 || ry < 0) return;
  const int pen = PenWidth(width);
  if (cx + rx < -pen || cy + ry < -pen || cx - rx >= width_ + pen || cy - ry >= height_ + pen) {
    return;
  }
  if (std::max({std::abs(cx), std::abs(cy), rx, ry}) > kLargestEllipse) return;
  // An ellipse smaller than a pixel in both radii becomes one pen-sized square through SetPixel.
  if (rx < 1 && ry < 1) {
    SetPixel(cx, cy, colour, width);
    return;
  }
  StrokeEllipse(cx, cy, rx, ry, colour, pen);
}

void VectorCanvas::DrawText(double x, double y, std::string_view utf8, Rgb colour,
                            double font_size) {
  if (Erases(colour) || utf8.empty() || !AllFinite({x, y, font_size})) return;
  // Text grows right and down from its corner, so only the left and top edges get the kTextReach
  // margin.
  if (x < -kTextReach || y < -kTextReach || x >= width_ || y >= height_) return;
  Text(x, y, utf8, colour, std::clamp(font_size, kSmallestFont, kLargestFont));
}

}  // namespace zuzever
