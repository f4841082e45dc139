#include "shell/unsaved_changes.h"

#include <string>
#include <vector>

#include "interaction/app.h"
#include "shell/file_commands.h"
#include "shell/recovery.h"

namespace zuzever {

namespace {

constexpr const char* kUnsavedQuestion = "図に保存していない変更があります。保存しますか。";
enum UnsavedButton : std::size_t { kSave, kDontSave, kCancel };

}  // namespace

bool MayDiscardChanges(App& app) {
  if (!app.Modified) return true;
  const std::vector<std::string> buttons = {"保存する", "保存しない", "キャンセル"};
  switch (app.platform.QuestionBox(kUnsavedQuestion, buttons)) {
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
  EndRecovery(app);
  app.ExitRequested = true;
}

}  // namespace zuzever
