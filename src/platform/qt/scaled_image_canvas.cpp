/*
 * Sizes the device-pixel image by DeviceSide of each pixel side, then sizes the scaled canvas over
 * it; image_ is declared first, so it exists when scaled_ binds to it.
 */
#include "platform/qt/scaled_image_canvas.h"

namespace zuzever {

ScaledImageCanvas::ScaledImageCanvas(int width, int height, double ratio)
    : image_(DeviceSide(width, ratio), DeviceSide(height, ratio)),
      scaled_(image_, width, height, ratio) {}

void ScaledImageCanvas::Resize(int width, int height, double ratio) {
  image_.Resize(DeviceSide(width, ratio), DeviceSide(height, ratio));
  scaled_.Resize(width, height, ratio);
}

}  // namespace zuzever
