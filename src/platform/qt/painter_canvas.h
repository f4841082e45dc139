#pragma once
// The vector canvas drawn with a QPainter on a vector device (PDF, the
// printer), one unit of the device to a canvas pixel.
#include <QPainter>

#include "vector/vector_canvas.h"

namespace zuzever {

class PainterCanvas : public VectorCanvas {
 public:
  // The painter is active on its device for as long as this draws. On
  // paper the background is the paper's own white: clearing leaves it.
  PainterCanvas(QPainter& painter, int width, int height, bool on_paper = false);

 protected:
  void FillBackground(Rgb colour) override;
  void FillSquare(double left, double top, double side, Rgb colour) override;
  void StrokeLine(double x1, double y1, double x2, double y2, Rgb colour, int pen,
                  const Dots* dots) override;
  void StrokeRect(double left, double top, double width, double height, Rgb colour, int pen,
                  bool filled) override;
  void StrokeEllipse(double cx, double cy, double rx, double ry, Rgb colour, int pen) override;
  void Text(double x, double y, std::string_view utf8, Rgb colour, double font_size) override;

 private:
  QPainter& painter_;
  bool on_paper_;
};

}  // namespace zuzever
