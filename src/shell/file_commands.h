#pragma once
// The file operations of the load and save commands, and how their
// failures reach the user.
#include <string>
#include <string_view>

#include "files/file_result.h"

namespace zuzever {

struct App;

extern const char* const kReadOnlyMessage;

// "W" writes the figure to CurrentFile, "R" reads it from there, any other
// direction does nothing; a failure is shown with ShowFileFailure.
FileResult FileOperation(App& app, std::string_view direction);
// The beep, then: nothing more for a missing file to read, the read-only
// message when access was refused, otherwise a message box saying why, each
// with the system's reason where it gave one.
void ShowFileFailure(App& app, const FileResult& result, const std::string& path,
                     std::string_view direction);

// "例の読み込み" (also status panel 2 and a press on an empty figure) and
// "保存": the file dialog, then the file operation, in modes 8 and 9. The
// load asks first about unsaved changes.
void LoadCommand(App& app);
void SaveCommand(App& app);
// The save command; true when the figure was written.
bool SaveFigure(App& app);
// "上書き保存": a figure that has its file is written there at once, the
// same safe way; an untitled one gets the save dialog. True when written.
bool SaveOver(App& app);
void SaveOverCommand(App& app);

// Reads `path` into a scratch figure and takes it only when it loaded:
// then CurrentFile := path, the measured objects named, the figure drawn.
// It does not join the recent files: the caller knows whether the user
// chose it.
// A failed load changes nothing; it sounds no beep and shows no message
// (the load command does that with ShowFileFailure).
FileResult LoadFigure(App& app, const std::string& path);
// A file named when the program starts, dropped on the window or chosen
// among the recent files: loaded as the load command loads
// the file chosen in its dialog, failures shown as it shows them; a
// restored figure is asked about first.
void OpenFigureFile(App& app, const std::string& path);

}  // namespace zuzever
