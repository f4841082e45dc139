#include "platform/qt/image_canvas.h"

#include "platform/qt/vector_state.h"

namespace zuzever {

ImageCanvas::ImageCanvas(int width, int height) : PixelCanvas(width, height, &masks_) {}

void ImageCanvas::BeforePixelLoops() { ClearUpperVectorHalves(); }

const QImage& ImageCanvas::Image() const {
  const auto* bits = reinterpret_cast<const uchar*>(Pixels().data());
  // Wrapped again only when a new size has moved the pixels.
  if (image_.constBits() != bits || image_.width() != Width() || image_.height() != Height()) {
    // Read-only, so that the image never writes to the pixels or detaches on its own.
    image_ = QImage(bits, Width(), Height(), static_cast<qsizetype>(Width()) * 4,
                    QImage::Format_RGB32);
    image_.setDotsPerMeterX(kDotsPerMeter);
    image_.setDotsPerMeterY(kDotsPerMeter);
  }
  return image_;
}

}  // namespace zuzever
