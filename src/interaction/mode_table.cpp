#include "interaction/mode_table.h"

#include <array>

#include "interaction/app.h"
#include "interaction/command_flow.h"
#include "interaction/dragging.h"
#include "interaction/events.h"
#include "interaction/keys.h"
#include "interaction/picking.h"
#include "interaction/status_line.h"

namespace zuzever {

namespace {

// A press with nothing going on drags a point, or loads a figure into an
// empty canvas.
void PressInStandard(App& app, float, float) {
  if (app.store.NumOfObj[kPointKind] <= 0) {
    RunLoadCommand(app);
  } else {
    StartDrag(app);
  }
}

void PressWhilePicking(App& app, float x, float y) {
  app.platform.SetPanelRaised(kCandidatePanel, true);
  RefreshStatus(app);
  PickAt(app, x, y);
}

void PressInDrag(App& app, float x, float y) { DragTo(app, x, y); }

void MoveInDrag(App& app, float x, float y, int buttons) {
  if ((buttons & kLeftButton) != 0) DragTo(app, x, y);
}

void KeyInDrag(App& app, int key) {
  if (key == kKeyEscape) EndDrag(app);
  if (key >= kKeyLeft && key <= kKeyDown) DragByKey(app, key);
}

void PressInFreePoint(App& app, float x, float y) { PlaceFreePoint(app, x, y); }

constexpr ModeRow kUnused{};

constexpr ModeRow Named(const char* name) { return ModeRow{.name = name}; }

constexpr std::array<ModeRow, 29> kModes = {
    kUnused,
    Named("スタート"),
    {.name = "標準",
     .press = PressInStandard,
     .hides_labels = true,
     .menus = TopMenus::kAll,
     .ends = ModeEnd::kNever},
    Named("ｵﾌﾟｼｮﾝ"),
    Named("補助"),
    Named("ヘルプ"),
    {.name = "変形",
     .press = PressInDrag,
     .move = MoveInDrag,
     .key = KeyInDrag,
     .hides_labels = true,
     .menus = TopMenus::kViewOnly,
     .ends = ModeEnd::kByEscape},
    Named("ズーム"),
    {.name = "例__読込", .ends = ModeEnd::kInHandler},
    {.name = "保存中", .ends = ModeEnd::kInHandler},
    Named("編集"),
    // Under the choice of the object whose locus colour is set.
    {.name = "軌跡", .ends = ModeEnd::kByChoice},
    Named("関数選択"),
    {.name = "選択",
     .press = PressWhilePicking,
     .key = PickKey,
     .picks = Picks::kPointToDrag,
     .raises_candidate_panel = true,
     .ends = ModeEnd::kByChoice},
    // Nothing pushes it; it routes like the choice of the point to drag.
    {.name = "複数選択", .press = PressWhilePicking, .key = PickKey, .picks = Picks::kPointToDrag},
    {.name = "選択(作図中)",
     .press = PressWhilePicking,
     .key = PickKey,
     .picks = Picks::kStepInputs,
     .ends = ModeEnd::kWithCommand},
    {.name = "計算中", .hides_labels = true, .ends = ModeEnd::kInHandler},
    {.name = "作図構成", .ends = ModeEnd::kWithCommand},
    Named("作図開始"),
    Named("測定"),
    Named("ﾌｧｲﾙ消去"),
    Named("数式入力"),
    Named("数値変化"),
    Named("ｻﾌﾞﾒﾆｭｰ"),
    Named("マクロ"),
    Named("図形追加"),
    Named("回転"),
    Named("ﾌｧｲﾙ改名"),
    {.name = "点の追加",
     .press = PressInFreePoint,
     .key = FreePointKey,
     .marks_pending_point = true,
     .ends = ModeEnd::kWithCommand},
};

}  // namespace

const ModeRow* ModeRowOf(Int16 mode) {
  if (mode < 1 || static_cast<std::size_t>(mode) >= kModes.size()) return nullptr;
  return &kModes[static_cast<std::size_t>(mode)];
}

const ModeRow& CurrentModeRow(const App& app) {
  const ModeRow* row = ModeRowOf(CurrentMode(app));
  return row != nullptr ? *row : kUnused;
}

}  // namespace zuzever
