#pragma once
// Text masks rendered once for each text and size and kept: values, names
// and labels repeat. Sizes are kept within the canvas font's; an empty text,
// a size that is not a number, or a source that cannot render now gives the
// empty mask.
#include <string>
#include <string_view>
#include <unordered_map>

#include "raster/text_mask_source.h"

namespace zuzever {

class CachedTextMasks : public TextMaskSource {
 public:
  const PixelMask& Mask(std::string_view utf8, double font_size) final;

 protected:
  virtual bool CanRender() const { return true; }
  // The mask of a text at a size in points within the font's.
  virtual PixelMask Render(std::string_view utf8, double font_size) = 0;

 private:
  std::unordered_map<std::string, PixelMask> cache_;
};

}  // namespace zuzever
