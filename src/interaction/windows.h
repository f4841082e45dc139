#pragma once
// The non-modal windows whose buttons come back into the core: which of
// them is shown is kept here, and the platform shows or hides each to match.
#include <array>

#include "platform/platform.h"

namespace zuzever {

struct App;

struct ShownWindows {
  std::array<bool, static_cast<std::size_t>(NonModalWindow::TextViewer) + 1> shown{};
};

void OpenWindow(App& app, NonModalWindow window);
// Hides the window; false, with nothing done, when it was not shown.
bool CloseWindow(App& app, NonModalWindow window);
bool WindowShown(const App& app, NonModalWindow window);

}  // namespace zuzever
