#pragma once
// Reading a pixel canvas back: the colour of a pixel, where a colour was
// set, and text masks that need no font.
#include <map>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

#include "raster/pixel_canvas.h"

namespace zuzever::testing_view {

using PixelPos = std::pair<int, int>;

constexpr Rgb kBlack{0, 0, 0};
constexpr Rgb kRed{128, 0, 0};   // logical colour 4
constexpr Rgb kFill{1, 2, 3};    // in no palette: shows what drawing left alone

Rgb PixelAt(const PixelCanvas& canvas, int x, int y);
// Positions of the pixels whose colour differs from `colour`, row by row.
std::vector<PixelPos> PixelsOtherThan(const PixelCanvas& canvas, Rgb colour);
std::vector<PixelPos> PixelsOf(const PixelCanvas& canvas, Rgb colour);
bool OnlyBackground(const PixelCanvas& canvas);

// Text without a font: each byte a cell four pixels wide and eight high,
// its left column and the rows of its set bits, so that other texts set
// other pixels. The size is not looked at.
class ByteMasks : public TextMaskSource {
 public:
  const PixelMask& Mask(std::string_view utf8, double font_size) override;

 private:
  std::map<std::string, PixelMask, std::less<>> made_;
};

}  // namespace zuzever::testing_view
