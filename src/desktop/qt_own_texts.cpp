/*
 * Sets Qt's default locale and its own translation to match the program's language. A static
 * pointer remembers the translator installed last, so each call removes and deletes it before
 * choosing anew.
 */
#include "desktop/qt_own_texts.h"

#include <QCoreApplication>
#include <QLibraryInfo>
#include <QLocale>
#include <QTranslator>

namespace zuzever {

bool UseQtOwnTexts(QCoreApplication& application, InterfaceLanguage language) {
  static QTranslator* japanese_texts = nullptr;
  if (japanese_texts != nullptr) {
    QCoreApplication::removeTranslator(japanese_texts);
    delete japanese_texts;
    japanese_texts = nullptr;
  }
  // Qt's texts are written in English.
  if (language == InterfaceLanguage::kEnglish) {
    QLocale::setDefault(QLocale(QLocale::English, QLocale::UnitedStates));
    return true;
  }
  const QLocale japanese(QLocale::Japanese, QLocale::Japan);
  QLocale::setDefault(japanese);
  auto* translator = new QTranslator(&application);
  // If this fails, the default locale stays Japanese while Qt's texts stay English.
  if (!translator->load(japanese, "qtbase", "_",
                        QLibraryInfo::path(QLibraryInfo::TranslationsPath))) {
    delete translator;
    return false;
  }
  japanese_texts = translator;
  return QCoreApplication::installTranslator(translator);
}

}  // namespace zuzever
