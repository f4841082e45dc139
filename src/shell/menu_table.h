#pragma once
// The menu tree as data: every item with its control name, caption, parent,
// state at start, action and shortcut. The window builds its menu bar from it, and the
// headless runner prints and chooses items by control name from it.
#include <span>
#include <string>
#include <string_view>

namespace zuzever {

struct App;

using MenuAction = void (*)(App&);

// An on/off item starts kChecked or kUnchecked: it shows its state either
// way, so that a screen reader says "not checked" too.
enum class MenuStart { kEnabled, kDisabled, kChecked, kUnchecked };

struct MenuItem {
  std::string_view name;
  std::string_view caption;  // a menu of the menu bar marks its access key
  std::string_view parent;  // empty for a menu of the menu bar
  MenuStart start;
  // None for a menu heading and for the items that do nothing; for a
  // construction item, what it sets beyond its code.
  MenuAction action;
  // The construction code the item starts a command with, if any.
  std::string_view code = {};
  // Its keys, in Qt's portable text ("Ctrl+S", several joined by "; "), if
  // it has any.
  std::string_view shortcut = {};
};

// Parents come before their children, in the order the menus show them.
std::span<const MenuItem> MenuTable();
// Null when no item has this control name.
const MenuItem* FindMenuItem(std::string_view name);
// The caption in the interface language, its access key marked as Qt
// marks it ("ﾌｧｲﾙ(&F)"): what a window shows.
std::string MenuLabel(const MenuItem& item);
// The same without the access key: the caption itself.
std::string MenuCaption(const MenuItem& item);
// An item that is switched on and off rather than chosen.
bool IsOnOffItem(const MenuItem& item);
// How many menus lie above the item: 0 for a menu of the menu bar.
int MenuDepth(const MenuItem& item);

}  // namespace zuzever
