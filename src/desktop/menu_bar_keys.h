#pragma once
// The menu bar from the keyboard: F10 opens the first menu that can be
// opened; Alt pressed and released alone marks the first menu and shows
// the access keys, Qt's menu bar doing it when its style asks for it.
#include <QObject>

class QMenuBar;
class QWidget;

namespace zuzever {

class MenuBarKeys : public QObject {
 public:
  // Watches the keys of the whole application while `window` is active.
  MenuBarKeys(QWidget& window, QMenuBar& bar);
  ~MenuBarKeys() override;
  void OpenMenuBar();

 protected:
  bool eventFilter(QObject* watched, QEvent* event) override;

 private:
  QWidget& window_;
  QMenuBar& bar_;
};

}  // namespace zuzever
