// The desktop program: `zuzever [--language ja|en] [FILE]` opens its window,
// and FILE in it.
#include <QApplication>
#include <QSettings>
#include <csignal>
#include <cstdio>
#include <cstdlib>
#include <optional>

#include "desktop/desktop.h"
#include "desktop/program_icon.h"
#include "desktop/qt_own_texts.h"
#include "platform/interface_language.h"
#include "platform/qt/interface_translation.h"
#include "platform/program_info.h"
#include "shell/recovery.h"

namespace {

struct StartOptions {
  zuzever::InterfaceLanguage language;
  QString file;  // none: an empty figure
};

// The options, or nothing after saying on stderr what is wrong with them.
std::optional<StartOptions> ParseOptions(const QStringList& arguments) {
  StartOptions options{zuzever::LanguageOfLocale(std::getenv), {}};
  for (qsizetype i = 1; i < arguments.size(); ++i) {
    if (arguments.at(i) != "--language") {
      if (options.file.isEmpty()) options.file = arguments.at(i);
      continue;
    }
    if (i + 1 == arguments.size()) {
      std::fprintf(stderr, "zuzever: --language needs ja or en\n");
      return std::nullopt;
    }
    const QString value = arguments.at(++i);
    const auto language = zuzever::LanguageNamed(value.toStdString());
    if (!language) {
      std::fprintf(stderr, "zuzever: --language takes ja or en, not \"%s\"\n", qPrintable(value));
      return std::nullopt;
    }
    options.language = *language;
  }
  return options;
}

}  // namespace

int main(int argc, char** argv) {
  // A save past the file-size limit fails with a message instead of ending
  // the program with the figure.
  std::signal(SIGXFSZ, SIG_IGN);
  QApplication qt(argc, argv);
  const std::optional<StartOptions> options = ParseOptions(QApplication::arguments());
  if (!options) return 2;
  QApplication::setApplicationName(zuzever::kProgramTitle);
  QApplication::setWindowIcon(zuzever::ProgramIcon());
  const zuzever::InterfaceTranslation translation(options->language);
  if (!translation.Loaded()) std::fprintf(stderr, "zuzever: the English texts are missing\n");
  zuzever::UseQtOwnTexts(qt, options->language);
  // In the user's config folder: zuzever/zuzever.conf.
  QSettings settings(QSettings::UserScope, "zuzever", "zuzever");
  zuzever::Desktop desktop(zuzever::DefaultRecoveryFolder(), &settings);
  desktop.Show();
  desktop.OfferRecovery();
  if (!options->file.isEmpty()) desktop.Open(options->file.toStdString());
  return QApplication::exec();
}
