#include "desktop/object_list_panel.h"

#include <QCloseEvent>
#include <QFocusEvent>
#include <QKeyEvent>
#include <QListWidget>
#include <QMainWindow>
#include <QSignalBlocker>
#include <algorithm>

#include "desktop/event_gate.h"
#include "interaction/app.h"
#include "interaction/object_edit.h"
#include "interaction/object_list.h"
#include "platform/qt/qt_text.h"
#include "shell/menu_table.h"
#include "shell/view_commands.h"

namespace zuzever {

namespace {

// Its first width: a row of about this many characters, but no more than
// a part of the window, so that a small window (a screen of ratio 2) keeps
// its canvas and its menu bar.
constexpr int kFirstWidthCharacters = 28;
constexpr int kWindowPartsForTheList = 3;

// The focus goes to a menu, or to the menu bar, and comes back.
bool KeysComeBack(Qt::FocusReason reason) {
  return reason == Qt::PopupFocusReason || reason == Qt::MenuBarFocusReason;
}

}  // namespace

ObjectListPanel::ObjectListPanel(App& app, EventGate& gate, QWidget* parent)
    : QDockWidget(parent), app_(app), gate_(gate) {
  const QString caption = QtText(MenuCaption(*FindMenuItem(menus::mnuObjectList)));
  setObjectName("ObjectList");
  setWindowTitle(caption);
  setAccessibleName(caption);
  list_ = new QListWidget(this);
  list_->setObjectName("ObjectRows");
  list_->setAccessibleName(caption);
  list_->installEventFilter(this);
  setWidget(list_);
  connect(list_, &QListWidget::currentRowChanged, this, [this] {
    const ObjRef selected = Selected();
    gate_.Run([this, selected] { ShowListedObject(app_, selected); });
  });
  hide();
}

void ObjectListPanel::Follow() {
  const bool opened = app_.object_list_shown && isHidden();
  if (app_.object_list_shown == isHidden()) setVisible(app_.object_list_shown);
  if (!app_.object_list_shown) return;
  ShowRows();
  // Opened, it takes the keys: it was opened to be read.
  if (opened) list_->setFocus(Qt::OtherFocusReason);
  MarkListedObject(app_, Selected());
}

// Shown with the window, at the window's own size, when the list was open
// at the last run.
void ObjectListPanel::showEvent(QShowEvent* event) {
  QDockWidget::showEvent(event);
  if (!sized_) TakeFirstWidth();
}

void ObjectListPanel::TakeFirstWidth() {
  auto* window = qobject_cast<QMainWindow*>(parentWidget());
  if (window == nullptr || !window->isVisible()) return;
  sized_ = true;
  const int wanted = list_->fontMetrics().averageCharWidth() * kFirstWidthCharacters;
  window->resizeDocks({this}, {std::min(wanted, window->width() / kWindowPartsForTheList)}, Qt::Horizontal);
}

void ObjectListPanel::ShowRows() {
  std::vector<ObjRef> refs;
  std::vector<std::string> texts;
  for (ObjectListRow& row : ObjectListRows(app_.store, app_.settings.NumOfDigits)) {
    refs.push_back(row.ref);
    texts.push_back(std::move(row.text));
  }
  if (refs == refs_ && texts == texts_) return;
  const int current = CurrentRowAfter(texts);
  const QSignalBlocker quiet(list_);
  // Rows that only change their text keep their items, so a screen reader
  // is not sent back to the top of the list at every move of a drag.
  if (refs != refs_) {
    list_->clear();
    for (std::size_t i = 0; i < texts.size(); ++i) list_->addItem(QString());
  }
  for (std::size_t i = 0; i < texts.size(); ++i) {
    list_->item(static_cast<int>(i))->setText(QtText(texts[i]));
  }
  refs_ = std::move(refs);
  texts_ = std::move(texts);
  list_->setCurrentRow(current);
}

int ObjectListPanel::CurrentRowAfter(const std::vector<std::string>& texts) const {
  if (list_->hasFocus() && texts.size() > texts_.size()) {
    const auto added = std::find_if(texts.begin(), texts.end(), [this](const std::string& text) {
      return std::find(texts_.begin(), texts_.end(), text) == texts_.end();
    });
    if (added != texts.end()) return static_cast<int>(added - texts.begin());
  }
  const int current = list_->currentRow();
  if (current < 0 || texts.empty()) return -1;
  return std::min(current, static_cast<int>(texts.size()) - 1);
}

ObjRef ObjectListPanel::Selected() const {
  const int row = list_->currentRow();
  if (row < 0 || static_cast<std::size_t>(row) >= refs_.size()) return {};
  return refs_[static_cast<std::size_t>(row)];
}

ObjRef ObjectListPanel::Target() const { return isVisible() && had_keys_ ? Selected() : ObjRef{}; }

void ObjectListPanel::closeEvent(QCloseEvent* event) {
  event->accept();
  gate_.Run([this] { ShowObjectList(app_, false); });
}

bool ObjectListPanel::eventFilter(QObject* watched, QEvent* event) {
  if (watched != list_) return QDockWidget::eventFilter(watched, event);
  switch (event->type()) {
    case QEvent::FocusIn:
      had_keys_ = true;
      // The keys come with a row, so that the first Down goes to the second.
      if (list_->currentRow() < 0 && list_->count() > 0) list_->setCurrentRow(0);
      break;
    case QEvent::FocusOut:
      had_keys_ = KeysComeBack(static_cast<QFocusEvent*>(event)->reason());
      break;
    case QEvent::KeyPress: {
      const ObjRef selected = Selected();
      if (static_cast<QKeyEvent*>(event)->key() != Qt::Key_Delete || selected.index == 0) break;
      gate_.Run([this, selected] { EditObjectNow(app_, ObjectEdit::kDelete, selected); });
      return true;
    }
    default: break;
  }
  return QDockWidget::eventFilter(watched, event);
}

}  // namespace zuzever
