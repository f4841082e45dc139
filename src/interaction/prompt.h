#pragma once
// What the waiting command wants next, in words for the status bar: the
// input slot of the pending step, the next polygon vertex, the place of a
// new free point, the point to drag or how to move it; at rest, why a
// pressed point did not move. Empty otherwise.
#include <string>

#include "model/records.h"

namespace zuzever {

struct App;

// The input the pending step waits for: its slot's name ("回転角") and kind;
// an empty name when the step waits for nothing it names.
struct WantedInput {
  std::string name;
  Int16 kind = 0;
};
WantedInput NextWantedInput(const App& app);

std::string CurrentPrompt(const App& app);
// Puts CurrentPrompt on the status bar's prompt panel.
void ShowPrompt(App& app);

}  // namespace zuzever
