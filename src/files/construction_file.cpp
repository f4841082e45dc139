#include "files/construction_file.h"

#include <algorithm>

#include "files/construction_file_reader.h"
#include "files/construction_file_writer.h"
#include "files/file_bytes.h"
#include "files/shift_jis.h"
#include "geometry/measured_names.h"
#include "shell/app.h"

namespace zuzever {

const char* const kReadOnlyMessage =
    "上書しようとしたファイルは読み取り専用なので,上書できません。ファイル名を変えて,保存し直してください。";

namespace {

int LineOfOffset(std::string_view bytes, std::size_t offset) {
  const auto before = bytes.substr(0, std::min(offset, bytes.size()));
  return 1 + static_cast<int>(std::count(before.begin(), before.end(), '\n'));
}

// Reads the figure into a fresh store, so that the store of `app` changes
// only when the whole file has been read.
FileResult ReadFigureText(std::string_view bytes, App& app) {
  const ConvertedText converted = ShiftJisToUtf8(bytes);
  if (!converted.text) {
    return FileResult{false, LineOfOffset(bytes, converted.bad_offset),
                      "the text is not valid Shift_JIS", FileFailure::kContent};
  }
  FigureStore current;
  const FileResult as_current = ReadConstructionText(*converted.text, kCurrentLayout, current);
  if (as_current.ok) {
    app.store = std::move(current);
    return as_current;
  }
  app.DataType = kOldLayout;
  FigureStore old;
  const FileResult as_old = ReadConstructionText(*converted.text, kOldLayout, old);
  if (as_old.ok) {
    app.store = std::move(old);
    return as_old;
  }
  return as_old.line > as_current.line ? as_old : as_current;
}

}  // namespace

FileResult WriteConstructionFile(App& app) {
  NameMeasuredObjects(app.store);
  app.DataType = kCurrentLayout;
  std::string text;
  FileResult result = ConstructionFileText(app.store, text);
  if (!result.ok) return result;
  const ConvertedText converted = Utf8ToShiftJis(text);
  if (!converted.text) {
    return FileResult{false, 0, "the figure cannot be converted to Shift_JIS", FileFailure::kContent};
  }
  result = WriteFileBytes(app.CurrentFile, *converted.text);
  // A save that fails without a word would leave the user believing the
  // figure is safe: a missing folder gets a message too.
  if (result.failure == FileFailure::kMissing) result.failure = FileFailure::kOther;
  return result;
}

FileResult ReadConstructionFile(App& app) {
  app.DataType = kCurrentLayout;
  std::string bytes;
  FileResult result = ReadFileBytes(app.CurrentFile, bytes);
  if (result.ok) result = ReadFigureText(bytes, app);
  app.DataType = kCurrentLayout;
  if (!result.ok) {
    ResetFigure(app);
    return result;
  }
  NameMeasuredObjects(app.store);
  return result;
}

FileResult FileOperation(App& app, std::string_view direction) {
  FileResult result;
  if (direction == "W") result = WriteConstructionFile(app);
  if (direction == "R") result = ReadConstructionFile(app);
  if (!result.ok) ShowFileFailure(app, result);
  return result;
}

void ShowFileFailure(App& app, const FileResult& result) {
  app.platform.Beep();
  switch (result.failure) {
    case FileFailure::kMissing:
    case FileFailure::kNone:
      return;
    case FileFailure::kAccessRefused:
      app.platform.MessageBox(kReadOnlyMessage);
      return;
    case FileFailure::kOther:
    case FileFailure::kContent: {
      const std::string where = result.line > 0 ? "line " + std::to_string(result.line) + ": " : "";
      app.platform.MessageBox(app.CurrentFile + ": " + where + result.message);
      return;
    }
  }
}

}  // namespace zuzever
