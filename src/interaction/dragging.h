#pragma once
// Dragging a point: each pointer position is one drag step that moves the
// point, evaluates the figure again and redraws what moved.
#include "model/records.h"

namespace zuzever {

struct App;

struct DragState {
  Int16 MovingPoint = 0;  // the point being dragged; 0 for none
  Int16 ArrowStep = 0;    // pixels of one arrow-key step, 10 once keys were used
};

// One drag step of MovingPoint to the pointer position (x, y); without a
// moving point a full redraw.
void DragTo(App& app, float x, float y);

}  // namespace zuzever
