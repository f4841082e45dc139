#pragma once
// What the main window does when it is created, before its first showing.
namespace zuzever {

struct App;

// An empty figure at the standard scale, the menus in their state at start,
// mode 2 at entries 0 and 1 of the mode stack, "untitled" as the file, and
// the caption, panels and check marks written.
void StartUp(App& app);

}  // namespace zuzever
