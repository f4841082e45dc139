#pragma once
// What the waiting command wants next, in words for the status bar: the
// input slot of the pending step, the next polygon vertex, the place of a
// new free point or the point to drag. Empty when nothing waits.
#include <string>

namespace zuzever {

struct App;

std::string CurrentPrompt(const App& app);
// Puts CurrentPrompt on the status bar's prompt panel.
void ShowPrompt(App& app);

}  // namespace zuzever
