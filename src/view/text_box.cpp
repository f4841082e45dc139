/*
 * Converts the canvas font size into the world-unit cell a text covers: height from points via the
 * text resolution, width from display columns.
 */
#include "view/text_box.h"

#include "model/fixed_text.h"
#include "platform/canvas_text.h"
#include "view/draw_context.h"

namespace zuzever {

namespace {

constexpr double kColumnsPerEm = 2;

}  // namespace

double TextHeight(const DrawContext& dc) {
  return dc.canvas.FontSize() * kTextDpi / kPointsPerInch * dc.view.dp;
}

double TextWidth(const DrawContext& dc, std::string_view text) {
  return DisplayWidth(text) / kColumnsPerEm * TextHeight(dc);
}

}  // namespace zuzever
