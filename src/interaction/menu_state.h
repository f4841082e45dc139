#pragma once
// The enabled and checked states of the menu items, kept here once; the
// platforms only show them. Also the states that follow the mode and the
// switches: which top menus are enabled, and the check marks.
#include <functional>
#include <set>
#include <string>
#include <string_view>

namespace zuzever {

struct App;

// Control names of the items whose state is set here.
namespace menus {
inline constexpr std::string_view mnuFile = "mnuFile";
inline constexpr std::string_view mnuDeform = "mnuDeform";
inline constexpr std::string_view mnuConstruction = "mnuConstruction";
inline constexpr std::string_view mnuMeasure = "mnuMeasure";
inline constexpr std::string_view mnuZom = "mnuZom";
inline constexpr std::string_view mnuLocus = "mnuLocus";
inline constexpr std::string_view mnuLocusOn = "mnuLocusOn";
inline constexpr std::string_view mnuLocusOff = "mnuLocusOff";
inline constexpr std::string_view mnuOption = "mnuOption";
inline constexpr std::string_view mnuOchrDisp = "mnuOchrDisp";
inline constexpr std::string_view mnuOAxis = "mnuOAxis";
inline constexpr std::string_view mnuOPointSize = "mnuOPointSize";
inline constexpr std::string_view mnuODirect = "mnuODirect";
inline constexpr std::string_view mnuObjectList = "mnuObjectList";
inline constexpr std::string_view mnuONumPos = "mnuONumPos";
inline constexpr std::string_view mnuONumPosLL = "mnuONumPosLL";
inline constexpr std::string_view mnuONumPosUL = "mnuONumPosUL";
inline constexpr std::string_view mnuONumPosUR = "mnuONumPosUR";
inline constexpr std::string_view mnuONumPosLR = "mnuONumPosLR";
inline constexpr std::string_view mnuHelp = "mnuHelp";
inline constexpr std::string_view mnuUndo = "mnuUndo";
inline constexpr std::string_view mnuRedo = "mnuRedo";
}  // namespace menus

// By control name; an item never set is enabled and unchecked.
class MenuStates {
 public:
  void SetEnabled(std::string_view name, bool enabled);
  void SetChecked(std::string_view name, bool checked);
  bool Enabled(std::string_view name) const { return !disabled_.contains(name); }
  bool Checked(std::string_view name) const { return checked_.contains(name); }

 private:
  std::set<std::string, std::less<>> disabled_;
  std::set<std::string, std::less<>> checked_;
};

// Mode 2 enables every top menu; mode 6 leaves only help, zoom and locus
// enabled; any other mode keeps what the last of them set. "編集" is never
// touched.
void MenuEnabledSet(App& app);
// "On", "Off", "文字表示", "座標軸の表示" and the other options checked as
// their switches stand; of the number list's corners, the one it is in.
void SetMenuCheckMarks(App& app);

}  // namespace zuzever
