#include "interaction/menu_state.h"

#include "interaction/app.h"
#include "interaction/mode_table.h"

namespace zuzever {

namespace {

// Disabled while a point is dragged, so that no command starts under it.
constexpr std::string_view kFigureMenus[] = {menus::mnuFile, menus::mnuDeform,
                                             menus::mnuConstruction, menus::mnuMeasure,
                                             menus::mnuOption};
constexpr std::string_view kViewMenus[] = {menus::mnuHelp, menus::mnuZom, menus::mnuLocus};

}  // namespace

void MenuEnabledSet(App& app) {
  const TopMenus menus = CurrentModeRow(app).menus;
  if (menus == TopMenus::kUnchanged) return;
  for (std::string_view name : kFigureMenus) {
    app.platform.SetMenuEnabled(name, menus == TopMenus::kAll);
  }
  for (std::string_view name : kViewMenus) app.platform.SetMenuEnabled(name, true);
}

void SetMenuCheckMarks(App& app) {
  Platform& platform = app.platform;
  platform.SetMenuChecked(menus::mnuLocusOn, app.locus.LocusSW != 0);
  platform.SetMenuChecked(menus::mnuLocusOff, app.locus.LocusSW == 0);
  platform.SetMenuChecked(menus::mnuOchrDisp, app.settings.NotChrDisp != kTrue);
  platform.SetMenuChecked(menus::mnuOAxis, app.view.AxisSW != 0);
}

}  // namespace zuzever
