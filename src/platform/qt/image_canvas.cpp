#include "platform/qt/image_canvas.h"

#include <QGuiApplication>
#include <algorithm>

namespace zuzever {

namespace {

std::uint32_t Pixel(Rgb c) { return qRgb(c.r, c.g, c.b); }

}  // namespace

ImageCanvas::ImageCanvas(int width, int height) { Resize(width, height); }

void ImageCanvas::Resize(int width, int height) {
  image_ = QImage(std::max(width, 0), std::max(height, 0), QImage::Format_RGB32);
  image_.setDotsPerMeterX(kDotsPerMeter);
  image_.setDotsPerMeterY(kDotsPerMeter);
  Clear(kBackground);
}

PixelTarget ImageCanvas::Target() {
  if (image_.isNull()) return {};
  auto* bits = reinterpret_cast<std::uint32_t*>(image_.bits());
  return {bits, image_.bytesPerLine() / 4, image_.width(), image_.height()};
}

void ImageCanvas::Clear(Rgb background) {
  if (!image_.isNull()) image_.fill(Pixel(background));
}

void ImageCanvas::SetPixel(double x, double y, Rgb colour, int width) {
  RasterPixel(Target(), x, y, Pixel(colour), width);
}

void ImageCanvas::DrawLine(double x1, double y1, double x2, double y2, Rgb colour, int width,
                           LineStyle style) {
  RasterLine(Target(), x1, y1, x2, y2, Pixel(colour), width, style == LineStyle::kDotted);
}

void ImageCanvas::DrawRect(double x1, double y1, double x2, double y2, Rgb colour, int width,
                           bool filled) {
  RasterRect(Target(), x1, y1, x2, y2, Pixel(colour), width, filled);
}

void ImageCanvas::DrawEllipse(double cx, double cy, double rx, double ry, Rgb colour, int width) {
  RasterEllipse(Target(), cx, cy, rx, ry, Pixel(colour), width);
}

void ImageCanvas::DrawText(double x, double y, std::string_view utf8, Rgb colour,
                           double font_size) {
  if (qobject_cast<QGuiApplication*>(QCoreApplication::instance()) == nullptr) return;
  RasterMask(Target(), x, y, masks_.Mask(utf8, font_size), Pixel(colour));
}

}  // namespace zuzever
