/*
 * Reads canvas sizes from text, either as one "WxH" word or as two separate words. Each side must
 * be a whole number from 1 to kLargestCanvasSide. CanvasSideRule spells out that range for error
 * messages.
 */
#include "canvas_size.h"

#include "parse_number.h"

namespace zuzever {

namespace {

// Zero and negative sides are refused, as are sides past the largest allowed, so no canvas is ever
// empty.
bool ValidSide(int side) { return side >= 1 && side <= kLargestCanvasSide; }

}  // namespace

// The text is split at its first 'x', so "10x20x30" leaves "20x30" as the height, which
// ParseNumber refuses as not one whole number.
std::optional<CanvasSize> ParseCanvasSize(std::string_view text) {
  const auto x = text.find('x');
  if (x == std::string_view::npos) return std::nullopt;
  return ParseCanvasSides(text.substr(0, x), text.substr(x + 1));
}

std::optional<CanvasSize> ParseCanvasSides(std::string_view width, std::string_view height) {
  const auto w = ParseNumber<int>(width);
  const auto h = ParseNumber<int>(height);
  if (!w || !h || !ValidSide(*w) || !ValidSide(*h)) return std::nullopt;
  return CanvasSize{*w, *h};
}

std::string CanvasSideRule() {
  return "sides from 1 to " + std::to_string(kLargestCanvasSide);
}

}  // namespace zuzever
