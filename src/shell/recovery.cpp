#include "shell/recovery.h"

#include <cstdlib>
#include <optional>
#include <vector>

#include "files/construction_file.h"
#include "files/construction_file_reader.h"
#include "interaction/app.h"
#include "interaction/command_flow.h"
#include "interaction/dragging.h"
#include "interaction/status_line.h"
#include "model/escaped_text.h"
#include "model/interface_text.h"
#include "shell/file_commands.h"

namespace zuzever {

namespace {

constexpr const char* kProgramFolder = "/zuzever";

enum LeftCopyButton : std::size_t { kRestore, kDiscard, kLater };

// The figure as a save would hold it, or nothing while a drag runs: the
// drag step stays as quick as it is, and the copy is written at its end.
std::optional<std::string> SettledFigureBytes(App& app) {
  if (DragRunning(app)) return std::nullopt;
  FigureStore figure = FigureToSave(app);
  std::string bytes;
  Int16 data_type = kCurrentLayout;
  if (!ConstructionFileBytes(figure, bytes, data_type).ok) return std::nullopt;
  return bytes;
}

std::string LeftCopyQuestion(const std::string& name) {
  return WithArgs(
      Translate("Question", "前回正しく終了しなかったときの図(%1)が残っています。復元しますか。"),
      {EscapedText(name.empty() ? kNewFileName : name)});
}

}  // namespace

std::string DefaultRecoveryFolder() {
  if (const char* state = std::getenv("XDG_STATE_HOME"); state != nullptr && *state == '/') {
    return std::string(state) + kProgramFolder;
  }
  if (const char* home = std::getenv("HOME"); home != nullptr && *home != '\0') {
    return std::string(home) + "/.local/state" + kProgramFolder;
  }
  return {};
}

void UseRecoveryFolder(App& app, const std::string& folder) {
  app.recovery = std::make_unique<RecoveryFolder>(folder);
}

void KeepRecoveryCopy(App& app) {
  if (!app.recovery) return;
  if (!app.modified) {
    app.recovery->Remove();
    return;
  }
  if (!app.recovery_stale) return;
  const auto bytes = SettledFigureBytes(app);
  if (!bytes) return;
  // A copy that cannot be written is no reason to interrupt the user; the
  // next change tries again.
  app.recovery_stale = !app.recovery->Write(*bytes, app.CurrentFile).ok;
}

std::optional<std::string> RecoveryFigureBytes(App& app) {
  if (!app.modified) return std::nullopt;
  return SettledFigureBytes(app);
}

LeftCopyAnswer OfferLeftCopy(App& app, const std::string& copy_path, const std::string& name) {
  const std::vector<std::string> buttons = {Translate("Question", "復元する(&R)"),
                                            Translate("Question", "破棄する(&D)"),
                                            Translate("Question", "後で(&L)")};
  const std::size_t button = app.platform.QuestionBox(LeftCopyQuestion(name), buttons);
  if (button == kDiscard) return LeftCopyAnswer::kDiscard;
  if (button != kRestore) return LeftCopyAnswer::kLater;
  const FileResult result = LoadFigure(app, copy_path);
  if (!result.ok) {
    ShowFileFailure(app, result, copy_path, "R");
    return LeftCopyAnswer::kLater;
  }
  app.CurrentFile = name.empty() ? kNewFileName : name;
  app.has_own_file = !name.empty();
  // The copy's own file is removed later; the figure's file is the one to offer.
  if (!name.empty()) app.platform.FileUsed(name);
  FigureChanged(app);
  // Nothing saved holds the restored figure, and undo starts from it.
  RestartHistory(app, false);
  // The figure is in this program's copy before the old one goes.
  KeepRecoveryCopy(app);
  RefreshStatus(app);
  return LeftCopyAnswer::kRestored;
}

void OfferLeftCopies(App& app) {
  if (!app.recovery) return;
  for (LeftCopy& copy : app.recovery->ClaimLeftCopies()) {
    const LeftCopyAnswer answer = OfferLeftCopy(app, copy.CopyPath(), copy.FileName());
    if (answer == LeftCopyAnswer::kDiscard) copy.Discard();
    if (answer != LeftCopyAnswer::kRestored) continue;
    if (!app.recovery_stale) copy.Discard();
    return;
  }
}

void EndRecovery(App& app) {
  if (app.recovery) app.recovery->End();
}

}  // namespace zuzever
