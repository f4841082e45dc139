// The desktop program: `zuzever [FILE]` opens its window, and FILE in it.
#include <QApplication>
#include <QSettings>
#include <csignal>

#include "desktop/desktop.h"
#include "desktop/japanese_qt_texts.h"
#include "desktop/program_icon.h"
#include "platform/qt/program_info.h"
#include "shell/recovery.h"

int main(int argc, char** argv) {
  // A save past the file-size limit fails with a message instead of ending
  // the program with the figure.
  std::signal(SIGXFSZ, SIG_IGN);
  QApplication qt(argc, argv);
  QApplication::setApplicationName(zuzever::kProgramTitle);
  QApplication::setWindowIcon(zuzever::ProgramIcon());
  zuzever::UseJapaneseQtTexts(qt);
  // In the user's config folder: zuzever/zuzever.conf.
  QSettings settings(QSettings::UserScope, "zuzever", "zuzever");
  zuzever::Desktop desktop(zuzever::DefaultRecoveryFolder(), &settings);
  desktop.Show();
  desktop.OfferRecovery();
  const QStringList arguments = QApplication::arguments();
  if (arguments.size() > 1) desktop.Open(arguments.at(1).toStdString());
  return QApplication::exec();
}
