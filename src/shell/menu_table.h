#pragma once
// The menu tree as data: every item with its control name, caption, parent,
// state at start and action. The window builds its menu bar from it, and the
// headless runner prints and chooses items by control name from it.
#include <span>
#include <string_view>

namespace zuzever {

struct App;

using MenuAction = void (*)(App&);

enum class MenuStart { kEnabled, kDisabled, kChecked };

struct MenuItem {
  std::string_view name;
  std::string_view caption;
  std::string_view parent;  // empty for a menu of the menu bar
  MenuStart start;
  // None for a menu heading and for the items that do nothing.
  MenuAction action;
};

// Stands in the table for a command that is not built yet; does nothing.
void NotAvailableYet(App& app);

// Parents come before their children, in the order the menus show them.
std::span<const MenuItem> MenuTable();
// Null when no item has this control name.
const MenuItem* FindMenuItem(std::string_view name);
// How many menus lie above the item: 0 for a menu of the menu bar.
int MenuDepth(const MenuItem& item);

}  // namespace zuzever
