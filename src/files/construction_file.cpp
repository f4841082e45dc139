/*
 * Converts between a figure store and a construction file's Shift_JIS bytes. Writing names the
 * measured objects, renders the text in the current layout and converts it to Shift_JIS before any
 * file is touched. Reading converts the bytes to UTF-8, tries the current layout and then the old
 * one, and names the measured objects only after a success.
 */
#include "files/construction_file.h"

#include <algorithm>

#include "files/construction_file_reader.h"
#include "files/construction_file_writer.h"
#include "files/file_bytes.h"
#include "files/shift_jis.h"
#include "geometry/measured_names.h"

namespace zuzever {

namespace {

int LineOfOffset(std::string_view bytes, std::size_t offset) {
  const auto before = bytes.substr(0, std::min(offset, bytes.size()));
  return 1 + static_cast<int>(std::count(before.begin(), before.end(), '\n'));
}

// Reads the figure into a fresh store, so that `store` changes only when
// the whole file has been read.
FileResult ReadFigureText(std::string_view bytes, FigureStore& store, Int16& DataType) {
  const ConvertedText converted = ShiftJisToUtf8(bytes);
  if (!converted.text) {
    return FileResult{false, LineOfOffset(bytes, converted.bad_offset),
                      "the text is not valid Shift_JIS", FileFailure::kContent};
  }
  FigureStore current;
  const FileResult as_current = ReadConstructionText(*converted.text, kCurrentLayout, current);
  if (as_current.ok) {
    store = std::move(current);
    return as_current;
  }
  DataType = kOldLayout;
  FigureStore old;
  const FileResult as_old = ReadConstructionText(*converted.text, kOldLayout, old);
  if (as_old.ok) {
    store = std::move(old);
    return as_old;
  }
  // When both layouts fail, the failure found further into the text is reported; on a tie, the
  // current layout's.
  return as_old.line > as_current.line ? as_old : as_current;
}

}  // namespace

FileResult ConstructionFileBytes(FigureStore& store, std::string& bytes, Int16& DataType) {
  NameMeasuredObjects(store);
  DataType = kCurrentLayout;
  std::string text;
  const FileResult result = ConstructionFileText(store, text);
  if (!result.ok) return result;
  ConvertedText converted = Utf8ToShiftJis(text);
  if (!converted.text) {
    return FileResult{false, 0, "the figure cannot be converted to Shift_JIS", FileFailure::kContent};
  }
  bytes = std::move(*converted.text);
  return result;
}

FileResult WriteConstructionFile(FigureStore& store, const std::string& path, Int16& DataType) {
  std::string bytes;
  FileResult result = ConstructionFileBytes(store, bytes, DataType);
  if (!result.ok) return result;
  result = WriteFileBytes(path, bytes);
  // A save that fails without a word would leave the user believing the
  // figure is safe: a missing folder gets a message too.
  if (result.failure == FileFailure::kMissing) result.failure = FileFailure::kOther;
  return result;
}

FileResult ReadConstructionFile(FigureStore& store, const std::string& path, Int16& DataType) {
  DataType = kCurrentLayout;
  std::string bytes;
  FileResult result = ReadFileBytes(path, bytes);
  if (result.ok) result = ReadFigureText(bytes, store, DataType);
  // Undoes whatever layout the reading tried, so on return DataType is kCurrentLayout whether the
  // read succeeded or not.
  DataType = kCurrentLayout;
  if (!result.ok) return result;
  NameMeasuredObjects(store);
  return result;
}

}  // namespace zuzever
