#include "interaction/mode_stack.h"

#include <cassert>

#include "interaction/app.h"
#include "interaction/menu_state.h"
#include "interaction/status_line.h"

namespace zuzever {

namespace {

constexpr const char* kModeNames[] = {
    "",         "スタート", "標準",     "ｵﾌﾟｼｮﾝ",       "補助",     "ヘルプ",     "変形",
    "ズーム",   "例__読込", "保存中",   "編集",         "軌跡",     "関数選択",   "選択",
    "複数選択", "選択(作図中)", "計算中", "作図構成",   "作図開始", "測定",       "ﾌｧｲﾙ消去",
    "数式入力", "数値変化", "ｻﾌﾞﾒﾆｭｰ",  "マクロ",       "図形追加", "回転",       "ﾌｧｲﾙ改名",
    "点の追加"};
constexpr Int16 kLastMode = 28;

}  // namespace

ModeStack::ModeStack() {
  entries[0] = kModeStandard;
  entries[1] = kModeStandard;
  top = 1;
}

std::string ModeName(App& app, Int16 mode) {
  if (mode >= 1 && mode <= kLastMode) return kModeNames[mode];
  app.platform.Beep();
  return "________";
}

Int16 CurrentMode(const App& app) { return app.modes.entries[static_cast<std::size_t>(app.modes.top)]; }

void PushMode(App& app, Int16 mode) {
  ModeStack& stack = app.modes;
  // Commands end the one waiting before they start, so a full stack is a
  // fault of ours; a release build keeps the stack as it is.
  assert(stack.top < kModeStackTop && "mode stack full");
  if (stack.top >= kModeStackTop) return;
  ++stack.top;
  stack.entries[static_cast<std::size_t>(stack.top)] = mode;
  RefreshStatus(app);
  MenuEnabledSet(app);
}

void PopMode(App& app) {
  ModeStack& stack = app.modes;
  if (stack.top > 0) {
    stack.entries[static_cast<std::size_t>(stack.top)] = 0;
    --stack.top;
  }
  RefreshStatus(app);
  MenuEnabledSet(app);
}

void StartModeStack(App& app) {
  app.modes.entries.fill(0);
  app.modes.entries[0] = kModeStandard;
  app.modes.top = 0;
  PushMode(app, kModeStandard);
}

}  // namespace zuzever
