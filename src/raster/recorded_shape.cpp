/*
 * Gives recorded shapes a hash that mixes every field the defaulted == compares, so shapes that
 * compare equal hash alike. It also reduces a text mask to a 64-bit digest and replays a recorded
 * shape through the pixel raster's own calls. RasterShape is instantiated here only for 8-bit and
 * 32-bit pixels.
 */
#include "raster/recorded_shape.h"

#include <functional>

namespace zuzever {

std::size_t RecordedShapeHash::operator()(const RecordedShape& shape) const {
  std::size_t hash = static_cast<std::size_t>(shape.kind);
  // Each value multiplies the running hash before it is XOR-ed in, so a value's place in the order
  // counts, not only the value itself.
  auto mix = [&](std::size_t value) { hash = hash * 1000003u ^ value; };
  for (double v : {shape.x1, shape.y1, shape.x2, shape.y2, shape.font_size}) mix(std::hash<double>{}(v));
  mix(shape.pixel);
  mix(static_cast<std::size_t>(shape.pen));
  mix(static_cast<std::size_t>(shape.layer));
  mix(shape.dotted ? 1 : 0);
  mix(shape.filled ? 2 : 0);
  mix(std::hash<std::string>{}(shape.text));
  mix(static_cast<std::size_t>(shape.mask_digest));
  return hash;
}

std::uint64_t MaskDigest(const PixelMask& mask) {
  // FNV-1a over the runs.
  constexpr std::uint64_t kOffsetBasis = 14695981039346656037u;
  constexpr std::uint64_t kPrime = 1099511628211u;
  std::uint64_t digest = kOffsetBasis;
  for (const PixelMask::Run& run : mask.runs) {
    for (int value : {run.x, run.y, run.length}) {
      // Each int is cast to 32 bits unsigned first, so a negative run offset mixes its
      // two's-complement bits. The fields go in as x, y, then length, run after run.
      digest = (digest ^ static_cast<std::uint32_t>(value)) * kPrime;
    }
  }
  return digest;
}

template <typename Pixel>
void RasterShape(const PixelTarget<Pixel>& target, const RecordedShape& shape, Pixel colour,
                 const PixelMask* mask) {
  using Kind = RecordedShape::Kind;
  switch (shape.kind) {
    case Kind::kPixel:
      RasterPixel(target, shape.x1, shape.y1, colour, shape.pen);
      break;
    case Kind::kLine:
      RasterLine(target, shape.x1, shape.y1, shape.x2, shape.y2, colour, shape.pen, shape.dotted);
      break;
    case Kind::kRect:
      RasterRect(target, shape.x1, shape.y1, shape.x2, shape.y2, colour, shape.pen, shape.filled);
      break;
    case Kind::kEllipse:
      RasterEllipse(target, shape.x1, shape.y1, shape.x2, shape.y2, colour, shape.pen);
      break;
    // A text sets pixels only from the mask the caller passes; with a null mask it sets nothing.
    case Kind::kText:
      if (mask != nullptr) RasterMask(target, shape.x1, shape.y1, *mask, colour);
      break;
    // A clear or a layer paint sets no pixels through this call.
    case Kind::kClear:
    case Kind::kPaintLayer:
      break;
  }
}

// One instantiation for each pixel type of the raster's header: 8-bit colour numbers and 32-bit
// colours.
template void RasterShape(const PixelTarget<std::uint8_t>&, const RecordedShape&, std::uint8_t,
                          const PixelMask*);
template void RasterShape(const PixelTarget<std::uint32_t>&, const RecordedShape&, std::uint32_t,
                          const PixelMask*);

}  // namespace zuzever
