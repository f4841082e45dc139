/*
 * Keeps a shown flag per non-modal window, indexed by its enum value, in step with the platform's
 * show and hide calls. WindowShown reads only the flag, not the platform.
 */
#include "interaction/windows.h"

#include "interaction/app.h"

namespace zuzever {

namespace {

bool& Shown(ShownWindows& windows, NonModalWindow window) {
  return windows.shown[static_cast<std::size_t>(window)];
}

}  // namespace

// Sets the flag and shows the window even if it is already open.
void OpenWindow(App& app, NonModalWindow window) {
  Shown(app.windows, window) = true;
  app.platform.ShowWindow(window);
}

bool CloseWindow(App& app, NonModalWindow window) {
  // An already hidden window is left alone and the call returns false, so the caller learns
  // whether the window was open.
  if (!WindowShown(app, window)) return false;
  Shown(app.windows, window) = false;
  app.platform.HideWindow(window);
  return true;
}

bool WindowShown(const App& app, NonModalWindow window) {
  return app.windows.shown[static_cast<std::size_t>(window)];
}

}  // namespace zuzever
