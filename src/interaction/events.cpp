#include "interaction/events.h"

#include "interaction/app.h"
#include "interaction/command_flow.h"
#include "interaction/dragging.h"
#include "interaction/keys.h"
#include "interaction/picking.h"
#include "interaction/redraw.h"
#include "interaction/status_line.h"

namespace zuzever {

namespace {

bool Picking(Int16 mode) {
  return mode == kModeSelect || mode == kModeMultiSelect || mode == kModeSelectForStep;
}

void RunLoadCommand(App& app) {
  if (app.LoadCommand != nullptr) app.LoadCommand(app);
}

}  // namespace

void CanvasPress(App& app, float x, float y, int buttons) {
  if ((buttons & kRightButton) != 0) {
    CanvasKey(app, kKeyEscape);
    return;
  }
  const Int16 mode = CurrentMode(app);
  if (mode == kModeStandard) {
    if (app.store.NumOfObj[kPointKind] <= 0) {
      RunLoadCommand(app);
    } else {
      StartDrag(app);
    }
  } else if (mode == kModeDeform) {
    DragTo(app, x, y);
  } else if (Picking(mode)) {
    app.platform.SetPanelRaised(kCandidatePanel, true);
    RefreshStatus(app);
    PickAt(app, x, y);
  } else if (mode == kModeAddPoint) {
    PlaceFreePoint(app, x, y);
  } else {
    RedrawAll(app);
  }
}

void CanvasMove(App& app, float x, float y, int buttons) {
  if (CurrentMode(app) == kModeDeform && (buttons & kLeftButton) != 0) DragTo(app, x, y);
}

void CanvasKey(App& app, int key) {
  const Int16 mode = CurrentMode(app);
  if (mode == kModeDeform) {
    if (key == kKeyEscape) EndDrag(app);
    if (key >= kKeyLeft && key <= kKeyDown) DragByKey(app, key);
  } else if (Picking(mode)) {
    PickKey(app, key);
  } else if (mode == kModeAddPoint) {
    FreePointKey(app, key);
  }
  RefreshStatus(app);
}

void PanelClick(App& app, int panel) {
  if (panel == kFilePanel) RunLoadCommand(app);
  if (panel == kLocusPanel) app.locus.LocusSW = static_cast<Int16>(~app.locus.LocusSW);
  RefreshStatus(app);
}

}  // namespace zuzever
