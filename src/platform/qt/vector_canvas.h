#pragma once
// A canvas that draws lines, circles and text with a QPainter on a vector
// device (SVG, PDF), one unit of the device to a canvas pixel, for a
// picture drawn once. It leaves out what the pixel surface leaves out, and
// cuts lines at the canvas edge.
//
// Drawing in the background colour is how the pixel surface erases; a
// picture drawn once has nothing to erase, so such drawing is left out.
// Layers are drawn straight into the picture: the traces are drawn into
// them after the rest and painted at once, so the order stays the same.
#include <QPainter>

#include "platform/canvas.h"

namespace zuzever {

class VectorCanvas : public Canvas {
 public:
  // The painter is active on its device for as long as this draws. On
  // paper the background is the paper's own white: clearing leaves it.
  VectorCanvas(QPainter& painter, int width, int height, bool on_paper = false);

  int Width() const override { return width_; }
  int Height() const override { return height_; }
  void Clear(Rgb background) override;
  void SetPixel(double x, double y, Rgb colour, int width) override;
  void DrawLine(double x1, double y1, double x2, double y2, Rgb colour, int width,
                LineStyle style) override;
  void DrawRect(double x1, double y1, double x2, double y2, Rgb colour, int width,
                bool filled) override;
  void DrawEllipse(double cx, double cy, double rx, double ry, Rgb colour, int width) override;
  void DrawText(double x, double y, std::string_view utf8, Rgb colour, double font_size) override;
  void DrawInto(int) override {}
  void ClearLayer(int) override {}
  void PaintLayer(int) override {}

 private:
  bool Erases(Rgb colour) const { return colour == background_; }

  QPainter& painter_;
  int width_;
  int height_;
  Rgb background_ = kBackground;
  bool on_paper_;
};

}  // namespace zuzever
