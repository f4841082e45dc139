/*
 * A table of 29 rows, indexed by mode number, gives each interaction mode its status name, its
 * canvas press, move and key handlers, its label, menu and picking flags and the way it ends.
 * ModeRowOf and CurrentModeRow look rows up for the mode stack's top, and every push and pop goes
 * through the stack's own functions. EnterMode pushes a mode only when its row lets something push
 * it, and EndMode pops the top only when that row ends the way the caller names. ModeInHandler
 * ties a kInHandler mode to a scope: its constructor enters the mode and its destructor ends it.
 */
#include "interaction/mode_table.h"

#include <array>
#include <cassert>

#include "interaction/app.h"
#include "interaction/command_flow.h"
#include "interaction/dragging.h"
#include "interaction/events.h"
#include "interaction/keys.h"
#include "interaction/picking.h"
#include "interaction/status_line.h"
#include "model/interface_text.h"

namespace zuzever {

namespace {

// A press with nothing going on drags a point, or loads a figure into an
// empty canvas.
void PressInStandard(App& app, float x, float y) {
  // Direct manipulation drags the point pressed on, or the view when the
  // press is on nothing; it opens nothing.
  if (app.direct) {
    // The first lookup, with the flag true, finds a point to drag until release; only when it
    // finds none does the lookup with the flag false run, so a press on a built point is recorded
    // and moves nothing.
    if (const ObjRef point = VisiblePointAt(app, x, y, true); point.index != 0) {
      StartDragUntilRelease(app, point.index);
    } else if (const ObjRef built = VisiblePointAt(app, x, y, false); built.index != 0) {
      // A built point follows its inputs; sliding the view instead would
      // look like the drag failed for no reason.
      app.drag.built_point_pressed = built.index;
      RefreshStatus(app);
    } else {
      // Only the start of the pan is stored here; no mode is pushed for it.
      app.drag.pan_from = Vec2{x, y};
    }
    return;
  }
  // Without direct manipulation, a press on a canvas with no points runs the load command, and any
  // press once points exist starts a drag.
  if (app.store.NumOfObj[kPointKind] <= 0) {
    RunLoadCommand(app);
  } else {
    StartDrag(app);
  }
}

// The candidate panel is raised and the status redrawn before the press is handed to picking.
void PressWhilePicking(App& app, float x, float y) {
  app.platform.SetPanelRaised(kCandidatePanel, true);
  RefreshStatus(app);
  PressToPick(app, x, y);
}

void PressInDrag(App& app, float x, float y) { DragTo(app, x, y); }

// A move drags only while the left button is held; a move with no button changes nothing.
void MoveInDrag(App& app, float x, float y, int buttons) {
  if ((buttons & kLeftButton) != 0) DragTo(app, x, y);
}

// The two checks are independent: Escape ends the drag, and any key code from kKeyLeft to kKeyDown
// moves it.
void KeyInDrag(App& app, int key) {
  if (key == kKeyEscape) EndDrag(app);
  if (key >= kKeyLeft && key <= kKeyDown) DragByKey(app, key);
}

void PressInFreePoint(App& app, float x, float y) { PlaceFreePoint(app, x, y); }

// Row 0, and the row that CurrentModeRow falls back to: no handlers, and ends is kNotPushed, so
// EnterMode refuses it.
constexpr ModeRow kUnused{};

// Only the name is set; every other field keeps its default, so ends is kNotPushed and such a mode
// is never pushed.
constexpr ModeRow Named(const char* name) { return ModeRow{.name = name}; }

// The index is the mode number: 29 rows cover 0 to 28, the last being kModeAddPoint.
constexpr std::array<ModeRow, 29> kModes = {
    kUnused,
    Named(TEXT_NOOP("Mode", "スタート")),
    {.name = TEXT_NOOP("Mode", "標準"),
     .press = PressInStandard,
     .hides_labels = true,
     .menus = TopMenus::kAll,
     .ends = ModeEnd::kNever},
    Named(TEXT_NOOP("Mode", "ｵﾌﾟｼｮﾝ")),
    Named(TEXT_NOOP("Mode", "補助")),
    Named(TEXT_NOOP("Mode", "ヘルプ")),
    {.name = TEXT_NOOP("Mode", "変形"),
     .press = PressInDrag,
     .move = MoveInDrag,
     .key = KeyInDrag,
     .hides_labels = true,
     .menus = TopMenus::kViewOnly,
     .ends = ModeEnd::kByEscape},
    Named(TEXT_NOOP("Mode", "ズーム")),
    {.name = TEXT_NOOP("Mode", "例__読込"), .ends = ModeEnd::kInHandler},
    {.name = TEXT_NOOP("Mode", "保存中"), .ends = ModeEnd::kInHandler},
    // Under the choice of the object to delete, hide, show, rename or colour.
    {.name = TEXT_NOOP("Mode", "編集"), .ends = ModeEnd::kByChoice},
    // Under the choice of the object whose locus colour is set.
    {.name = TEXT_NOOP("Mode", "軌跡"), .ends = ModeEnd::kByChoice},
    Named(TEXT_NOOP("Mode", "関数選択")),
    {.name = TEXT_NOOP("Mode", "選択"),
     .press = PressWhilePicking,
     .key = PickKey,
     .picks = Picks::kPointToDrag,
     .raises_candidate_panel = true,
     .ends = ModeEnd::kByChoice},
    // Nothing pushes it; it routes like the choice of the point to drag.
    {.name = TEXT_NOOP("Mode", "複数選択"),
     .press = PressWhilePicking,
     .key = PickKey,
     .picks = Picks::kPointToDrag},
    {.name = TEXT_NOOP("Mode", "選択(作図中)"),
     .press = PressWhilePicking,
     .key = PickKey,
     .picks = Picks::kStepInputs,
     .ends = ModeEnd::kWithCommand},
    {.name = TEXT_NOOP("Mode", "計算中"), .hides_labels = true, .ends = ModeEnd::kInHandler},
    {.name = TEXT_NOOP("Mode", "作図構成"), .ends = ModeEnd::kWithCommand},
    Named(TEXT_NOOP("Mode", "作図開始")),
    Named(TEXT_NOOP("Mode", "測定")),
    Named(TEXT_NOOP("Mode", "ﾌｧｲﾙ消去")),
    Named(TEXT_NOOP("Mode", "数式入力")),
    Named(TEXT_NOOP("Mode", "数値変化")),
    Named(TEXT_NOOP("Mode", "ｻﾌﾞﾒﾆｭｰ")),
    Named(TEXT_NOOP("Mode", "マクロ")),
    Named(TEXT_NOOP("Mode", "図形追加")),
    Named(TEXT_NOOP("Mode", "回転")),
    Named(TEXT_NOOP("Mode", "ﾌｧｲﾙ改名")),
    {.name = TEXT_NOOP("Mode", "点の追加"),
     .press = PressInFreePoint,
     .key = FreePointKey,
     .marks_pending_point = true,
     .ends = ModeEnd::kWithCommand},
};

}  // namespace

// Zero, negatives and numbers from 29 up give nullptr; ModeRowOf(28) gives the add-point row,
// ModeRowOf(29) nothing.
const ModeRow* ModeRowOf(Int16 mode) {
  if (mode < 1 || static_cast<std::size_t>(mode) >= kModes.size()) return nullptr;
  return &kModes[static_cast<std::size_t>(mode)];
}

const ModeRow& CurrentModeRow(const App& app) {
  const ModeRow* row = ModeRowOf(CurrentMode(app));
  return row != nullptr ? *row : kUnused;
}

// The kNever row of mode 2 and every kNotPushed row are refused: an assertion in a debug build, no
// push in a release build. The pending record of a built-point press is cleared either way.
void EnterMode(App& app, Int16 mode) {
  const ModeRow* row = ModeRowOf(mode);
  const bool enters = row != nullptr && row->ends != ModeEnd::kNever && row->ends != ModeEnd::kNotPushed;
  assert(enters && "a mode its row does not let in");
  if (enters) PushMode(app, mode);
  app.drag.built_point_pressed = 0;
}

// Returns false without popping when only entry 0 is left or the top row ends another way; with
// mode 13 on top, EndMode(app, ModeEnd::kByChoice) pops it, and with mode 2 on top it returns
// false.
bool EndMode(App& app, ModeEnd how) {
  if (app.modes.top <= 0 || CurrentModeRow(app).ends != how) return false;
  PopMode(app);
  return true;
}

// Pops until the top row is a kNever one, as mode 2 is, or only entry 0 remains.
void EndWaitingModes(App& app) {
  while (app.modes.top > 0 && CommandWaits(app)) PopMode(app);
}

// True for every row but a kNever one, including kUnused for a number outside the table.
bool CommandWaits(const App& app) { return CurrentModeRow(app).ends != ModeEnd::kNever; }

ModeInHandler::ModeInHandler(App& app, Int16 mode) : app_(app) { EnterMode(app, mode); }

// Pops only while the mode on top still ends kInHandler, so whatever stands on top when the scope
// closes decides whether anything is popped.
ModeInHandler::~ModeInHandler() { EndMode(app_, ModeEnd::kInHandler); }

}  // namespace zuzever
