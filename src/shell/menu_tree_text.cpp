/*
 * Prints the menu table as indented text, one line per item. Enabled and checked marks come from
 * the given MenuStates, not from the table's start states.
 */
#include "shell/menu_tree_text.h"

#include "interaction/menu_state.h"
#include "shell/menu_table.h"

namespace zuzever {

std::string MenuTreeText(const MenuStates& states) {
  std::string text;
  for (const MenuItem& item : MenuTable()) {
    // Depth 2 gives four blanks.
    text.append(static_cast<std::size_t>(2 * MenuDepth(item)), ' ');
    text.append(item.name).append(" \"").append(MenuCaption(item)).append("\"");
    if (!states.Enabled(item.name)) text.append(" [disabled]");
    if (states.Checked(item.name)) text.append(" [checked]");
    if (!item.shortcut.empty()) text.append(" [").append(item.shortcut).append("]");
    text.append("\n");
  }
  return text;
}

}  // namespace zuzever
