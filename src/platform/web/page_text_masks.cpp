#include "platform/web/page_text_masks.h"

#include <algorithm>
#include <cmath>
#include <cstdlib>
#include <cstring>

#include "platform/canvas_text.h"
#include "platform/web/page_calls.h"

namespace zuzever {

namespace {

constexpr double kPixelsPerPoint = kTextDpi / kPointsPerInch;
// Values, names and labels repeat; texts beyond this many are drawn anew.
constexpr std::size_t kCacheLimit = 4096;

PixelMask Render(const std::string& text, double font_size) {
  int* runs = page::TextRuns(text.c_str(), font_size * kPixelsPerPoint);
  PixelMask mask;
  mask.runs.reserve(static_cast<std::size_t>(runs[0]));
  for (int i = 0; i < runs[0]; ++i) {
    const int* run = runs + 1 + 3 * i;
    mask.runs.push_back({run[0], run[1], run[2]});
  }
  std::free(runs);
  return mask;
}

}  // namespace

const PixelMask& PageTextMasks::Mask(std::string_view utf8, double font_size) {
  static const PixelMask empty;
  if (!std::isfinite(font_size) || utf8.empty()) return empty;
  font_size = std::clamp(font_size, kSmallestFont, kLargestFont);
  std::string key(sizeof font_size, '\0');
  std::memcpy(key.data(), &font_size, sizeof font_size);
  key.append(utf8);
  if (auto found = cache_.find(key); found != cache_.end()) return found->second;
  if (cache_.size() >= kCacheLimit) cache_.clear();
  return cache_.emplace(std::move(key), Render(std::string(utf8), font_size)).first->second;
}

}  // namespace zuzever
