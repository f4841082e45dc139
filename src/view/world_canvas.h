#pragma once
// The canvas in world coordinates: holds the user coordinate system set by
// SetScreen and the drawing state (line style and width, text colour, font
// size), and maps every operation onto the pixel surface of the platform.
#include <string_view>
#include <utility>

#include "platform/canvas.h"

namespace zuzever {

constexpr double kDefaultFontSize = 9;  // points

class WorldCanvas {
 public:
  // Everything besides the drawing calls themselves that decides which
  // pixels shapes set: the scale, the surface size, line width and style.
  struct ShapeSetting {
    double left, top, width, height;
    int width_pixels, height_pixels;
    int line_width;
    LineStyle style;
    friend bool operator==(const ShapeSetting&, const ShapeSetting&) = default;
  };

  explicit WorldCanvas(Canvas& pixels) : pixels_(&pixels) {}

  // Draws on another surface from now on, such as a picture of the
  // canvas; returns the one it drew on.
  Canvas& DrawOn(Canvas& pixels) { return *std::exchange(pixels_, &pixels); }

  int WidthPixels() const { return pixels_->Width(); }
  int HeightPixels() const { return pixels_->Height(); }
  double PixelRatio() const { return pixels_->PixelRatio(); }
  // Left edge, top edge, width and height in world units; width or height
  // may be negative. A zero or non-finite extent leaves the canvas drawing
  // nothing until the next scale.
  void SetUserScale(double left, double top, double width, double height);
  // A world position on the pixel surface: pixel (i, j) covers positions
  // from i to i + 1 and from j to j + 1.
  double PixelX(double x) const;
  double PixelY(double y) const;
  // The world position of a pixel position (0 while there is no scale):
  // the inverse, for pointer positions.
  double WorldX(double pixel_x) const;
  double WorldY(double pixel_y) const;

  void Clear();
  // A whole frame, begun with a clear (see Canvas).
  void BeginFrame();
  void FinishFrame() { pixels_->FinishFrame(); }
  void Pixel(double x, double y, Rgb colour);
  void Line(double x1, double y1, double x2, double y2, Rgb colour);
  void Rectangle(double x1, double y1, double x2, double y2, Rgb colour, bool filled);
  void Circle(double cx, double cy, double radius, Rgb colour);
  // A filled disc around the pixel of (cx, cy), its radius in pixels,
  // whatever the line width.
  void Disc(double cx, double cy, int radius_pixels, Rgb colour);
  void Text(double x, double y, std::string_view utf8);

  // Retained layers of the surface (see Canvas).
  void DrawIntoLayer(int layer) { pixels_->DrawInto(layer); }
  void DrawIntoSurface() { pixels_->DrawInto(kSurface); }
  void ClearLayer(int layer) { pixels_->ClearLayer(layer); }
  void PaintLayer(int layer) { pixels_->PaintLayer(layer); }
  ShapeSetting CurrentShapeSetting() const;

  Rgb TextColor() const { return text_colour_; }
  void SetTextColor(Rgb colour) { text_colour_ = colour; }
  LineStyle Style() const { return style_; }
  void SetStyle(LineStyle style) { style_ = style; }
  int LineWidth() const { return line_width_; }
  void SetLineWidth(int width) { line_width_ = width; }
  double FontSize() const { return font_size_; }
  void SetFontSize(double size) { font_size_ = size; }

 private:
  bool HasScale() const;

  Canvas* pixels_;
  double left_ = 0;
  double top_ = 0;
  double width_ = 0;
  double height_ = 0;
  Rgb text_colour_{};
  LineStyle style_ = LineStyle::kSolid;
  int line_width_ = 1;
  double font_size_ = kDefaultFontSize;
};

}  // namespace zuzever
