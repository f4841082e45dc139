#include "desktop/menu_bar_keys.h"

#include <QAction>
#include <QApplication>
#include <QKeyEvent>
#include <QMenuBar>
#include <QStyle>

namespace zuzever {

MenuBarKeys::MenuBarKeys(QWidget& window, QMenuBar& bar)
    : QObject(&window),
      window_(window),
      bar_(bar),
      style_takes_alt_(bar.style()->styleHint(QStyle::SH_MenuBar_AltKeyNavigation) != 0) {
  qApp->installEventFilter(this);
}

MenuBarKeys::~MenuBarKeys() { qApp->removeEventFilter(this); }

void MenuBarKeys::OpenMenuBar() {
  for (QAction* menu : bar_.actions()) {
    if (menu->isEnabled() && menu->isVisible()) {
      bar_.setActiveAction(menu);
      return;
    }
  }
}

bool MenuBarKeys::eventFilter(QObject*, QEvent* event) {
  const QEvent::Type type = event->type();
  if (type == QEvent::MouseButtonPress) alt_alone_ = false;
  if (type != QEvent::KeyPress && type != QEvent::KeyRelease) return false;
  // A popup or a dialog has the keys now, or the menu bar is open already.
  if (!window_.isActiveWindow() || QApplication::activePopupWidget() != nullptr) return false;
  const auto* key = static_cast<QKeyEvent*>(event);
  if (type == QEvent::KeyPress) {
    if (key->key() == Qt::Key_F10 && key->modifiers() == Qt::NoModifier) {
      OpenMenuBar();
      return true;
    }
    // The same press reaches us again on its way up to the parents.
    if (!key->isAutoRepeat()) alt_alone_ = key->key() == Qt::Key_Alt;
    return false;
  }
  if (key->key() == Qt::Key_Alt && alt_alone_ && !style_takes_alt_) {
    alt_alone_ = false;
    OpenMenuBar();
    return true;
  }
  return false;
}

}  // namespace zuzever
