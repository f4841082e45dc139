#include "platform/qt/image_canvas.h"

#include <QPainter>
#include <algorithm>
#include <cmath>

namespace zuzever {

namespace {

QColor ToQColor(Rgb c) { return QColor(c.r, c.g, c.b); }

QPen MakePen(Rgb colour, int width, LineStyle style) {
  QPen pen(ToQColor(colour));
  pen.setWidth(std::max(width, 1));
  pen.setStyle(style == LineStyle::kDotted ? Qt::DotLine : Qt::SolidLine);
  return pen;
}

}  // namespace

ImageCanvas::ImageCanvas(int width, int height) { Resize(width, height); }

void ImageCanvas::Resize(int width, int height) {
  image_ = QImage(std::max(width, 0), std::max(height, 0), QImage::Format_RGB32);
}

void ImageCanvas::Clear(Rgb background) {
  if (!image_.isNull()) image_.fill(ToQColor(background));
}

void ImageCanvas::SetPixel(double x, double y, Rgb colour, int width) {
  if (image_.isNull()) return;
  QPainter painter(&image_);
  painter.setPen(MakePen(colour, width, LineStyle::kSolid));
  painter.drawPoint(QPointF(std::floor(x), std::floor(y)));
}

void ImageCanvas::DrawLine(double x1, double y1, double x2, double y2, Rgb colour, int width,
                           LineStyle style) {
  if (image_.isNull()) return;
  QPainter painter(&image_);
  painter.setPen(MakePen(colour, width, style));
  painter.drawLine(QPointF(x1, y1), QPointF(x2, y2));
}

void ImageCanvas::DrawRect(double x1, double y1, double x2, double y2, Rgb colour, int width,
                           bool filled) {
  if (image_.isNull()) return;
  QPainter painter(&image_);
  painter.setPen(MakePen(colour, width, LineStyle::kSolid));
  if (filled) painter.setBrush(ToQColor(colour));
  painter.drawRect(QRectF(QPointF(x1, y1), QPointF(x2, y2)).normalized());
}

void ImageCanvas::DrawEllipse(double cx, double cy, double rx, double ry, Rgb colour, int width) {
  if (image_.isNull()) return;
  QPainter painter(&image_);
  painter.setPen(MakePen(colour, width, LineStyle::kSolid));
  painter.drawEllipse(QPointF(cx, cy), rx, ry);
}

void ImageCanvas::DrawText(double x, double y, std::string_view utf8, Rgb colour,
                           double font_size) {
  if (image_.isNull()) return;
  QPainter painter(&image_);
  QFont font = painter.font();
  font.setPointSizeF(font_size);
  font.setStyleStrategy(QFont::NoAntialias);
  painter.setFont(font);
  painter.setPen(ToQColor(colour));
  const QString text = QString::fromUtf8(utf8.data(), static_cast<qsizetype>(utf8.size()));
  painter.drawText(QPointF(x, y + painter.fontMetrics().ascent()), text);
}

}  // namespace zuzever
