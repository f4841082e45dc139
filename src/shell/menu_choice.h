#pragma once
// Choosing a menu item by its control name, as a click on it does.
#include <string_view>

namespace zuzever {

struct App;

enum class MenuChoice { kDone, kUnknownItem, kDisabled };

// An item that is disabled, or lies under a disabled menu, does nothing.
MenuChoice ChooseMenuItem(App& app, std::string_view name);

}  // namespace zuzever
