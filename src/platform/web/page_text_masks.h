#pragma once
// Text masks drawn by the page in the canvas font and cut to set pixels,
// as the desktop's are, so that a text drawn again in the background
// colour erases exactly.
#include <string>
#include <string_view>
#include <unordered_map>

#include "raster/text_mask_source.h"

namespace zuzever {

class PageTextMasks : public TextMaskSource {
 public:
  const PixelMask& Mask(std::string_view utf8, double font_size) override;

 private:
  std::unordered_map<std::string, PixelMask> cache_;
};

}  // namespace zuzever
