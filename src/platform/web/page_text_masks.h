#pragma once
// Text masks drawn by the page in the canvas font and cut to set pixels,
// as the desktop's are, so that a text drawn again in the background
// colour erases exactly.
#include <string_view>

#include "raster/cached_text_masks.h"

namespace zuzever {

class PageTextMasks : public CachedTextMasks {
 protected:
  PixelMask Render(std::string_view utf8, double font_size) override;
};

}  // namespace zuzever
