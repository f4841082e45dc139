/*
 * Copies the page's runs of set pixels for a text into a mask, freeing the page's malloc'd array
 * once it is read.
 */
#include "platform/web/page_text_masks.h"

#include <cstdlib>
#include <string>

#include "platform/canvas_text.h"
#include "platform/web/page_calls.h"

namespace zuzever {

namespace {

constexpr double kPixelsPerPoint = kTextDpi / kPointsPerInch;

}  // namespace

PixelMask PageTextMasks::Render(std::string_view utf8, double font_size) {
  int* runs = page::TextRuns(std::string(utf8).c_str(), font_size * kPixelsPerPoint);
  PixelMask mask;
  mask.runs.reserve(static_cast<std::size_t>(runs[0]));
  for (int i = 0; i < runs[0]; ++i) {
    // After the leading count, each run is three ints, so run i begins at 1 + 3i.
    const int* run = runs + 1 + 3 * i;
    mask.runs.push_back({run[0], run[1], run[2]});
  }
  std::free(runs);
  return mask;
}

}  // namespace zuzever
