#include "shell/file_commands.h"

#include <optional>

#include "files/construction_file.h"
#include "interaction/app.h"
#include "interaction/command_flow.h"
#include "interaction/redraw.h"
#include "interaction/status_line.h"
#include "model/escaped_text.h"
#include "model/fixed_text.h"

namespace zuzever {

const char* const kReadOnlyMessage =
    "上書しようとしたファイルは読み取り専用なので,上書できません。ファイル名を変えて,保存し直してください。";

namespace {

constexpr std::string_view kWrite = "W";
constexpr std::string_view kRead = "R";

// What the user reads of a failure other than a refused access.
std::string FailureText(const FileResult& result, std::string_view direction) {
  std::string where;
  if (result.line > 0) where = std::to_string(result.line) + "行目: ";
  const bool writing = direction == kWrite;
  if (result.failure == FileFailure::kContent) {
    return where + (writing ? "名前か数式に,ファイルに書けない文字があるので保存できません。"
                            : "作図データとして読めません。");
  }
  return writing ? "ファイルに書き込めません。保存先のフォルダを確かめてください。"
                 : "ファイルを読めません。";
}

}  // namespace

FileResult FileOperation(App& app, std::string_view direction) {
  FileResult result;
  if (direction == kWrite) {
    FigureStore figure = FigureToSave(app);
    result = WriteConstructionFile(figure, app.CurrentFile, app.DataType);
  }
  if (direction == kRead) {
    result = ReadConstructionFile(app.store, app.CurrentFile, app.DataType);
    if (!result.ok) ResetFigure(app);
  }
  if (!result.ok) ShowFileFailure(app, result, direction);
  return result;
}

void ShowFileFailure(App& app, const FileResult& result, std::string_view direction) {
  app.platform.Beep();
  switch (result.failure) {
    case FileFailure::kMissing:
    case FileFailure::kNone:
      return;
    case FileFailure::kAccessRefused:
      app.platform.MessageBox(kReadOnlyMessage);
      return;
    case FileFailure::kOther:
    case FileFailure::kContent:
      app.platform.MessageBox(EscapedText(app.CurrentFile) + ": " + FailureText(result, direction));
      return;
  }
}

namespace {

// A name of blanks only is no name.
std::optional<std::string> ChosenName(std::optional<std::string> name) {
  if (!name || Trim(*name).empty()) return std::nullopt;
  return name;
}

}  // namespace

void LoadCommand(App& app) {
  PushMode(app, kModeLoading);
  const auto name = ChosenName(app.platform.OpenFileDialog());
  PopMode(app);
  if (name) {
    // A command waiting for input would go on in a figure it never saw; a
    // cancelled dialog leaves it waiting.
    EndPendingCommand(app);
    PushMode(app, kModeLoading);
    app.CurrentFile = *name;
    ResetFigure(app);
    FileOperation(app, kRead);
    RedrawAll(app);
    PopMode(app);
  }
  RefreshStatus(app);
}

void SaveCommand(App& app) {
  PushMode(app, kModeSaving);
  if (const auto name = ChosenName(app.platform.SaveFileDialog())) {
    app.CurrentFile = *name;
    FileOperation(app, kWrite);
  }
  PopMode(app);
  RedrawAll(app);
  RefreshStatus(app);
}

FileResult LoadFigure(App& app, const std::string& path) {
  app.CurrentFile = path;
  ResetFigure(app);
  const FileResult result = ReadConstructionFile(app.store, app.CurrentFile, app.DataType);
  if (!result.ok) ResetFigure(app);
  RedrawAll(app);
  return result;
}

void OpenFigureFile(App& app, const std::string& path) {
  const FileResult result = LoadFigure(app, path);
  if (!result.ok) ShowFileFailure(app, result, kRead);
  RefreshStatus(app);
}

}  // namespace zuzever
