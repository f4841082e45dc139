#pragma once
// The one typeface of the canvas, named rather than left to the system, so
// that the window, the images and the vector pictures set the same text.
// Its half-width characters are exactly half as wide as full-width ones,
// which keeps the columns of the number list in line.
#include <QFont>

namespace zuzever {

inline constexpr const char* kCanvasFontFamily = "IPAGothic";
// What an SVG viewer without that font should take instead.
inline constexpr const char* kCanvasFontFallback = "monospace";

QFont CanvasFont(double point_size);

}  // namespace zuzever
