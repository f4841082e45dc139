#pragma once
// The stack of interaction modes; every push and pop refreshes the status
// line and the menu state.
#include <array>
#include <string>

#include "model/records.h"

namespace zuzever {

struct App;

constexpr int kModeStackTop = 100;  // entries 0..100

enum Mode : Int16 {
  kModeStandard = 2,
  kModeDeform = 6,
  kModeLoading = 8,
  kModeSaving = 9,
  kModeEdit = 10,
  kModeLocus = 11,
  kModeSelect = 13,
  kModeMultiSelect = 14,
  kModeSelectForStep = 15,
  kModeComputing = 16,
  kModeConstructing = 17,
  kModeAddPoint = 28,
};

struct ModeStack {
  // As start-up leaves it: mode 2 at entries 0 and 1.
  ModeStack();
  std::array<Int16, kModeStackTop + 1> entries{};
  Int16 top = 0;
};

// Name shown in status panel 1; an unknown mode gives "________" and beeps.
std::string ModeName(App& app, Int16 mode);
Int16 CurrentMode(const App& app);
void PushMode(App& app, Int16 mode);
void PopMode(App& app);
// The start-up's stack: empty, mode 2 at the bottom, then mode 2 pushed.
void StartModeStack(App& app);

}  // namespace zuzever
