/*
 * Converts pixel measures to device pixels for ScaledCanvas. Each drawing call is passed on to the
 * device canvas with its positions, radii and font size multiplied by the ratio, and its pens
 * converted by DevicePen.
 */
#include "platform/scaled_canvas.h"

#include <algorithm>
#include <cmath>

namespace zuzever {

namespace {

// Products such as 1.1 x 10 come out a hair above the whole number they
// stand for; that hair must not cost a row of device pixels.
constexpr double kSideTolerance = 1e-9;

}  // namespace

// Negative sides count as 0. For example, 10 pixels at ratio 1.1 give 11.000000000000002;
// subtracting the tolerance brings this to ceil 11, not 12.
int DeviceSide(int pixels, double ratio) {
  return static_cast<int>(std::ceil(std::max(pixels, 0) * ratio - kSideTolerance));
}

// The left and top edges are floored and the right and bottom edges covered by DeviceSide, so the
// result encloses the area. For example, left 3 and width 4 at ratio 1.5 give left floor(4.5) = 4,
// right ceil(10.5) = 11, width 7.
PixelArea DeviceArea(const PixelArea& area, double ratio) {
  const int left = static_cast<int>(std::floor(area.left * ratio + kSideTolerance));
  const int top = static_cast<int>(std::floor(area.top * ratio + kSideTolerance));
  return {left, top, DeviceSide(area.left + area.width, ratio) - left,
          DeviceSide(area.top + area.height, ratio) - top};
}

// Rounds half away from zero: width 3 at ratio 1.5 gives 5, and width 1 at 1.25 gives 1. Width 0
// still becomes 1.
int DevicePen(int width, double ratio) {
  return std::max(1, static_cast<int>(std::lround(width * ratio)));
}

ScaledCanvas::ScaledCanvas(Canvas& device, int width, int height, double ratio)
    : device_(device) {
  // Goes through Resize, so the constructor clamps negative sides to 0 in the same way.
  Resize(width, height, ratio);
}

void ScaledCanvas::Resize(int width, int height, double ratio) {
  width_ = std::max(width, 0);
  height_ = std::max(height, 0);
  ratio_ = ratio;
}

void ScaledCanvas::SetPixel(double x, double y, Rgb colour, int width) {
  device_.SetPixel(Device(x), Device(y), colour, DevicePen(width, ratio_));
}

void ScaledCanvas::DrawLine(double x1, double y1, double x2, double y2, Rgb colour, int width,
                            LineStyle style) {
  device_.DrawLine(Device(x1), Device(y1), Device(x2), Device(y2), colour,
                   DevicePen(width, ratio_), style);
}

void ScaledCanvas::DrawRect(double x1, double y1, double x2, double y2, Rgb colour, int width,
                            bool filled) {
  device_.DrawRect(Device(x1), Device(y1), Device(x2), Device(y2), colour,
                   DevicePen(width, ratio_), filled);
}

void ScaledCanvas::DrawEllipse(double cx, double cy, double rx, double ry, Rgb colour,
                               int width) {
  device_.DrawEllipse(Device(cx), Device(cy), Device(rx), Device(ry), colour,
                      DevicePen(width, ratio_));
}

void ScaledCanvas::DrawText(double x, double y, std::string_view utf8, Rgb colour,
                            double font_size) {
  // The font size scales like a position, so text keeps its place relative to the shapes.
  device_.DrawText(Device(x), Device(y), utf8, colour, Device(font_size));
}

void ScaledCanvas::DrawDisc(double cx, double cy, int radius, Rgb colour) {
  // The device radius is rounded because DrawDisc takes an int. For example, radius 3 at ratio
  // 1.25 gives 3.75, which becomes 4.
  device_.DrawDisc(Device(cx), Device(cy), static_cast<int>(std::lround(Device(radius))), colour);
}

}  // namespace zuzever
