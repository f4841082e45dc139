#pragma once
// Qt's own texts (dialog buttons, the file and print dialogs, the overwrite
// question) in Japanese beside the program's own, whatever the system's
// language.
class QCoreApplication;

namespace zuzever {

// False when Qt's Japanese translations are not installed; Qt's texts then
// stay as they are.
bool UseJapaneseQtTexts(QCoreApplication& application);

}  // namespace zuzever
