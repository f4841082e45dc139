#include "shell/file_commands.h"

#include <optional>
#include <utility>

#include "files/construction_file.h"
#include "interaction/app.h"
#include "interaction/command_flow.h"
#include "interaction/mode_table.h"
#include "interaction/redraw.h"
#include "interaction/status_line.h"
#include "model/escaped_text.h"
#include "model/fixed_text.h"
#include "model/interface_text.h"
#include "shell/system_reason.h"
#include "shell/unsaved_changes.h"

namespace zuzever {

const char* const kReadOnlyMessage =
    TEXT_NOOP("Message",
              "上書しようとしたファイルは読み取り専用なので,上書できません。ファイル名を変えて,"
              "保存し直してください。");

namespace {

constexpr std::string_view kWrite = "W";
constexpr std::string_view kRead = "R";

// What the user reads of a failure other than a refused access.
std::string FailureText(const FileResult& result, std::string_view direction) {
  std::string where;
  if (result.line > 0) {
    where = WithArgs(Translate("Message", "%1行目: "), {std::to_string(result.line)});
  }
  const bool writing = direction == kWrite;
  switch (result.failure) {
    case FileFailure::kContent:
      return where +
             (writing ? Translate("Message",
                                  "名前か数式に,ファイルに書けない文字があるので保存できません。")
                      : Translate("Message", "作図データとして読めません。"));
    case FileFailure::kNotRegular:
      return Translate("Message",
                       "普通のファイルではないので開けません(フォルダ,名前付きパイプ,装置など)。");
    case FileFailure::kFolderRefused:
      return Translate("Message",
                       "このフォルダにはファイルを書き込めません。別のフォルダを選んで,保存し直してください。");
    case FileFailure::kReadOnlySystem:
      return Translate("Message",
                       "読み取り専用のファイルシステムなので保存できません。別の場所を選んで,保存し直してください。");
    default:
      return writing ? Translate("Message",
                                 "ファイルに書き込めません。保存先のフォルダを確かめてください。")
                     : Translate("Message", "ファイルを読めません。");
  }
}

std::string WithReason(std::string text, const FileResult& result) {
  if (result.error != 0) text += "(" + SystemReasonText(result.error) + ")";
  return text;
}

// The figure without the command that waits for input.
FileResult WriteFigure(App& app, const std::string& path) {
  FigureStore figure = FigureToSave(app);
  const FileResult result = WriteConstructionFile(figure, path, app.DataType);
  if (result.ok) FigureClean(app);
  return result;
}

// The figure of the file, or nothing after the failure has been shown.
std::optional<FigureStore> ReadFigure(App& app, const std::string& path) {
  FigureStore loaded;
  const FileResult result = ReadConstructionFile(loaded, path, app.DataType);
  if (result.ok) return loaded;
  ShowFileFailure(app, result, path, kRead);
  return std::nullopt;
}

// The loaded figure replaces the one there was, drawn under its file name.
// A command waiting for input would go on in a figure it never saw; a
// cancelled dialog or a failed load leaves it waiting.
void TakeFigure(App& app, FigureStore&& loaded, const std::string& path) {
  EndPendingCommand(app);
  ResetFigure(app);
  app.store = std::move(loaded);
  app.CurrentFile = path;
  app.has_own_file = true;
  FigureReplaced(app);
  RedrawAll(app);
}

}  // namespace

FileResult FileOperation(App& app, std::string_view direction) {
  FileResult result;
  if (direction == kWrite) result = WriteFigure(app, app.CurrentFile);
  if (direction == kRead) result = LoadFigure(app, app.CurrentFile);
  if (!result.ok) ShowFileFailure(app, result, app.CurrentFile, direction);
  return result;
}

void ShowFileFailure(App& app, const FileResult& result, const std::string& path,
                     std::string_view direction) {
  app.platform.Beep();
  switch (result.failure) {
    case FileFailure::kMissing:
    case FileFailure::kNone:
      return;
    case FileFailure::kAccessRefused:
      app.platform.MessageBox(WithReason(TranslateMarked("Message", kReadOnlyMessage), result));
      return;
    case FileFailure::kNotRegular:
    case FileFailure::kFolderRefused:
    case FileFailure::kReadOnlySystem:
    case FileFailure::kOther:
    case FileFailure::kContent:
      app.platform.MessageBox(EscapedText(path) + ": " +
                              WithReason(FailureText(result, direction), result));
      return;
  }
}

namespace {

// A name of blanks only is no name.
std::optional<std::string> ChosenName(std::optional<std::string> name) {
  if (!name || Trim(*name).empty()) return std::nullopt;
  return name;
}

// The chosen file, read in mode 8; nothing when none was chosen or it did
// not load.
std::optional<std::pair<FigureStore, std::string>> ReadChosenFile(App& app) {
  const ModeInHandler loading(app, kModeLoading);
  const auto name = ChosenName(app.platform.OpenFileDialog());
  if (!name) return std::nullopt;
  std::optional<FigureStore> loaded = ReadFigure(app, *name);
  if (!loaded) return std::nullopt;
  return std::pair{std::move(*loaded), *name};
}

// The figure written, in mode 9, to the file `name()` gives; false when it
// gives none or the save failed. A failed save leaves the figure with the
// file that still holds it.
template <typename Name>
bool WriteInSavingMode(App& app, Name name) {
  const ModeInHandler saving(app, kModeSaving);
  const std::optional<std::string> path = name();
  if (!path) return false;
  const FileResult result = WriteFigure(app, *path);
  if (result.ok) {
    app.CurrentFile = *path;
    app.has_own_file = true;
    app.platform.FileUsed(*path);
  }
  if (!result.ok) ShowFileFailure(app, result, *path, kWrite);
  return result.ok;
}

// A save, made or not, leaves the figure drawn anew.
template <typename Name>
bool SaveTo(App& app, Name name) {
  const bool saved = WriteInSavingMode(app, name);
  RedrawAll(app);
  RefreshStatus(app);
  return saved;
}

}  // namespace

void LoadCommand(App& app) {
  if (!MayDiscardChanges(app)) return;
  if (auto loaded = ReadChosenFile(app)) {
    TakeFigure(app, std::move(loaded->first), loaded->second);
    app.platform.FileUsed(loaded->second);
  }
  RefreshStatus(app);
}

bool SaveFigure(App& app) {
  return SaveTo(app, [&] { return ChosenName(app.platform.SaveFileDialog(FileKind::kFigure)); });
}

bool SaveOver(App& app) {
  if (!app.has_own_file) return SaveFigure(app);
  return SaveTo(app, [&] { return std::optional<std::string>(app.CurrentFile); });
}

void SaveCommand(App& app) { SaveFigure(app); }

void SaveOverCommand(App& app) { SaveOver(app); }

FileResult LoadFigure(App& app, const std::string& path) {
  FigureStore loaded;
  const FileResult result = ReadConstructionFile(loaded, path, app.DataType);
  if (result.ok) TakeFigure(app, std::move(loaded), path);
  return result;
}

void OpenFigureFile(App& app, const std::string& path) {
  if (!MayDiscardChanges(app)) return;
  const FileResult result = LoadFigure(app, path);
  if (result.ok) app.platform.FileUsed(path);
  if (!result.ok) ShowFileFailure(app, result, path, kRead);
  RefreshStatus(app);
}

}  // namespace zuzever
