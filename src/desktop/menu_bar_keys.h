#pragma once
// The menu bar from the keyboard: F10, or Alt pressed and released alone,
// opens the first menu that can be opened; the arrow keys go on from there.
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
  bool alt_alone_ = false;
  // The style opens the menu bar on Alt by itself.
  bool style_takes_alt_;
};

}  // namespace zuzever
