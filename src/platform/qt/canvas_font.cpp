/*
 * Makes the canvas font at a point size, hinting monospace for matching.
 */
#include "platform/qt/canvas_font.h"

namespace zuzever {

QFont CanvasFont(double point_size) {
  QFont font(kCanvasFontFamily);
  font.setStyleHint(QFont::Monospace);
  font.setPointSizeF(point_size);
  return font;
}

}  // namespace zuzever
