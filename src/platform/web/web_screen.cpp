/*
 * Chains the scaled canvas the core draws on, through the red-blue swap, into device pixels.
 */
#include "platform/web/web_screen.h"

namespace zuzever {

WebScreen::WebScreen(int width, int height, double ratio)
    : pixels_(DeviceSide(width, ratio), DeviceSide(height, ratio), &texts_),
      swapped_(pixels_),
      scaled_(swapped_, width, height, ratio) {}

// The device size and the scaled size change together.
void WebScreen::Resize(int width, int height, double ratio) {
  pixels_.Resize(DeviceSide(width, ratio), DeviceSide(height, ratio));
  scaled_.Resize(width, height, ratio);
}

}  // namespace zuzever
