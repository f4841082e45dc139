#include "interaction/canvas_description.h"

#include "interaction/app.h"
#include "interaction/mode_stack.h"
#include "interaction/mode_table.h"
#include "interaction/object_list.h"
#include "interaction/prompt.h"
#include "model/interface_text.h"

namespace zuzever {

namespace {

// The dragged point, the free point being placed or the highlighted
// candidate: whichever the keys act on now.
ObjRef ObjectInPlay(const App& app) {
  const ModeRow& row = CurrentModeRow(app);
  if (CurrentMode(app) == kModeDeform && app.drag.MovingPoint != 0) {
    return {kPointKind, app.drag.MovingPoint};
  }
  if (row.marks_pending_point) return app.command.PendingPoint;
  if (row.picks != Picks::kNothing) return app.pick.CurrentCandidate;
  return {};
}

}  // namespace

std::string ObjectWithPlace(const FigureStore& store, ObjRef ref, Int16 digits) {
  const std::string what = CandidateText(store, ref);
  return ref.kind == kNumberKind ? what : what + " " + ObjectPlace(store, ref, digits);
}

CanvasDescription DescribeCanvas(const App& app) {
  const ModeRow& row = CurrentModeRow(app);
  CanvasDescription described{Translate("Mode", row.name), CurrentPrompt(app)};
  const ObjRef in_play = ObjectInPlay(app);
  if (in_play.kind >= kNumberKind && in_play.kind <= kCircleKind && in_play.index > 0 &&
      in_play.index <= app.store.NumOfObj[in_play.kind]) {
    described.name += ": " + ObjectWithPlace(app.store, in_play, app.settings.NumOfDigits);
  }
  return described;
}

}  // namespace zuzever
