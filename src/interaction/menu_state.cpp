/*
 * Keeps menu states as two sets of control names, disabled and checked, so a name absent from both
 * reads as enabled and unchecked. MenuEnabledSet fills them from the current mode row, and
 * SetMenuCheckMarks fills them from the app's switches.
 */
#include "interaction/menu_state.h"

#include "interaction/app.h"
#include "interaction/mode_table.h"

namespace zuzever {

namespace {

// Disabled while a point is dragged, so that no command starts under it.
constexpr std::string_view kFigureMenus[] = {menus::mnuFile, menus::mnuDeform,
                                             menus::mnuConstruction, menus::mnuMeasure,
                                             menus::mnuOption};
// Re-enabled each time the mode sets menus, even while a point is dragged.
constexpr std::string_view kViewMenus[] = {menus::mnuHelp, menus::mnuZom, menus::mnuLocus};

// Adds the name when marked and otherwise removes it if present; the transparent comparator lets a
// string_view be looked up without building a string.
void Mark(std::set<std::string, std::less<>>& names, std::string_view name, bool marked) {
  if (marked) {
    names.emplace(name);
  } else if (auto found = names.find(name); found != names.end()) {
    names.erase(found);
  }
}

}  // namespace

void MenuStates::SetEnabled(std::string_view name, bool enabled) {
  Mark(disabled_, name, !enabled);
}

void MenuStates::SetChecked(std::string_view name, bool checked) { Mark(checked_, name, checked); }

void MenuEnabledSet(App& app) {
  const TopMenus menus = CurrentModeRow(app).menus;
  // Any value other than kAll disables the five figure menus, as in mode 6.
  if (menus == TopMenus::kUnchanged) return;
  for (std::string_view name : kFigureMenus) {
    app.menus.SetEnabled(name, menus == TopMenus::kAll);
  }
  for (std::string_view name : kViewMenus) app.menus.SetEnabled(name, true);
}

void SetMenuCheckMarks(App& app) {
  MenuStates& states = app.menus;
  // Both items are set on every call, so exactly one of On and Off is checked.
  states.SetChecked(menus::mnuLocusOn, app.locus.LocusSW != 0);
  states.SetChecked(menus::mnuLocusOff, app.locus.LocusSW == 0);
  // Text display is checked unless NotChrDisp equals kTrue.
  states.SetChecked(menus::mnuOchrDisp, app.settings.NotChrDisp != kTrue);
  states.SetChecked(menus::mnuOAxis, app.view.AxisSW != 0);
  states.SetChecked(menus::mnuOPointSize, app.settings.large_points);
  states.SetChecked(menus::mnuODirect, app.direct);
  states.SetChecked(menus::mnuObjectList, app.object_list_shown);
  // Only the corner item that matches number_corner gets the check mark.
  const NumberCorner corner = app.settings.number_corner;
  states.SetChecked(menus::mnuONumPosLL, corner == NumberCorner::kLowerLeft);
  states.SetChecked(menus::mnuONumPosUL, corner == NumberCorner::kUpperLeft);
  states.SetChecked(menus::mnuONumPosUR, corner == NumberCorner::kUpperRight);
  states.SetChecked(menus::mnuONumPosLR, corner == NumberCorner::kLowerRight);
}

}  // namespace zuzever
