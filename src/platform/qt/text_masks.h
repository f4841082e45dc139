#pragma once
// Texts rendered once, without anti-aliasing, into masks of set pixels, so
// that a text drawn again in another colour covers exactly the same pixels
// and only the requested colour ever appears. Needs a QGuiApplication:
// without one every mask is empty.
#include <string>
#include <string_view>
#include <unordered_map>

#include "platform/canvas_text.h"
#include "raster/text_mask_source.h"

namespace zuzever {

constexpr double kMetersPerInch = 0.0254;
constexpr int kDotsPerMeter = static_cast<int>(kTextDpi / kMetersPerInch + 0.5);

// In the canvas font.
class TextMasks : public TextMaskSource {
 public:
  const PixelMask& Mask(std::string_view utf8, double font_size) override;

 private:
  std::unordered_map<std::string, PixelMask> cache_;
};

}  // namespace zuzever
