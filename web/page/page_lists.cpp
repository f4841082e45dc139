/*
 * Builds the flat texts the page reads, with fields joined by page::kFieldSeparator and records by
 * page::kRecordSeparator. Menu lists follow MenuTable's order, so the page can pair them by
 * position.
 */
#include "page_lists.h"

#include <cstdio>

#include "interaction/app.h"
#include "model/interface_text.h"
#include "platform/program_info.h"
#include "platform/web/page_calls.h"
#include "shell/menu_table.h"
#include "view/palette.h"

namespace zuzever {

namespace {

// Every field but the first of a record gets a separator before it, so no record starts or ends
// with one.
void AddField(std::string& list, std::string_view field, bool first = false) {
  if (!first) list += page::kFieldSeparator;
  list += field;
}

}  // namespace

std::string MenuTableList() {
  std::string list;
  for (const MenuItem& item : MenuTable()) {
    if (!list.empty()) list += page::kRecordSeparator;
    AddField(list, item.name, true);
    AddField(list, MenuCaption(item));
    AddField(list, item.parent);
    AddField(list, item.shortcut);
    AddField(list, IsOnOffItem(item) ? "1" : "0");
  }
  return list;
}

std::string MenuStateList(const App& app) {
  std::string list;
  for (const MenuItem& item : MenuTable()) {
    // No separators here: item i's two flags sit at characters 2i and 2i+1.
    list += app.menus.Enabled(item.name) ? '1' : '0';
    list += app.menus.Checked(item.name) ? '1' : '0';
  }
  return list;
}

std::string NumberDialogList(const App& app) {
  const NumberDialogState& state = NumberDialog(app);
  std::string list;
  AddField(list, state.part == NumberDialogPart::kList ? "list" : "new", true);
  AddField(list, std::to_string(state.selected));
  AddField(list, state.Text1);
  AddField(list, state.Label3);
  // The record separator is always written, so a dialog with no lines still gives two records, the
  // second empty.
  list += page::kRecordSeparator;
  for (std::size_t i = 0; i < state.lines.size(); ++i) AddField(list, state.lines[i], i == 0);
  return list;
}

std::string ProgramInfoList() {
  std::string list;
  AddField(list, kProgramTitle, true);
  AddField(list, kProgramVersion);
  AddField(list, TranslateMarked("AboutBox", kProgramNotice));
  return list;
}

std::string PaletteList() {
  std::string list;
  for (const Rgb& colour : kPalette) {
    char css[8];
    std::snprintf(css, sizeof css, "#%02x%02x%02x", colour.r, colour.g, colour.b);
    // list.empty() marks the first colour as the record's first field.
    AddField(list, css, list.empty());
  }
  return list;
}

}  // namespace zuzever
