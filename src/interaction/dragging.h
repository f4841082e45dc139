#pragma once
// Dragging a point: each pointer position is one drag step that moves the
// point, evaluates the figure again and redraws what moved.
#include <optional>

#include "geometry/kernels.h"
#include "model/records.h"

namespace zuzever {

struct App;

// Pixels of one arrow-key step, of a dragged point and of a pending free
// point alike.
constexpr int kArrowStepPixels = 10;

struct DragState {
  Int16 MovingPoint = 0;  // the point being dragged; 0 for none
  Int16 ArrowStep = 0;    // pixels of one arrow-key step, 10 once keys were used
  // The drag began with a press on the point and ends when it is released.
  bool until_release = false;
  // A drag of the view holds this world point under the pointer.
  std::optional<Vec2> pan_from;
  // A press in direct manipulation found this built point, which cannot be
  // dragged; the prompt says so until the next press or mode.
  Int16 built_point_pressed = 0;
};

// "1点を動かす": mode 6, and the point to move is picked among the free
// points, which are marked with small circles meanwhile.
void StartDrag(App& app);
// A press on draggable point `point` with direct manipulation: mode 6 at
// once, until the button is released.
void StartDragUntilRelease(App& app, Int16 point);
// The pointer was released: a drag begun by a press ends.
void ReleaseDrag(App& app);
// "複数の点を動かす": the point is asked for by its number.
void AskPointToMove(App& app);
// One drag step of MovingPoint to the pointer position (x, y); without a
// moving point a full redraw.
void DragTo(App& app, float x, float y);
// One arrow-key step of MovingPoint.
void DragByKey(App& app, int key);
// Moves a point record one arrow-key step of `step_pixels`: a free point in
// the arrow's direction, a bound one along its carrier (up and right
// forward).
void NudgePoint(App& app, GeoPoint& point, int key, int step_pixels);
// Escape in mode 6: back to the mode beneath and a full redraw.
void EndDrag(App& app);
// A drag runs (mode 6): its change is whole only when the mode ends, so the
// history and the recovery copy wait for that.
bool DragRunning(const App& app);

}  // namespace zuzever
