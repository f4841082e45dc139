#pragma once
// The page's canvas: the core draws in pixels on `canvas()`; the device
// pixels, `ratio` of them a pixel, are kept in the order of the browser's
// image data, for the page to put on its <canvas> one to one.
#include <cstdint>

#include "platform/scaled_canvas.h"
#include "platform/web/page_text_masks.h"
#include "platform/web/swapped_canvas.h"
#include "raster/pixel_canvas.h"

namespace zuzever {

class WebScreen {
 public:
  WebScreen(int width, int height, double ratio);
  void Resize(int width, int height, double ratio);

  Canvas& canvas() { return scaled_; }
  TextMaskSource& Texts() { return texts_; }
  const std::uint32_t* DevicePixels() const { return pixels_.Pixels().data(); }
  int DeviceWidth() const { return pixels_.Width(); }
  int DeviceHeight() const { return pixels_.Height(); }

 private:
  PageTextMasks texts_;
  PixelCanvas pixels_;
  SwappedCanvas swapped_;
  ScaledCanvas scaled_;
};

}  // namespace zuzever
