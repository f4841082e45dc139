#pragma once
// Shape checks of drawn outlines: whether they hang together and whether
// they close around a place.
#include "support/pixel_reading.h"

namespace zuzever::testing_view {

// How many pieces the pixels of the colour form, pixels touching at an edge
// or a corner belonging together.
int PiecesOf(const PixelCanvas& canvas, Rgb colour);

// True when `inside` is drawn on, or no path through background pixels
// (stepping left, right, up or down) leads from it to the canvas edge.
bool ClosedAround(const PixelCanvas& canvas, PixelPos inside);

}  // namespace zuzever::testing_view
