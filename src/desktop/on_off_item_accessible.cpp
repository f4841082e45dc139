/*
 * Registers a factory with Qt's accessibility so that on/off menu items get their own interface,
 * with the checked state given as the description. Qt asks the factory about each object. It
 * answers only for a QAction whose object name finds a menu item that IsOnOffItem accepts. For
 * anything else it returns null, and Qt's usual interface is used. The interface holds its action
 * through a QPointer and looks up the action's menu among its associated objects on each call. It
 * stops being valid once the action is gone or shows in no menu.
 */
#include "desktop/on_off_item_accessible.h"

#include <QAccessible>
#include <QAction>
#include <QCoreApplication>
#include <QMenu>
#include <QPointer>

#include "shell/menu_table.h"

namespace zuzever {

namespace {

class OnOffItemAccessible : public QAccessibleInterface, public QAccessibleActionInterface {
 public:
  explicit OnOffItemAccessible(QAction* action) : action_(action) {}

  bool isValid() const override { return !action_.isNull() && Menu() != nullptr; }
  QObject* object() const override { return action_; }
  QWindow* window() const override { return Menu() != nullptr ? Menu()->windowHandle() : nullptr; }

  QAccessibleInterface* parent() const override { return QAccessible::queryAccessibleInterface(Menu()); }
  QAccessibleInterface* child(int) const override { return nullptr; }
  QAccessibleInterface* childAt(int, int) const override { return nullptr; }
  int childCount() const override { return 0; }
  int indexOfChild(const QAccessibleInterface*) const override { return -1; }

  QString text(QAccessible::Text t) const override {
    // Removes every '&', the access key marks, from the caption.
    if (t == QAccessible::Name) return QString(action_->text()).remove('&');
    if (t == QAccessible::Description) {
      return action_->isChecked() ? QCoreApplication::translate("OnOffItem", "オン")
                                  : QCoreApplication::translate("OnOffItem", "オフ");
    }
    if (t == QAccessible::Accelerator) return action_->shortcut().toString(QKeySequence::NativeText);
    return {};
  }
  void setText(QAccessible::Text, const QString&) override {}
  QRect rect() const override {
    QMenu* menu = Menu();
    // The action's place inside its menu, moved into screen coordinates.
    const QRect place = menu->actionGeometry(action_);
    return QRect(menu->mapToGlobal(place.topLeft()), place.size());
  }
  // A check box's role would say it, but the menu then does not count the
  // item among its children, and a screen reader takes it for a dead one.
  QAccessible::Role role() const override { return QAccessible::MenuItem; }
  QAccessible::State state() const override {
    QAccessible::State state;
    QMenu* menu = Menu();
    state.invisible = !action_->isVisible() || !menu->isVisible();
    state.disabled = !action_->isEnabled();
    state.focusable = true;
    // Focused while the menu has this item as its active action.
    state.focused = menu->activeAction() == action_;
    state.checkable = true;
    state.checked = action_->isChecked();
    return state;
  }
  void* interface_cast(QAccessible::InterfaceType type) override {
    return type == QAccessible::ActionInterface ? static_cast<QAccessibleActionInterface*>(this) : nullptr;
  }

  QStringList actionNames() const override { return {toggleAction()}; }
  void doAction(const QString& name) override {
    // Only the toggle action triggers the item, and only while the item is enabled.
    if (name == toggleAction() && action_->isEnabled()) action_->trigger();
  }
  QStringList keyBindingsForAction(const QString&) const override { return {}; }

 private:
  QMenu* Menu() const {
    if (action_.isNull()) return nullptr;
    for (QObject* shown_in : action_->associatedObjects()) {
      if (auto* menu = qobject_cast<QMenu*>(shown_in)) return menu;
    }
    return nullptr;
  }

  QPointer<QAction> action_;
};

QAccessibleInterface* OnOffItemAccessibleFor(const QString&, QObject* object) {
  auto* action = qobject_cast<QAction*>(object);
  if (action == nullptr) return nullptr;
  const MenuItem* item = FindMenuItem(action->objectName().toStdString());
  return item != nullptr && IsOnOffItem(*item) ? new OnOffItemAccessible(action) : nullptr;
}

}  // namespace

void SpeakOnOffItemsWithTheirState() {
  // A static's initialiser runs once, so repeated calls install the factory only once.
  static const bool kInstalled = (QAccessible::installFactory(OnOffItemAccessibleFor), true);
  (void)kInstalled;
}

}  // namespace zuzever
