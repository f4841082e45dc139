/*
 * Asks whether to save unsaved changes before they are lost, and ends the program only when that
 * question allows it.
 */
#include "shell/unsaved_changes.h"

#include <string>
#include <vector>

#include "interaction/app.h"
#include "model/interface_text.h"
#include "shell/file_commands.h"
#include "shell/recovery.h"

namespace zuzever {

namespace {

enum UnsavedButton : std::size_t { kSave, kDontSave, kCancel };

}  // namespace

bool MayDiscardChanges(App& app) {
  if (!app.modified) return true;
  const std::vector<std::string> buttons = {Translate("Question", "保存する(&S)"),
                                            Translate("Question", "保存しない(&N)"),
                                            Translate("Question", "キャンセル(&C)")};
  // QuestionBox gives the index of the chosen button, in the order of buttons. Any index other
  // than 0 or 1 counts as cancel.
  switch (app.platform.QuestionBox(
      Translate("Question", "図に保存していない変更があります。保存しますか。"), buttons)) {
    case kSave:
      return SaveFigure(app);
    case kDontSave:
      return true;
    default:
      return false;
  }
}

void ExitCommand(App& app) {
  if (!MayDiscardChanges(app)) return;
  // The recovery copy ends only once leaving is allowed; a cancelled question keeps both the copy
  // and the program.
  EndRecovery(app);
  app.exit_requested = true;
}

}  // namespace zuzever
