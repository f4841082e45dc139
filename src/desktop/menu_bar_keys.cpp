#include "desktop/menu_bar_keys.h"

#include <QAction>
#include <QApplication>
#include <QKeyEvent>
#include <QMenuBar>
#include <QProxyStyle>

namespace zuzever {

namespace {

// The bar's own style, but with Alt alone leading into it and access keys
// underlined, as on the desktops whose habits our users bring.
class AltKeyStyle : public QProxyStyle {
 public:
  int styleHint(StyleHint hint, const QStyleOption* option, const QWidget* widget,
                QStyleHintReturn* answer) const override {
    if (hint == SH_MenuBar_AltKeyNavigation || hint == SH_UnderlineShortcut) return 1;
    return QProxyStyle::styleHint(hint, option, widget, answer);
  }
};

}  // namespace

MenuBarKeys::MenuBarKeys(QWidget& window, QMenuBar& bar)
    : QObject(&window), window_(window), bar_(bar) {
  auto* style = new AltKeyStyle;
  style->setParent(&bar);
  bar.setStyle(style);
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
  if (event->type() != QEvent::KeyPress) return false;
  // A popup or a dialog has the keys now, or the menu bar is open already.
  if (!window_.isActiveWindow() || QApplication::activePopupWidget() != nullptr) return false;
  const auto* key = static_cast<QKeyEvent*>(event);
  if (key->key() != Qt::Key_F10 || key->modifiers() != Qt::NoModifier) return false;
  OpenMenuBar();
  return true;
}

}  // namespace zuzever
