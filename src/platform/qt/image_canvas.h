#pragma once
// The pixel surface on a QImage, drawn without anti-aliasing.
#include <QImage>

#include "platform/canvas.h"

namespace zuzever {

class ImageCanvas : public Canvas {
 public:
  ImageCanvas(int width, int height);
  // A new image of the given size, cleared to the background.
  void Resize(int width, int height);
  const QImage& Image() const { return image_; }

  int Width() const override { return image_.width(); }
  int Height() const override { return image_.height(); }
  void Clear(Rgb background) override;
  void SetPixel(double x, double y, Rgb colour, int width) override;
  void DrawLine(double x1, double y1, double x2, double y2, Rgb colour, int width,
                LineStyle style) override;
  void DrawRect(double x1, double y1, double x2, double y2, Rgb colour, int width,
                bool filled) override;
  void DrawEllipse(double cx, double cy, double rx, double ry, Rgb colour, int width) override;
  void DrawText(double x, double y, std::string_view utf8, Rgb colour, double font_size) override;

 private:
  QImage image_;
};

}  // namespace zuzever
