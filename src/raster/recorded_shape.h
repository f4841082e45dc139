#pragma once
// One drawing call of the pixel canvas, kept so that a frame can be
// compared with the one before it and drawn again where they differ.
#include <cstddef>
#include <cstdint>
#include <string>

#include "raster/pixel_raster.h"

namespace zuzever {

struct RecordedShape {
  enum class Kind : std::uint8_t { kClear, kPixel, kLine, kRect, kEllipse, kText, kPaintLayer };
  Kind kind = Kind::kClear;
  // Where the shape lies: a line's ends or a rectangle's corners
  // (x1, y1)-(x2, y2); an ellipse's centre (x1, y1) and radii (x2, y2); a
  // pixel's or a text's place (x1, y1).
  double x1 = 0, y1 = 0, x2 = 0, y2 = 0;
  std::uint32_t pixel = 0;  // the colour as the surface holds it
  int pen = 1;
  int layer = 0;  // the layer a kPaintLayer paints
  bool dotted = false;  // a line
  bool filled = false;  // a rectangle
  double font_size = 0;
  std::string text;
  // A text's mask as it was drawn: the same text drawn while its font was
  // not ready set no pixels, and so is not the same shape.
  std::uint64_t mask_digest = 0;

  friend bool operator==(const RecordedShape&, const RecordedShape&) = default;
};

struct RecordedShapeHash {
  std::size_t operator()(const RecordedShape& shape) const;
};

// What a text shape keeps of its mask.
std::uint64_t MaskDigest(const PixelMask& mask);

// Sets the shape's pixels, as the pixel canvas's own call would; a text
// takes its mask, and without one is left out.
template <typename Pixel>
void RasterShape(const PixelTarget<Pixel>& target, const RecordedShape& shape, Pixel colour,
                 const PixelMask* mask);

}  // namespace zuzever
