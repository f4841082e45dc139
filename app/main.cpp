// The desktop program: `zuzever [FILE]` opens its window, and FILE in it.
#include <QApplication>

#include "desktop/desktop.h"
#include "desktop/program_icon.h"
#include "platform/qt/program_info.h"

int main(int argc, char** argv) {
  QApplication qt(argc, argv);
  QApplication::setApplicationName(zuzever::kProgramTitle);
  QApplication::setWindowIcon(zuzever::ProgramIcon());
  zuzever::Desktop desktop;
  desktop.Show();
  const QStringList arguments = QApplication::arguments();
  if (arguments.size() > 1) desktop.Open(arguments.at(1).toStdString());
  return QApplication::exec();
}
