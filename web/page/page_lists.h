#pragma once
// What the page reads of the core to show it, as texts of fields and
// records split by the page's separators.
#include <string>

namespace zuzever {

struct App;

// A record per menu item, in the table's order: control name, caption
// without the access key, parent, shortcut, '1' for an on/off item.
std::string MenuTableList();
// Two characters per menu item, in the table's order: enabled, checked,
// each '1' or '0'.
std::string MenuStateList(const App& app);
// The number dialog: a record of the part ("list" or "new"), the selected
// line, Text1 and Label3, then a record of the list's lines.
std::string NumberDialogList(const App& app);
// The About box: the program's title, its version and its notice in the
// interface language.
std::string ProgramInfoList();
// The palette's colours as CSS writes them, "#rrggbb".
std::string PaletteList();

}  // namespace zuzever
