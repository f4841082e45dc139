/*
 * Builds the screen reader's text for the canvas. The name joins the current mode's name with the
 * object the keys act on and its place. The description joins what the last recorded change
 * constructed with the current prompt. Made objects are read from the history's settled figure,
 * starting at its first new step. Each shown output of those steps is reported with its
 * description and place, or is marked as not existing.
 */
#include "interaction/canvas_description.h"

#include "geometry/object_descriptions.h"
#include "interaction/app.h"
#include "interaction/dragging.h"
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
  // A running drag wins over a pending point, and a pending point wins over a pick candidate; a
  // mode that does none of these has nothing in play.
  if (DragRunning(app) && app.drag.MovingPoint != 0) {
    return {kPointKind, app.drag.MovingPoint};
  }
  if (row.marks_pending_point) return app.command.PendingPoint;
  if (row.picks != Picks::kNothing) return app.pick.CurrentCandidate;
  return {};
}

std::string Joined(const std::string& first, const std::string& second) {
  // When either part is empty the other is returned unchanged, so no separator is added for a
  // missing part.
  if (first.empty()) return second;
  if (second.empty()) return first;
  return WithArgs(Translate("CanvasDescription", "%1。%2"), {first, second});
}

std::string MadeObject(const FigureStore& figure, const ConstStep& step, int slot, Int16 digits) {
  const ObjRef ref = step.Outputs[slot];
  std::string what = ObjectDescription(figure, step, slot);
  // When there is no description, the kind word stands in.
  if (what.empty()) what = KindWordOf(figure, ref);
  // An object that does not exist gets no place, and numbers never get one.
  if (figure.objects.Chk(ref) == 0) {
    what = WithArgs(Translate("CanvasDescription", "%1（存在しない）"), {what});
  } else if (ref.kind != kNumberKind) {
    what += " " + ObjectPlace(figure, ref, digits);
  }
  return WithArgs(Translate("CanvasDescription", "%1を作図しました: %2"), {CandidateText(figure, ref), what});
}

// The shown objects of the steps the change just recorded added.
std::string MadeObjects(const App& app) {
  const FigureStore& figure = app.history.settled.figure;
  std::string made;
  // Reads the settled figure in the history, not the live store; a first_new_step of 0 reports
  // nothing.
  for (Int16 i = app.history.first_new_step; i > 0 && i <= figure.LMCT; ++i) {
    const ConstStep& step = figure.Step(i);
    for (int slot = 1; slot <= kSlotCount; ++slot) {
      const ObjRef ref = step.Outputs[slot];
      if (ref.index < 1 || ref.index > ObjectCount(figure, ref.kind) || IsHidden(figure, ref)) continue;
      made = Joined(made, MadeObject(figure, step, slot, app.settings.NumOfDigits));
    }
  }
  return made;
}

}  // namespace

std::string ObjectWithPlace(const FigureStore& store, ObjRef ref, Int16 digits) {
  const std::string what = CandidateText(store, ref);
  return ref.kind == kNumberKind ? what : what + " " + ObjectPlace(store, ref, digits);
}

CanvasDescription DescribeCanvas(const App& app) {
  const ModeRow& row = CurrentModeRow(app);
  CanvasDescription described{Translate("Mode", row.name), Joined(MadeObjects(app), CurrentPrompt(app))};
  const ObjRef in_play = ObjectInPlay(app);
  // The object is added to the name only when its kind and index name a real entry of the live
  // store.
  if (in_play.kind >= kNumberKind && in_play.kind <= kCircleKind && in_play.index > 0 &&
      in_play.index <= app.store.NumOfObj[in_play.kind]) {
    described.name += ": " + ObjectWithPlace(app.store, in_play, app.settings.NumOfDigits);
  }
  return described;
}

}  // namespace zuzever
