/*
 * Builds menus and actions from the menu table in table order and keeps each action by control
 * name for lookup. An item named as some item's parent becomes a submenu, any other a triggerable
 * action that reports its name; a parent must therefore come before its children, or menus.at
 * throws.
 */
#include "desktop/menu_actions.h"

#include <QKeySequence>
#include <QMenu>
#include <QMenuBar>
#include <set>

#include "desktop/on_off_item_accessible.h"
#include "platform/qt/qt_text.h"
#include "shell/menu_table.h"

namespace zuzever {

namespace {

std::set<std::string_view> Parents() {
  std::set<std::string_view> parents;
  for (const MenuItem& item : MenuTable()) {
    if (!item.parent.empty()) parents.insert(item.parent);
  }
  return parents;
}

}  // namespace

QString MenuText(std::string_view caption) {
  // Doubling each & makes Qt show a literal ampersand instead of an access-key underline:
  // "A&B.dat" shows as A&B.dat.
  return QtText(caption).replace("&", "&&");
}

MenuActions::MenuActions(QMenuBar& bar, const Chosen& chosen) {
  SpeakOnOffItemsWithTheirState();
  const std::set<std::string_view> parents = Parents();
  std::map<std::string_view, QMenu*> menus;
  for (const MenuItem& item : MenuTable()) {
    const QString text = QtText(MenuLabel(item));
    QAction* action = nullptr;
    if (parents.contains(item.name)) {
      QMenu* menu = item.parent.empty() ? bar.addMenu(text) : menus.at(item.parent)->addMenu(text);
      menus[item.name] = menu;
      action = menu->menuAction();
    } else {
      action = item.parent.empty() ? bar.addAction(text) : menus.at(item.parent)->addAction(text);
      if (!item.shortcut.empty()) action->setShortcuts(QKeySequence::listFromString(QtText(item.shortcut)));
      const std::string_view name = item.name;
      // The action is the connection's context object, so the connection ends with the action.
      QObject::connect(action, &QAction::triggered, action, [chosen, name] { chosen(name); });
    }
    action->setObjectName(QtText(item.name));
    actions_.emplace(std::string(item.name), action);
  }
}

QAction* MenuActions::Action(std::string_view name) const {
  // The transparent std::less<> lets find take the string_view without building a std::string.
  const auto found = actions_.find(name);
  return found == actions_.end() ? nullptr : found->second;
}

}  // namespace zuzever
