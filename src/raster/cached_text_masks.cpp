/*
 * Looks masks up by size and text, and renders through the subclass only on a miss.
 */
#include "raster/cached_text_masks.h"

#include <algorithm>
#include <cmath>
#include <cstring>

#include "platform/canvas_text.h"

namespace zuzever {

namespace {

// Texts beyond this many are rendered anew.
constexpr std::size_t kCacheLimit = 4096;

}  // namespace

const PixelMask& CachedTextMasks::Mask(std::string_view utf8, double font_size) {
  static const PixelMask empty;
  if (!std::isfinite(font_size) || utf8.empty() || !CanRender()) return empty;
  // Clamped before keying, so sizes past the font's limits share an entry.
  font_size = std::clamp(font_size, kSmallestFont, kLargestFont);
  // The size's raw bytes lead the key, so one text at two sizes keeps two masks.
  std::string key(sizeof font_size, '\0');
  std::memcpy(key.data(), &font_size, sizeof font_size);
  key.append(utf8);
  if (auto found = cache_.find(key); found != cache_.end()) return found->second;
  if (cache_.size() >= kCacheLimit) cache_.clear();
  return cache_.emplace(std::move(key), Render(utf8, font_size)).first->second;
}

}  // namespace zuzever
