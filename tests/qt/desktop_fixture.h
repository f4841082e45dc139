#pragma once
// A shown desktop after start-up, and what the GUI tests share.
#include <gtest/gtest.h>

#include <QAction>
#include <QApplication>
#include <QLabel>
#include <QTest>
#include <string>

#include "desktop/canvas_widget.h"
#include "desktop/desktop.h"
#include "desktop/status_panels.h"

namespace zuzever {

inline std::string Example(const std::string& name) {
  return std::string(ZUZEVER_EXAMPLES) + "/" + name;
}

inline void Activate(QWidget& window) {
  window.activateWindow();
  ASSERT_TRUE(QTest::qWaitForWindowActive(&window));
}

// Qt hands a window and its focused control the keys a moment after the
// window asks for them.
inline void WaitForKeys(QWidget& window) {
  window.activateWindow();
  ASSERT_TRUE(QTest::qWaitFor([&window] {
    return QApplication::activeWindow() == &window && QApplication::focusWidget() != nullptr;
  }));
}

struct ShownDesktop {
  explicit ShownDesktop(const std::string& recovery_folder = "") : desktop(recovery_folder) {
    desktop.Show();
    QApplication::processEvents();
  }
  QString Panel(int panel) { return desktop.window().Panels().Panel(panel)->text(); }
  QAction& Menu(std::string_view name) { return *desktop.window().MenuAction(name); }
  CanvasWidget& Canvas() { return desktop.window().Canvas(); }

  Desktop desktop;
};

}  // namespace zuzever
