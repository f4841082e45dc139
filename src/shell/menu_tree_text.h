#pragma once
// The menu tree as text, one item a line: two blanks per depth, the control
// name, the caption in double quotes, then " [disabled]" and " [checked]"
// as the item's own state stands now.
#include <string>

namespace zuzever {

class MenuStates;

std::string MenuTreeText(const MenuStates& states);

}  // namespace zuzever
