#pragma once
// Where a pixel canvas gets the pixels of its texts: fonts are the
// platform's, the raster only sets the pixels it is given.
#include <string_view>

#include "raster/pixel_raster.h"

namespace zuzever {

class TextMaskSource {
 public:
  virtual ~TextMaskSource() = default;
  // Mask of a text at a size in points, relative to its top-left corner;
  // it stays valid until the next call.
  virtual const PixelMask& Mask(std::string_view utf8, double font_size) = 0;
};

}  // namespace zuzever
