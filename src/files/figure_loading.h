#pragma once
// Loading a figure file: what the load command does once a name is chosen.
#include <string>

#include "files/file_result.h"

namespace zuzever {

struct App;

using LoadResult = FileResult;

// CurrentFile := path, empty the figure, read the file, name the measured
// objects, redraw. A failed load leaves an empty figure; it sounds no beep
// and shows no message (the load command does that with ShowFileFailure).
LoadResult LoadFigure(App& app, const std::string& path);

}  // namespace zuzever
