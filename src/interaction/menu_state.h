#pragma once
// The menu states that follow the mode and the switches: which top menus
// are enabled, and the check marks.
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
inline constexpr std::string_view mnuHelp = "mnuHelp";
}  // namespace menus

// Mode 2 enables every top menu; mode 6 leaves only help, zoom and locus
// enabled; any other mode keeps what the last of them set. "編集" is never
// touched.
void MenuEnabledSet(App& app);
// "On", "Off", "文字表示" and "座標軸の表示" checked as their switches stand.
void SetMenuCheckMarks(App& app);

}  // namespace zuzever
