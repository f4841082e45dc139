#pragma once
// "ﾊﾞｰｼﾞｮﾝ": the About box, which does not block the main window, and the
// system-information program it can start.
#include <string>
#include <vector>

#include "model/interface_text.h"

namespace zuzever {

struct App;

inline constexpr const char* kNoSysInfoMessage =
    TEXT_NOOP("Message", "現時点ではｼｽﾃﾑ情報を使用できません");

void ShowAbout(App& app);
// "OK", Enter, Esc and the window's close button.
void PressAboutOK(App& app);
// "システム情報": the first system-information program that starts, or the
// message that none can.
void StartSysInfo(App& app);
// The programs tried, each an argument list, in order.
std::vector<std::vector<std::string>> SysInfoPrograms();

}  // namespace zuzever
