#pragma once
// The cell a text of the canvas covers, in world units. The canvas font's
// half-width characters are half an em wide and a line is one em high;
// font sizes are points, set at the text resolution.
#include <string_view>

namespace zuzever {

struct DrawContext;

double TextWidth(const DrawContext& dc, std::string_view text);
double TextHeight(const DrawContext& dc);

}  // namespace zuzever
