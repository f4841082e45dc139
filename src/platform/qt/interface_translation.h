#pragma once
// Puts the program's texts into the chosen language for as long as it
// lives: the core's through its text translator, the windows' through the
// application's translators when there is an application.
#include <QTranslator>

#include "platform/interface_language.h"

namespace zuzever {

class InterfaceTranslation {
 public:
  explicit InterfaceTranslation(InterfaceLanguage language);
  // The texts are Japanese again.
  ~InterfaceTranslation();
  InterfaceTranslation(const InterfaceTranslation&) = delete;
  InterfaceTranslation& operator=(const InterfaceTranslation&) = delete;

  // False when the translation could not be read; the texts stay Japanese.
  bool Loaded() const { return loaded_; }

 private:
  QTranslator translator_;
  bool loaded_ = true;
  bool installed_ = false;
};

}  // namespace zuzever
