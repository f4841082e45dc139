#pragma once
// The construction file of the current figure: written in the current layout,
// read in either layout, Shift_JIS with CR LF line ends.
#include <string>
#include <string_view>

#include "files/file_result.h"

namespace zuzever {

struct App;

// Names the measured objects, then writes the figure to app.CurrentFile.
FileResult WriteConstructionFile(App& app);
// Reads app.CurrentFile into the figure, then names the measured objects.
// A file that fails in the current layout is read again in the old one. On
// failure the figure is left empty and the result says why, with the line
// where one applies (of the attempt that came further).
FileResult ReadConstructionFile(App& app);
// "W" writes, "R" reads, any other direction does nothing; a failure is
// shown with ShowFileFailure.
FileResult FileOperation(App& app, std::string_view direction);
// The beep, then: nothing more for a missing file, the read-only message when
// access was refused, otherwise a message box with the reason.
void ShowFileFailure(App& app, const FileResult& result);

extern const char* const kReadOnlyMessage;

}  // namespace zuzever
