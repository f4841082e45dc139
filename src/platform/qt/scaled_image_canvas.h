#pragma once
// An image canvas for a screen of some device pixel ratio: the core draws
// on `canvas()` in pixels, the image holds the device pixels.
#include <QImage>

#include "platform/qt/image_canvas.h"
#include "platform/scaled_canvas.h"

namespace zuzever {

class ScaledImageCanvas {
 public:
  ScaledImageCanvas(int width, int height, double ratio);
  // A new image for width x height pixels at the ratio, in the background.
  void Resize(int width, int height, double ratio);

  Canvas& canvas() { return scaled_; }
  // The device pixels.
  const QImage& Image() const { return image_.Image(); }
  double Ratio() const { return scaled_.PixelRatio(); }

 private:
  ImageCanvas image_;
  ScaledCanvas scaled_;
};

}  // namespace zuzever
