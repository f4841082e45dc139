/*
 * Routes canvas presses, moves, releases and keys, and status-bar panel clicks, to the handlers of
 * the mode row on top of the stack. A view pan started by the middle button takes precedence over
 * the mode's move handler. Each pointer event first records which pointer sent it, presses and
 * releases clear the pan start, and keys and panel clicks end by refreshing the status line.
 */
#include "interaction/events.h"

#include "interaction/app.h"
#include "interaction/dragging.h"
#include "interaction/keys.h"
#include "interaction/mode_table.h"
#include "interaction/redraw.h"
#include "interaction/status_line.h"
#include "interaction/view_moves.h"

namespace zuzever {

void RunLoadCommand(App& app) {
  if (app.load_command != nullptr) app.load_command(app);
}

void CanvasPress(App& app, float x, float y, int buttons, Pointer pointer) {
  app.pointer = pointer;
  // A press begins anew: a drag of the view whose release never came ends.
  app.drag.pan_from.reset();
  if (app.drag.built_point_pressed != 0) {
    app.drag.built_point_pressed = 0;
    RefreshStatus(app);
  }
  // The right button acts as Escape in whatever mode is on top, and the rest of the press is
  // skipped.
  if ((buttons & kRightButton) != 0) {
    CanvasKey(app, kKeyEscape);
    return;
  }
  // The middle button drags the view, whatever the mode.
  if ((buttons & kMiddleButton) != 0) {
    app.drag.pan_from = Vec2{x, y};
    return;
  }
  const ModeRow& row = CurrentModeRow(app);
  if (row.press != nullptr) {
    row.press(app, x, y);
  } else {
    RedrawAll(app);
  }
}

void CanvasMove(App& app, float x, float y, int buttons, Pointer pointer) {
  app.pointer = pointer;
  // The pan goes on only while the left or middle button is held; a move with neither falls
  // through to the mode's move handler and leaves pan_from set until the next press or release.
  if (const auto from = app.drag.pan_from; from && (buttons & (kLeftButton | kMiddleButton)) != 0) {
    PanHolding(app, from->x, from->y, x, y);
    return;
  }
  const ModeRow& row = CurrentModeRow(app);
  if (row.move != nullptr) row.move(app, x, y, buttons);
}

void CanvasRelease(App& app, float, float, int buttons, Pointer pointer) {
  app.pointer = pointer;
  app.drag.pan_from.reset();
  if ((buttons & kLeftButton) != 0) ReleaseDrag(app);
}

void CanvasKey(App& app, int key) {
  const ModeRow& row = CurrentModeRow(app);
  if (row.key != nullptr) row.key(app, key);
  RefreshStatus(app);
}

void PanelClick(App& app, int panel) {
  if (panel == kFilePanel) RunLoadCommand(app);
  // Bitwise NOT flips the switch between 0 and -1, so any nonzero value reads as on.
  if (panel == kLocusPanel) app.locus.LocusSW = static_cast<Int16>(~app.locus.LocusSW);
  RefreshStatus(app);
}

}  // namespace zuzever
