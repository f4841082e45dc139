/*
 * Builds the words for the prompt panel from the current mode. While a step waits, it names the
 * polygon vertex or the input slot wanted. In standard mode it tells why a pressed point built
 * from others stays put; in deform mode it tells how to move the chosen point. The add-point and
 * select modes have fixed texts. Each text passes through Translate, and WithArgs fills in %1. Any
 * other mode, and any out-of-range point, gives an empty prompt.
 */
#include "interaction/prompt.h"

#include <string>

#include "geometry/slot_names.h"
#include "interaction/app.h"
#include "interaction/mode_table.h"
#include "interaction/status_line.h"
#include "model/construction_list.h"
#include "model/fixed_text.h"
#include "model/interface_text.h"

namespace zuzever {

namespace {

std::string StepPrompt(const App& app) {
  if (PickingPolygonVertices(app)) {
    // VertexCount is the number of the vertex now wanted, so with 3 the prompt asks for the third.
    return WithArgs(Translate("Prompt", "%1番目の頂点を選んでください"),
                    {std::to_string(app.command.VertexCount)});
  }
  const WantedInput wanted = NextWantedInput(app);
  // A number is typed or chosen in the dialog, which the name titles.
  if (wanted.kind == kDialogNumberKind || wanted.name.empty()) return wanted.name;
  return WithArgs(Translate("Prompt", "%1を選んでください"), {wanted.name});
}

std::string PointName(const App& app, Int16 point) {
  return TrimRight(ObjName(app.store, ObjRef{kPointKind, point}));
}

std::string BuiltPointPrompt(const App& app) {
  const Int16 point = app.drag.built_point_pressed;
  // An index of 0, or one beyond the point count, gives no prompt, so no stale index names a
  // point.
  if (point <= 0 || point > app.store.NumOfObj[kPointKind]) return {};
  return WithArgs(Translate("Prompt", "点%1は他の点から作図されているので動かせません"), {PointName(app, point)});
}

// A point chosen to move is not drawn until it moves: the prompt says how.
std::string MovePointPrompt(const App& app) {
  const Int16 point = app.drag.MovingPoint;
  // Once the drag runs until release, or with no valid point, the prompt is empty.
  if (app.drag.until_release || point <= 0 || point > app.store.NumOfObj[kPointKind]) return {};
  return WithArgs(Translate("Prompt", "点%1をドラッグするか、矢印キーで動かしてください"), {PointName(app, point)});
}

}  // namespace

WantedInput NextWantedInput(const App& app) {
  const NextSlot next = NextWantedSlot(app.store);
  // Only a slot to be picked gets a name; otherwise the name is empty and the kind is 0.
  if (next.what != WantedSlot::kPick) return {};
  const ConstStep& step = app.store.Step(app.store.LMCT);
  const Int16 kind = step.Inputs[static_cast<std::size_t>(next.slot)].kind;
  return {SlotNameText(StepCode(step), next.slot, kind), kind};
}

std::string CurrentPrompt(const App& app) {
  switch (CurrentMode(app)) {
    case kModeSelectForStep:
      return StepPrompt(app);
    case kModeStandard:
      return BuiltPointPrompt(app);
    case kModeDeform:
      return MovePointPrompt(app);
    case kModeAddPoint:
      return Translate("Prompt", "新しい点を置く位置をクリックしてください");
    case kModeSelect:
    case kModeMultiSelect:
      // The drag wording is used only when a point to drag is being picked and the entry at top -
      // 1 of the mode stack is deform.
      if (CurrentModeRow(app).picks == Picks::kPointToDrag && app.modes.top > 0 &&
          app.modes.entries[static_cast<std::size_t>(app.modes.top - 1)] == kModeDeform) {
        return Translate("Prompt", "動かす点を選んでください");
      }
      return Translate("Prompt", "対象を選んでください");
    default:
      return {};
  }
}

void ShowPrompt(App& app) { app.platform.SetStatusPanel(kPromptPanel, CurrentPrompt(app)); }

}  // namespace zuzever
