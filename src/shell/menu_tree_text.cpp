#include "shell/menu_tree_text.h"

#include "platform/platform.h"
#include "shell/menu_table.h"

namespace zuzever {

std::string MenuTreeText(const Platform& platform) {
  std::string text;
  for (const MenuItem& item : MenuTable()) {
    text.append(static_cast<std::size_t>(2 * MenuDepth(item)), ' ');
    text.append(item.name).append(" \"").append(item.caption).append("\"");
    if (!platform.MenuEnabled(item.name)) text.append(" [disabled]");
    if (platform.MenuChecked(item.name)) text.append(" [checked]");
    if (!item.shortcut.empty()) text.append(" [").append(item.shortcut).append("]");
    text.append("\n");
  }
  return text;
}

}  // namespace zuzever
