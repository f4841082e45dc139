/*
 * Implements WorldCanvas by storing the scale from SetUserScale and mapping each world-coordinate
 * drawing call onto the platform surface through PixelX and PixelY. Each drawing call checks
 * HasScale first, so a zero or non-finite scale leaves the surface untouched. WorldX and WorldY
 * invert the mapping for pointer positions and return 0 while there is no scale or the surface has
 * no pixels.
 */
#include "view/world_canvas.h"

#include <cmath>

namespace zuzever {

void WorldCanvas::SetUserScale(double left, double top, double width, double height) {
  left_ = left;
  top_ = top;
  width_ = width;
  height_ = height;
}

// A zero width or height would divide by zero in PixelX and PixelY.
bool WorldCanvas::HasScale() const {
  return width_ != 0 && height_ != 0 && std::isfinite(left_) && std::isfinite(top_) &&
         std::isfinite(width_) && std::isfinite(height_);
}

// With left -10 and width 20 over 400 pixels, x = 0 maps to (0 + 10) * 400 / 20 = 200.
double WorldCanvas::PixelX(double x) const { return (x - left_) * pixels_->Width() / width_; }

// A negative height flips y. With top 10 and height -20 over 300 pixels, y = 0 maps to (0 - 10) *
// 300 / -20 = 150.
double WorldCanvas::PixelY(double y) const { return (y - top_) * pixels_->Height() / height_; }

double WorldCanvas::WorldX(double pixel_x) const {
  if (!HasScale() || pixels_->Width() <= 0) return 0;
  return left_ + pixel_x * width_ / pixels_->Width();
}

double WorldCanvas::WorldY(double pixel_y) const {
  if (!HasScale() || pixels_->Height() <= 0) return 0;
  return top_ + pixel_y * height_ / pixels_->Height();
}

WorldCanvas::ShapeSetting WorldCanvas::CurrentShapeSetting() const {
  // Surface size and line width are included so that locus layers are rebuilt when either changes.
  return {left_, top_, width_, height_, pixels_->Width(), pixels_->Height(), line_width_, style_};
}

void WorldCanvas::Clear() { pixels_->Clear(kBackground); }

void WorldCanvas::BeginFrame() { pixels_->BeginFrame(kBackground); }

void WorldCanvas::Pixel(double x, double y, Rgb colour) {
  if (HasScale()) pixels_->SetPixel(PixelX(x), PixelY(y), colour, line_width_);
}

void WorldCanvas::Line(double x1, double y1, double x2, double y2, Rgb colour) {
  if (!HasScale()) return;
  pixels_->DrawLine(PixelX(x1), PixelY(y1), PixelX(x2), PixelY(y2), colour, line_width_, style_);
}

void WorldCanvas::Rectangle(double x1, double y1, double x2, double y2, Rgb colour, bool filled) {
  if (!HasScale()) return;
  pixels_->DrawRect(PixelX(x1), PixelY(y1), PixelX(x2), PixelY(y2), colour, line_width_, filled);
}

void WorldCanvas::Circle(double cx, double cy, double radius, Rgb colour) {
  if (!HasScale()) return;
  // The abs is needed because height_ is negative while y runs up. A radius of 1 with 20 world
  // units over 400 pixels gives 20 pixels.
  const double rx = std::abs(radius * pixels_->Width() / width_);
  const double ry = std::abs(radius * pixels_->Height() / height_);
  pixels_->DrawEllipse(PixelX(cx), PixelY(cy), rx, ry, colour, line_width_);
}

void WorldCanvas::Disc(double cx, double cy, int radius_pixels, Rgb colour) {
  if (HasScale()) pixels_->DrawDisc(PixelX(cx), PixelY(cy), radius_pixels, colour);
}

void WorldCanvas::Text(double x, double y, std::string_view utf8) {
  if (!HasScale()) return;
  pixels_->DrawText(PixelX(x), PixelY(y), utf8, text_colour_, font_size_);
}

}  // namespace zuzever
