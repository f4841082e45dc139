#pragma once
// The canvas of a screen that shows `ratio` device pixels per pixel: the
// core draws in pixels of a width x height canvas, and this draws every
// position, pen, radius and font `ratio` times larger on a surface of
// device pixels, so that the drawing is sharp instead of enlarged. At
// ratio 1 every call passes on unchanged.
#include "platform/canvas.h"
#include "platform/pictures.h"

namespace zuzever {

// Device pixels along a side of `pixels` pixels: enough to cover it.
int DeviceSide(int pixels, double ratio);
// The device pixels of an area of pixels: enough to cover it.
PixelArea DeviceArea(const PixelArea& area, double ratio);
// A pen of `width` pixels in device pixels, rounded so that lines of equal
// width stay equal, never thinner than one device pixel.
int DevicePen(int width, double ratio);

class ScaledCanvas : public Canvas {
 public:
  // The device surface is sized by its owner, DeviceSide of each side.
  ScaledCanvas(Canvas& device, int width, int height, double ratio);
  void Resize(int width, int height, double ratio);

  int Width() const override { return width_; }
  int Height() const override { return height_; }
  double PixelRatio() const override { return ratio_; }
  void Clear(Rgb background) override { device_.Clear(background); }
  void SetPixel(double x, double y, Rgb colour, int width) override;
  void DrawLine(double x1, double y1, double x2, double y2, Rgb colour, int width,
                LineStyle style) override;
  void DrawRect(double x1, double y1, double x2, double y2, Rgb colour, int width,
                bool filled) override;
  void DrawEllipse(double cx, double cy, double rx, double ry, Rgb colour, int width) override;
  void DrawText(double x, double y, std::string_view utf8, Rgb colour, double font_size) override;
  void DrawDisc(double cx, double cy, int radius, Rgb colour) override;
  void DrawInto(int layer) override { device_.DrawInto(layer); }
  void ClearLayer(int layer) override { device_.ClearLayer(layer); }
  void PaintLayer(int layer) override { device_.PaintLayer(layer); }
  void BeginFrame(Rgb background) override { device_.BeginFrame(background); }
  void FinishFrame() override { device_.FinishFrame(); }

 private:
  double Device(double v) const { return v * ratio_; }

  Canvas& device_;
  int width_;
  int height_;
  double ratio_;
};

}  // namespace zuzever
