#pragma once
// The one typeface of the canvas, named rather than left to the system, so
// that the window, the images and the vector pictures set the same text.
// Its half-width characters are exactly half as wide as full-width ones,
// which keeps the columns of the number list in line.
namespace zuzever {

inline constexpr const char* kCanvasFontFamily = "IPAGothic";
// What a picture's viewer without that font should take instead.
inline constexpr const char* kCanvasFontFallback = "monospace";
// Its ascent, from the top of a line of text to the baseline, per em.
inline constexpr double kCanvasFontAscent = 1802.0 / 2048.0;

// The resolution text is set at: a point is 4/3 of a pixel.
constexpr double kTextDpi = 96;
constexpr double kPointsPerInch = 72;
// Font sizes in points are kept within these.
constexpr double kSmallestFont = 1;
constexpr double kLargestFont = 1000;

}  // namespace zuzever
