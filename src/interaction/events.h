#pragma once
// The one entry point for what happens on the canvas and the status bar:
// presses, moves and keys (positions in world coordinates, as 32-bit floats
// from the mouse) and panel clicks, routed by the mode on top of the stack.
// The Qt canvas and the scenario runner both call it.
#include "interaction/picking.h"

namespace zuzever {

struct App;

enum MouseButton : int { kLeftButton = 1, kRightButton = 2, kMiddleButton = 4 };

// `buttons` holds the MouseButton bits of the buttons held. The shift
// state the platform reports changes nothing, so it is not passed on.
// A touch reaches the same routes as the left button, with its own reach.
void CanvasPress(App& app, float x, float y, int buttons, Pointer pointer = Pointer::kMouse);
void CanvasMove(App& app, float x, float y, int buttons, Pointer pointer = Pointer::kMouse);
// Ends a drag of the view, and a drag of a point begun by a press with
// direct manipulation. A press of the middle button, and one on the empty
// canvas with direct manipulation, drags the view until the release.
void CanvasRelease(App& app, float x, float y, int buttons, Pointer pointer = Pointer::kMouse);
void CanvasKey(App& app, int key);
void PanelClick(App& app, int panel);
// The load command, which lives above this layer ("例の読み込み").
void RunLoadCommand(App& app);

}  // namespace zuzever
