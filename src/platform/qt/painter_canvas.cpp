/*
 * Draws the vector canvas's shapes with a QPainter, turning each Rgb into a QColor. Each stroke
 * and text sets its own pen, and brush where the shape uses one, so no shape inherits another's.
 * The painter's transform and clip stay as its owner set them.
 */
#include "platform/qt/painter_canvas.h"

#include <QFont>
#include <QFontMetrics>
#include <QPen>

#include "platform/qt/canvas_font.h"
#include "platform/qt/qt_text.h"

namespace zuzever {

namespace {

QColor ColorOf(Rgb c) { return QColor(c.r, c.g, c.b); }

// Square caps carry a stroke half a pen past each end, and miter joins keep rectangle corners
// sharp.
QPen SolidPen(Rgb colour, int pen) {
  return QPen(ColorOf(colour), pen, Qt::SolidLine, Qt::SquareCap, Qt::MiterJoin);
}

// Qt counts dashes and their offset in pen widths.
QPen DottedPen(Rgb colour, int pen, const Dots& dots) {
  // Flat caps keep each dash exactly its length; square caps would lengthen every dash by a pen
  // width and close the gaps.
  QPen dotted(ColorOf(colour), pen, Qt::CustomDashLine, Qt::FlatCap, Qt::MiterJoin);
  // For example, dots of on 6 and off 3 with pen 3 give the pattern {2, 1}, which Qt multiplies
  // back to 6 and 3 device units.
  dotted.setDashPattern({dots.on / pen, dots.off / pen});
  dotted.setDashOffset(dots.offset / pen);
  return dotted;
}

}  // namespace

PainterCanvas::PainterCanvas(QPainter& painter, int width, int height, bool on_paper)
    : VectorCanvas(width, height), painter_(painter), on_paper_(on_paper) {}

void PainterCanvas::FillBackground(Rgb colour) {
  if (!on_paper_) painter_.fillRect(QRectF(0, 0, Width(), Height()), ColorOf(colour));
}

void PainterCanvas::FillSquare(double left, double top, double side, Rgb colour) {
  painter_.fillRect(QRectF(left, top, side, side), ColorOf(colour));
}

void PainterCanvas::StrokeLine(double x1, double y1, double x2, double y2, Rgb colour, int pen,
                               const Dots* dots) {
  painter_.setPen(dots ? DottedPen(colour, pen, *dots) : SolidPen(colour, pen));
  painter_.drawLine(QPointF(x1, y1), QPointF(x2, y2));
}

void PainterCanvas::StrokeRect(double left, double top, double width, double height, Rgb colour,
                               int pen, bool filled) {
  painter_.setPen(SolidPen(colour, pen));
  // The painter keeps its last brush, so it is set on every call; otherwise an outline after a
  // filled rectangle would come out filled.
  painter_.setBrush(filled ? QBrush(ColorOf(colour)) : QBrush(Qt::NoBrush));
  painter_.drawRect(QRectF(left, top, width, height));
}

void PainterCanvas::StrokeEllipse(double cx, double cy, double rx, double ry, Rgb colour, int pen) {
  painter_.setPen(SolidPen(colour, pen));
  painter_.setBrush(Qt::NoBrush);
  painter_.drawEllipse(QPointF(cx, cy), rx, ry);
}

void PainterCanvas::Text(double x, double y, std::string_view utf8, Rgb colour, double font_size) {
  // The same size in canvas pixels as on the pixel surface, whatever the
  // device's resolution.
  const QFont font = CanvasFont(font_size * kTextDpi / painter_.device()->logicalDpiY());
  painter_.setFont(font);
  painter_.setPen(ColorOf(colour));
  // Top-left corner at the position: the baseline lies the ascent below.
  const QFontMetrics metrics(font, painter_.device());
  painter_.drawText(QPointF(x, y + metrics.ascent()), QtText(utf8));
}

}  // namespace zuzever
