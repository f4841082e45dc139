/*
 * Loads the English translation from the resources unless Japanese is chosen, then routes the
 * core's texts through it and, when an application exists, the windows' texts too; the destructor
 * undoes both.
 */
#include "platform/qt/interface_translation.h"

#include <QCoreApplication>

#include "model/interface_text.h"

namespace zuzever {

namespace {

// Built from translations/ into the program's resources.
constexpr const char* kEnglishTexts = ":/translations/zuzever_en.qm";

}  // namespace

InterfaceTranslation::InterfaceTranslation(InterfaceLanguage language) {
  if (language == InterfaceLanguage::kJapanese) return;
  loaded_ = translator_.load(kEnglishTexts);
  if (!loaded_) return;
  // The callback captures this, so the destructor has to clear it before translator_ is destroyed.
  SetTextTranslator([this](const char* context, const char* source) {
    return translator_.translate(context, source).toStdString();
  });
  if (QCoreApplication::instance() != nullptr) {
    installed_ = QCoreApplication::installTranslator(&translator_);
  }
}

InterfaceTranslation::~InterfaceTranslation() {
  if (!loaded_) return;
  SetTextTranslator(nullptr);
  if (installed_) QCoreApplication::removeTranslator(&translator_);
}

}  // namespace zuzever
