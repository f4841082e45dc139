#pragma once
// The vector canvas as SVG text: one element per shape, in the order drawn,
// numbers written the same way on every system and in every locale.
#include <string>

#include "vector/vector_canvas.h"

namespace zuzever {

class SvgCanvas : public VectorCanvas {
 public:
  using VectorCanvas::VectorCanvas;
  // The elements drawn so far, one a line.
  const std::string& Elements() const { return elements_; }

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
  std::string elements_;
};

// A number as the picture writes it: rounded to four decimals, no trailing
// zeros, "." as the point.
std::string SvgNumber(double value);
// Text as XML character data: markup characters escaped, and what XML
// cannot hold (control characters, broken UTF-8) as U+FFFD.
std::string XmlText(std::string_view utf8);

}  // namespace zuzever
