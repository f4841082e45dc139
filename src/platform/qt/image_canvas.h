#pragma once
// The pixel surface with the canvas font's texts, shown as a QImage for the
// window and for PNG and PPM files. Text needs a QGuiApplication; without
// one texts are left out.
#include <QImage>

#include "platform/qt/text_masks.h"
#include "raster/pixel_canvas.h"

namespace zuzever {

class ImageCanvas : public PixelCanvas {
 public:
  ImageCanvas(int width, int height);
  // It draws with masks of its own, so it is neither copied nor moved.
  ImageCanvas(const ImageCanvas&) = delete;
  ImageCanvas& operator=(const ImageCanvas&) = delete;

  // The pixels themselves, not a copy, so that showing them every frame
  // costs nothing: what is to outlive the next drawing call or the canvas
  // is to be taken with copy().
  const QImage& Image() const;

 protected:
  // Qt's glyphs and fills leave the vector registers slow for our loops.
  void BeforePixelLoops() override;

 private:
  TextMasks masks_;
  mutable QImage image_;
};

}  // namespace zuzever
