#pragma once
// A canvas for a picture drawn once as vector shapes, one unit of the
// picture to a canvas pixel. It leaves out what the pixel surface leaves
// out and cuts lines at the canvas edge, so both show the same figure; what
// remains goes to the shapes of a drawing system below.
//
// Drawing in the background colour is how the pixel surface erases; a
// picture drawn once has nothing to erase, so such drawing is left out.
// Layers are drawn straight into the picture: the traces are drawn into
// them after the rest and painted at once, so the order stays the same.
#include "platform/canvas.h"

namespace zuzever {

// The dots of a dotted line where the pixel surface sets them, as lengths
// along the line: a dash of `on`, a gap of `off`, the pattern started
// `offset` into itself at the line's first end.
struct Dots {
  double on, off, offset;
};

class VectorCanvas : public Canvas {
 public:
  VectorCanvas(int width, int height);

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

 protected:
  // What is left to draw, all finite and within reach of the canvas; pens
  // are 1 to the largest pen wide.
  virtual void FillBackground(Rgb colour) = 0;
  virtual void FillSquare(double left, double top, double side, Rgb colour) = 0;
  // Square ends for a solid line; flat ones for the dots.
  virtual void StrokeLine(double x1, double y1, double x2, double y2, Rgb colour, int pen,
                          const Dots* dots) = 0;
  // Left, top, width and height; the outline is drawn with square corners.
  virtual void StrokeRect(double left, double top, double width, double height, Rgb colour,
                          int pen, bool filled) = 0;
  virtual void StrokeEllipse(double cx, double cy, double rx, double ry, Rgb colour, int pen) = 0;
  // The text's top-left corner at (x, y); the size in points, within the
  // sizes the canvas font is kept to.
  virtual void Text(double x, double y, std::string_view utf8, Rgb colour, double font_size) = 0;

 private:
  bool Erases(Rgb colour) const { return colour == background_; }

  int width_;
  int height_;
  Rgb background_ = kBackground;
};

}  // namespace zuzever
