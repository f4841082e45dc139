#pragma once
// Texts rendered once, without anti-aliasing, into masks of set pixels, so
// that a text drawn again in another colour covers exactly the same pixels
// and only the requested colour ever appears. Needs a QGuiApplication:
// without one every mask is empty.
#include <string_view>

#include "platform/canvas_text.h"
#include "raster/cached_text_masks.h"

namespace zuzever {

constexpr double kMetersPerInch = 0.0254;
constexpr int kDotsPerMeter = static_cast<int>(kTextDpi / kMetersPerInch + 0.5);

// In the canvas font.
class TextMasks : public CachedTextMasks {
 protected:
  bool CanRender() const override;
  PixelMask Render(std::string_view utf8, double font_size) override;
};

}  // namespace zuzever
