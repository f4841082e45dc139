/*
 * Places the number dialog's controls at fixed spots and keeps them a picture of the core's dialog
 * state. Every button, Enter, a double click on a list line and closing the dialog go through Act.
 * Act runs a core action through the EventGate, then calls Mirror to copy the resulting state back
 * into the controls. Typing in Text1 and moving the list's current row tell the core directly,
 * without a Mirror. Mirror shows one part, the list or the new-number field, and hides and
 * disables the other.
 */
#include "desktop/number_window.h"

#include <QFrame>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QPushButton>

#include "desktop/event_gate.h"
#include "interaction/app.h"
#include "interaction/number_dialog.h"
#include "platform/qt/qt_text.h"

namespace zuzever {

namespace {

// The client area of a dialog of about 250 by 270 pixels outside, with
// room for the confirmation at its foot.
constexpr QSize kClientSize{250, 262};
constexpr int kPartFontPoints = 10;

// Hiding a control also disables it, so the hidden part's controls cannot take the focus.
void ShowControl(QWidget& control, bool shown) {
  control.setVisible(shown);
  control.setEnabled(shown);
}

}  // namespace

NumberWindow::NumberWindow(App& app, EventGate& gate, QWidget* parent)
    : QDialog(parent), app_(app), gate_(gate) {
  setObjectName("LMSelNum");
  setWindowTitle(tr("数値の選択"));
  // Fixed at 250 by 262, so the absolute geometries given below stay in place; the dialog cannot
  // be resized.
  setFixedSize(kClientSize);

  QFont part_font = font();
  part_font.setBold(true);
  part_font.setPointSize(kPartFontPoints);
  QPushButton* command1 = Button("Command1", tr("既存の変数から選択する"), {16, 8, 177, 25});
  command1->setFont(part_font);
  num_list_ = new QListWidget(this);
  num_list_->setObjectName("NumList");
  num_list_->setGeometry(16, 40, 137, 99);
  cmd_ok_ = Button("Cmd_OK", tr("OK"), {160, 48, 81, 33});
  cmd_ok_->setDefault(true);
  cmd_cancel_ = Button("Cmd_Cancel", tr("キャンセル"), {160, 104, 81, 33});
  auto* line1 = new QFrame(this);
  line1->setObjectName("Line1");
  line1->setFrameShape(QFrame::HLine);
  line1->setGeometry(16, 151, 224, 2);
  QPushButton* new_num = Button("NewNum", tr("新しい変数を追加する"), {16, 160, 177, 25});
  new_num->setFont(part_font);
  text1_ = new QLineEdit(this);
  text1_->setObjectName("Text1");
  text1_->setGeometry(40, 192, 105, 25);
  new_num_ok_ = Button("NewNumOK", tr("OK"), {160, 192, 81, 25});
  new_num_cancel_ = Button("NewNumCancel", tr("キャンセル"), {160, 224, 81, 25});
  label2_ = new QLabel(tr("確認 :"), this);
  label2_->setObjectName("Label2");
  label2_->setGeometry(0, 232, 33, 25);
  label3_ = new QLabel(this);
  label3_->setObjectName("Label3");
  label3_->setGeometry(40, 232, 105, 25);
  label2_->setBuddy(label3_);

  connect(command1, &QPushButton::clicked, this, [this] { Act(ShowListPart); });
  connect(new_num, &QPushButton::clicked, this, [this] { Act(ShowNewNumberPart); });
  connect(cmd_ok_, &QPushButton::clicked, this, [this] { Act(PressNumberOK); });
  connect(cmd_cancel_, &QPushButton::clicked, this, [this] { Act(PressNumberCancel); });
  connect(new_num_ok_, &QPushButton::clicked, this, [this] { Act(PressNewNumberOK); });
  connect(new_num_cancel_, &QPushButton::clicked, this, [this] { Act(PressNumberCancel); });
  // textEdited comes only from the user's typing, not from Mirror's setText, so the field and the
  // core do not echo each other; only the confirmation is redrawn, and the caret stays where it
  // is.
  connect(text1_, &QLineEdit::textEdited, this, [this](const QString& text) {
    SetText1(app_, text.toStdString());
    ShowConfirmation();
  });
  connect(num_list_, &QListWidget::currentRowChanged, this,
          [this](int row) { SelectListLine(app_, row + 1); });
  connect(num_list_, &QListWidget::itemDoubleClicked, this, [this](QListWidgetItem* item) {
    SelectListLine(app_, num_list_->row(item) + 1);
    Act(PressNumberOK);
  });
}

QPushButton* NumberWindow::Button(const char* name, const QString& caption, QRect place) {
  auto* button = new QPushButton(caption, this);
  button->setObjectName(name);
  button->setGeometry(place);
  // No button becomes the default by taking the focus, so Cmd_OK stays the only default.
  button->setAutoDefault(false);
  return button;
}

void NumberWindow::Act(void (*action)(App&)) {
  gate_.Run([this, action] {
    action(app_);
    // An OK or a cancel may have closed the dialog in the core; the controls are then not
    // refreshed.
    if (WindowShown(app_, NonModalWindow::LMSelNum)) Mirror();
  });
}

// Esc and the close button do not close the dialog here; the core's cancel decides, and Act
// mirrors what it leaves.
void NumberWindow::reject() { Act(PressNumberCancel); }

// Enter answers once, for the part it was typed in. Left to Qt, a Return in
// Text1 would go on to the dialog, whose default OK the switch back to the
// list part has just shown, and take a listed number for the next input.
void NumberWindow::keyPressEvent(QKeyEvent* event) {
  if (event->key() != Qt::Key_Return && event->key() != Qt::Key_Enter) {
    QDialog::keyPressEvent(event);
    return;
  }
  event->accept();
  // A button with the focus answers for itself, as a click would.
  if (auto* focused = qobject_cast<QPushButton*>(focusWidget())) {
    focused->click();
    return;
  }
  Act(NumberDialog(app_).part == NumberDialogPart::kList ? PressNumberOK : PressNewNumberOK);
}

// The field's description follows 確認, so the value a typed text gives is
// heard as it is typed.
void NumberWindow::ShowConfirmation() {
  const QString value = QtText(NumberDialog(app_).Label3);
  label3_->setText(value);
  text1_->setAccessibleDescription(label2_->text() + " " + value);
}

void NumberWindow::Mirror() {
  const NumberDialogState& state = NumberDialog(app_);
  // Signals are held back while refilling, so clear and setCurrentRow do not send row changes back
  // to the core as selections.
  const QSignalBlocker quiet(num_list_);
  num_list_->clear();
  for (const std::string& line : state.lines) num_list_->addItem(QtText(line));
  // selected counts from 1; a 0 leaves no current row.
  num_list_->setCurrentRow(state.selected - 1);
  text1_->setText(QtText(state.Text1));
  ShowConfirmation();
  // A screen reader names the list and the field by the input wanted.
  const QString wanted = QtText(state.wanted);
  const QString choose = tr("既存の変数から選択する");
  const QString add = tr("新しい変数を追加する");
  num_list_->setAccessibleName(wanted.isEmpty() ? choose : wanted);
  num_list_->setAccessibleDescription(choose);
  text1_->setAccessibleName(wanted.isEmpty() ? add : wanted);
  const bool list = state.part == NumberDialogPart::kList;
  ShowControl(*num_list_, list);
  ShowControl(*cmd_ok_, list);
  ShowControl(*cmd_cancel_, list);
  ShowControl(*text1_, !list);
  ShowControl(*new_num_ok_, !list);
  ShowControl(*new_num_cancel_, !list);
  label2_->setVisible(!list);
  label3_->setVisible(!list);
  (list ? static_cast<QWidget*>(num_list_) : text1_)->setFocus();
}

}  // namespace zuzever
