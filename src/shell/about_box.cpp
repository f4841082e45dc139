/*
 * Opens and closes the non-modal About window, and starts a system-information program by trying
 * each known one in turn.
 */
#include "shell/about_box.h"

#include "interaction/app.h"
#include "interaction/windows.h"
#include "model/interface_text.h"

namespace zuzever {

void ShowAbout(App& app) {
  OpenWindow(app, NonModalWindow::LMfrmAbout);
}

void PressAboutOK(App& app) {
  CloseWindow(app, NonModalWindow::LMfrmAbout);
}

std::vector<std::vector<std::string>> SysInfoPrograms() {
  return {{"hardinfo2"}, {"hardinfo"}, {"kinfocenter"}, {"gnome-system-monitor"}};
}

void StartSysInfo(App& app) {
  for (const std::vector<std::string>& program : SysInfoPrograms()) {
    // Stops at the first program that StartProgram reports as started; the message appears only
    // when every one has failed.
    if (app.platform.StartProgram(program)) return;
  }
  app.platform.MessageBox(TranslateMarked("Message", kNoSysInfoMessage));
}

}  // namespace zuzever
