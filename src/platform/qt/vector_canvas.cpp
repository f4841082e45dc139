#include "platform/qt/vector_canvas.h"

#include <QFont>
#include <QFontMetrics>
#include <QPen>
#include <algorithm>
#include <cmath>
#include <initializer_list>
#include <utility>

#include "platform/qt/canvas_font.h"
#include "platform/qt/qt_text.h"
#include "platform/qt/text_masks.h"
#include "raster/shape_bounds.h"

namespace zuzever {

namespace {

QColor ColorOf(Rgb c) { return QColor(c.r, c.g, c.b); }

bool AllFinite(std::initializer_list<double> values) {
  return std::all_of(values.begin(), values.end(), [](double v) { return std::isfinite(v); });
}

int PenWidth(int width) { return std::clamp(width, 1, kLargestPen); }

// Square ends, as the pixel surface stamps its square pen on both end pixels.
QPen SolidPen(Rgb colour, double width) {
  return QPen(ColorOf(colour), width, Qt::SolidLine, Qt::SquareCap, Qt::MiterJoin);
}

// Dots where the pixel surface sets them: one pen width on and two off
// along the longer axis, counted from the canvas edge. Turns the segment
// to run towards that axis' larger end.
QPen DottedPen(Rgb colour, double width, double& x1, double& y1, double& x2, double& y2) {
  const bool along_x = std::abs(x2 - x1) >= std::abs(y2 - y1);
  if (along_x ? x1 > x2 : y1 > y2) {
    std::swap(x1, x2);
    std::swap(y1, y2);
  }
  const double start = along_x ? x1 : y1;
  const double extent = along_x ? x2 - x1 : y2 - y1;
  // Length along the line per unit along the axis.
  const double stretch = extent > 0 ? std::hypot(x2 - x1, y2 - y1) / extent : 1;
  const double period = kDotPeriod * width;
  QPen pen(ColorOf(colour), width, Qt::CustomDashLine, Qt::FlatCap, Qt::MiterJoin);
  pen.setDashPattern({stretch, (kDotPeriod - 1) * stretch});
  pen.setDashOffset(stretch * (start - period * std::floor(start / period)) / width);
  return pen;
}

}  // namespace

VectorCanvas::VectorCanvas(QPainter& painter, int width, int height)
    : painter_(painter), width_(std::max(width, 0)), height_(std::max(height, 0)) {}

void VectorCanvas::Clear(Rgb background) {
  background_ = background;
  painter_.fillRect(QRectF(0, 0, width_, height_), ColorOf(background));
}

void VectorCanvas::SetPixel(double x, double y, Rgb colour, int width) {
  const int pen = PenWidth(width);
  if (Erases(colour) || !AllFinite({x, y})) return;
  if (!(x >= -pen && y >= -pen && x < width_ + pen && y < height_ + pen)) return;
  painter_.fillRect(QRectF(x - pen / 2.0, y - pen / 2.0, pen, pen), ColorOf(colour));
}

void VectorCanvas::DrawLine(double x1, double y1, double x2, double y2, Rgb colour, int width,
                            LineStyle style) {
  if (Erases(colour) || !AllFinite({x1, y1, x2, y2})) return;
  const int pen = PenWidth(width);
  if (!ClipSegment(x1, y1, x2, y2, LineBox(width_, height_, pen))) return;
  painter_.setPen(style == LineStyle::kDotted ? DottedPen(colour, pen, x1, y1, x2, y2)
                                              : SolidPen(colour, pen));
  painter_.drawLine(QPointF(x1, y1), QPointF(x2, y2));
}

void VectorCanvas::DrawRect(double x1, double y1, double x2, double y2, Rgb colour, int width,
                            bool filled) {
  if (Erases(colour) || !AllFinite({x1, y1, x2, y2})) return;
  const int pen = PenWidth(width);
  const double reach = pen + 1.0;
  if (std::max(x1, x2) < -reach || std::max(y1, y2) < -reach || std::min(x1, x2) > width_ + reach ||
      std::min(y1, y2) > height_ + reach) {
    return;
  }
  // Edges beyond the reach are moved to it: still unseen.
  auto clamp_x = [&](double v) { return std::clamp(v, -reach, width_ + reach); };
  auto clamp_y = [&](double v) { return std::clamp(v, -reach, height_ + reach); };
  painter_.setPen(SolidPen(colour, pen));
  painter_.setBrush(filled ? QBrush(ColorOf(colour)) : QBrush(Qt::NoBrush));
  painter_.drawRect(
      QRectF(QPointF(clamp_x(x1), clamp_y(y1)), QPointF(clamp_x(x2), clamp_y(y2))).normalized());
}

void VectorCanvas::DrawEllipse(double cx, double cy, double rx, double ry, Rgb colour, int width) {
  if (Erases(colour) || !AllFinite({cx, cy, rx, ry}) || rx < 0 || ry < 0) return;
  const int pen = PenWidth(width);
  if (cx + rx < -pen || cy + ry < -pen || cx - rx >= width_ + pen || cy - ry >= height_ + pen) {
    return;
  }
  if (std::max({std::abs(cx), std::abs(cy), rx, ry}) > kLargestEllipse) return;
  if (rx < 1 && ry < 1) {
    SetPixel(cx, cy, colour, width);
    return;
  }
  painter_.setPen(SolidPen(colour, pen));
  painter_.setBrush(Qt::NoBrush);
  painter_.drawEllipse(QPointF(cx, cy), rx, ry);
}

void VectorCanvas::DrawText(double x, double y, std::string_view utf8, Rgb colour,
                            double font_size) {
  if (Erases(colour) || utf8.empty() || !AllFinite({x, y, font_size})) return;
  if (x < -kTextReach || y < -kTextReach || x >= width_ || y >= height_) return;
  // The same size in canvas pixels as on the pixel surface, whatever the
  // device's resolution.
  const QFont font = CanvasFont(std::clamp(font_size, kSmallestFont, kLargestFont) * kTextDpi /
                                painter_.device()->logicalDpiY());
  painter_.setFont(font);
  painter_.setPen(ColorOf(colour));
  // Top-left corner at the position: the baseline lies the ascent below.
  const QFontMetrics metrics(font, painter_.device());
  painter_.drawText(QPointF(x, y + metrics.ascent()), QtText(utf8));
}

}  // namespace zuzever
