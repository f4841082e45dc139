#include "view/palette.h"

#include <string>

#include "platform/notices.h"

namespace zuzever {

Rgb PaletteColor(Notices& notices, Int16 index) {
  if (index < 0 || index >= static_cast<Int16>(kPalette.size())) {
    notices.MessageBox(std::to_string(index));
    return kPalette[0];
  }
  // Logical 0 and 7 trade places: 0 is the background, 7 black.
  if (index == 0) return kPalette[kBackgroundEntry];
  if (index == kBackgroundEntry) return kPalette[0];
  return kPalette[static_cast<std::size_t>(index)];
}

}  // namespace zuzever
