#pragma once
// Passes every drawing on with red and blue exchanged. The pixel canvas
// keeps 0xffRRGGBB words, which in the module's little-endian memory are
// the bytes B, G, R, A; drawn through this, they are R, G, B, A, the order
// of the browser's image data, so the page shows the memory as it is.
#include "platform/canvas.h"

namespace zuzever {

class SwappedCanvas : public Canvas {
 public:
  explicit SwappedCanvas(Canvas& target) : target_(target) {}

  int Width() const override { return target_.Width(); }
  int Height() const override { return target_.Height(); }
  void Clear(Rgb background) override { target_.Clear(Swapped(background)); }
  void SetPixel(double x, double y, Rgb colour, int width) override {
    target_.SetPixel(x, y, Swapped(colour), width);
  }
  void DrawLine(double x1, double y1, double x2, double y2, Rgb colour, int width,
                LineStyle style) override {
    target_.DrawLine(x1, y1, x2, y2, Swapped(colour), width, style);
  }
  void DrawRect(double x1, double y1, double x2, double y2, Rgb colour, int width,
                bool filled) override {
    target_.DrawRect(x1, y1, x2, y2, Swapped(colour), width, filled);
  }
  void DrawEllipse(double cx, double cy, double rx, double ry, Rgb colour, int width) override {
    target_.DrawEllipse(cx, cy, rx, ry, Swapped(colour), width);
  }
  void DrawText(double x, double y, std::string_view utf8, Rgb colour, double font_size) override {
    target_.DrawText(x, y, utf8, Swapped(colour), font_size);
  }
  void DrawDisc(double cx, double cy, int radius, Rgb colour) override {
    target_.DrawDisc(cx, cy, radius, Swapped(colour));
  }
  void DrawInto(int layer) override { target_.DrawInto(layer); }
  void ClearLayer(int layer) override { target_.ClearLayer(layer); }
  void PaintLayer(int layer) override { target_.PaintLayer(layer); }
  void BeginFrame(Rgb background) override { target_.BeginFrame(Swapped(background)); }
  void FinishFrame() override { target_.FinishFrame(); }

 private:
  static Rgb Swapped(Rgb c) { return {c.b, c.g, c.r}; }

  Canvas& target_;
};

}  // namespace zuzever
