#pragma once
// Keeps the two points of an intersection step where they were when the
// kernel's own order of them flips while the points stay in place.
#include "model/records.h"

namespace zuzever {

struct Evaluation;

// For the step under evaluation (the pipeline's CurrentStep and
// CurrentOutputs): compares the fresh results with the snapshot, toggles the
// step's SwapFlag when the order flipped, and exchanges the coordinates of
// `first` and `second` while the flag is set. Both points must be valid.
void KeepIntersectionOrder(Evaluation& ev, GeoPoint& first, GeoPoint& second);

}  // namespace zuzever
