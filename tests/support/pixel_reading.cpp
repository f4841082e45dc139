/*
 * Does the same pixel reading for a PixelCanvas. Its pixels are read straight from its row-major
 * buffer. ByteMasks gives text masks built from the bytes of the text, with no font.
 */
#include "support/pixel_reading.h"

namespace zuzever::testing_view {

Rgb PixelAt(const PixelCanvas& canvas, int x, int y) {
  // Each pixel is a 32-bit value laid out as 0x..RRGGBB; shifting and narrowing to a byte gives
  // red, green and blue, and the top byte is dropped.
  const std::uint32_t p = canvas.Pixels()[static_cast<std::size_t>(y * canvas.Width() + x)];
  return Rgb{static_cast<std::uint8_t>(p >> 16), static_cast<std::uint8_t>(p >> 8),
             static_cast<std::uint8_t>(p)};
}

namespace {
template <typename Keep>
std::vector<PixelPos> Select(const PixelCanvas& canvas, Keep keep) {
  std::vector<PixelPos> found;
  for (int y = 0; y < canvas.Height(); ++y) {
    for (int x = 0; x < canvas.Width(); ++x) {
      if (keep(PixelAt(canvas, x, y))) found.emplace_back(x, y);
    }
  }
  return found;
}
}  // namespace

std::vector<PixelPos> PixelsOtherThan(const PixelCanvas& canvas, Rgb colour) {
  return Select(canvas, [&](Rgb c) { return !(c == colour); });
}

std::vector<PixelPos> PixelsOf(const PixelCanvas& canvas, Rgb colour) {
  return Select(canvas, [&](Rgb c) { return c == colour; });
}

bool OnlyBackground(const PixelCanvas& canvas) {
  return PixelsOtherThan(canvas, kBackground).empty();
}

const PixelMask& ByteMasks::Mask(std::string_view utf8, double) {
  constexpr int kCellWidth = 4;
  constexpr int kBits = 8;
  // The cache is keyed by the text, and std::less<> lets a string_view look it up. Map entries do
  // not move, so the returned reference stays valid as more texts are added.
  if (auto found = made_.find(utf8); found != made_.end()) return found->second;
  PixelMask mask;
  for (std::size_t i = 0; i < utf8.size(); ++i) {
    // Byte i takes the cell starting at column 4 * i. For example, the second byte puts run {4, y,
    // 3} on row y when bit y is set, and {4, y, 1} when it is clear.
    const int left = static_cast<int>(i) * kCellWidth;
    const auto byte = static_cast<unsigned char>(utf8[i]);
    for (int y = 0; y < kBits; ++y) {
      const bool set = (byte >> y & 1) != 0;
      mask.runs.push_back({left, y, set ? kCellWidth - 1 : 1});
    }
  }
  return made_.emplace(std::string(utf8), std::move(mask)).first->second;
}

}  // namespace zuzever::testing_view
