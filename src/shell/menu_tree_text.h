#pragma once
// The menu tree as text, one item a line: two blanks per depth, the control
// name, the caption in double quotes, then " [disabled]" and " [checked]"
// as the item's own state on the platform stands now, and " [SHORTCUT]".
#include <string>

namespace zuzever {

class Platform;

std::string MenuTreeText(const Platform& platform);

}  // namespace zuzever
