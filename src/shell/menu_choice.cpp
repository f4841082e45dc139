/*
 * Chooses a menu item by its control name and refuses unknown names and any item with a disabled
 * link in its parent chain. Otherwise the item's command code is started first, and then its
 * action runs.
 */
#include "shell/menu_choice.h"

#include "interaction/app.h"
#include "interaction/command_flow.h"
#include "shell/menu_table.h"

namespace zuzever {

namespace {

bool ReachableAndEnabled(const MenuStates& states, const MenuItem& item) {
  for (const MenuItem* at = &item; at != nullptr; at = FindMenuItem(at->parent)) {
    if (!states.Enabled(at->name)) return false;
  }
  return true;
}

}  // namespace

MenuChoice ChooseMenuItem(App& app, std::string_view name) {
  const MenuItem* item = FindMenuItem(name);
  if (item == nullptr) return MenuChoice::kUnknownItem;
  if (!ReachableAndEnabled(app.menus, *item)) return MenuChoice::kDisabled;
  // The code starts before the action runs, so an action such as MakeSegment adjusts the command
  // that was just started.
  if (!item->code.empty()) StartCommand(app, item->code);
  if (item->action != nullptr) item->action(app);
  return MenuChoice::kDone;
}

}  // namespace zuzever
