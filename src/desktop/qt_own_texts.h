#pragma once
// Qt's own texts (dialog buttons, the file and print dialogs, the overwrite
// question) in the language of the program's texts, whatever the system's.
#include "platform/interface_language.h"

class QCoreApplication;

namespace zuzever {

// False when Qt's Japanese translations are not installed; Qt's texts then
// stay English. A later call replaces what an earlier one chose.
bool UseQtOwnTexts(QCoreApplication& application, InterfaceLanguage language);

}  // namespace zuzever
