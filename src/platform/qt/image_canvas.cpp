#include "platform/qt/image_canvas.h"

#include <QGuiApplication>
#include <algorithm>

namespace zuzever {

namespace {

std::uint32_t Pixel(Rgb c) { return qRgb(c.r, c.g, c.b); }

// A layer pixel that nothing was drawn on: every colour drawn is opaque,
// so none is this.
constexpr std::uint32_t kUndrawn = 0;

bool IsLayer(int layer) { return layer >= 0 && layer < kLayerCount; }

// The drawn pixels of a layer row onto an image row. Fixed-size blocks of
// selects, not conditional stores, so that the compiler vectorises them.
void PaintRow(const std::uint32_t* __restrict from, std::uint32_t* __restrict to, int width) {
  constexpr int kBlock = 8;
  int x = 0;
  for (; x + kBlock <= width; x += kBlock) {
    const std::uint32_t* f = from + x;
    std::uint32_t* t = to + x;
    for (int k = 0; k < kBlock; ++k) t[k] = f[k] != kUndrawn ? f[k] : t[k];
  }
  for (; x < width; ++x) to[x] = from[x] != kUndrawn ? from[x] : to[x];
}

}  // namespace

ImageCanvas::ImageCanvas(int width, int height) { Resize(width, height); }

void ImageCanvas::Resize(int width, int height) {
  image_ = QImage(std::max(width, 0), std::max(height, 0), QImage::Format_RGB32);
  image_.setDotsPerMeterX(kDotsPerMeter);
  image_.setDotsPerMeterY(kDotsPerMeter);
  Clear(kBackground);
}

PixelTarget ImageCanvas::Target() {
  if (IsLayer(target_)) {
    Layer& layer = SizedLayer(target_);
    return {layer.bits.data(), layer.width, layer.width, layer.height};
  }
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

bool ImageCanvas::HoldsImageSize(const Layer& layer) const {
  return layer.width == image_.width() && layer.height == image_.height();
}

ImageCanvas::Layer& ImageCanvas::SizedLayer(int layer) {
  Layer& l = layers_[static_cast<std::size_t>(layer)];
  if (!HoldsImageSize(l)) {
    l.width = image_.width();
    l.height = image_.height();
    l.bits.assign(static_cast<std::size_t>(l.width) * static_cast<std::size_t>(l.height), kUndrawn);
  }
  return l;
}

void ImageCanvas::DrawInto(int layer) { target_ = IsLayer(layer) ? layer : kSurface; }

void ImageCanvas::ClearLayer(int layer) {
  if (!IsLayer(layer)) return;
  // Sized again, and so emptied, when next drawn into; until then painting
  // it costs nothing.
  Layer& l = layers_[static_cast<std::size_t>(layer)];
  l.width = 0;
  l.height = 0;
}

void ImageCanvas::PaintLayer(int layer) {
  if (!IsLayer(layer) || image_.isNull()) return;
  const Layer& l = layers_[static_cast<std::size_t>(layer)];
  if (!HoldsImageSize(l)) return;
  for (int y = 0; y < l.height; ++y) {
    PaintRow(l.bits.data() + static_cast<std::ptrdiff_t>(y) * l.width,
             reinterpret_cast<std::uint32_t*>(image_.scanLine(y)), l.width);
  }
}

}  // namespace zuzever
