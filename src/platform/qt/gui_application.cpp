#include "platform/qt/gui_application.h"

#include <cstdio>
#include <cstdlib>

namespace zuzever {

namespace {

// Standard error belongs to the program's own messages: Qt's notes about
// its environment (no runtime folder, no display) are dropped; only its
// critical and fatal messages pass.
void QuietMessages(QtMsgType type, const QMessageLogContext&, const QString& message) {
  if (type == QtDebugMsg || type == QtInfoMsg || type == QtWarningMsg) return;
  std::fprintf(stderr, "%s\n", message.toLocal8Bit().constData());
}

}  // namespace

std::unique_ptr<QGuiApplication> EnsureGuiApplication() {
  if (QCoreApplication::instance() != nullptr) return nullptr;
  setenv("QT_QPA_PLATFORM", "offscreen", 0);
  qInstallMessageHandler(QuietMessages);
  // Qt keeps referring to these for the application's lifetime.
  static int argc = 1;
  static char name[] = "zuzever";
  static char* argv[] = {name, nullptr};
  return std::make_unique<QGuiApplication>(argc, argv);
}

}  // namespace zuzever
