#include "desktop/confirm_window.h"

#include <QHBoxLayout>
#include <QLabel>
#include <QPushButton>
#include <QVBoxLayout>

#include "desktop/event_gate.h"

namespace zuzever {

namespace {

// The client area of a dialog of about 250 by 118 pixels outside, or more
// where the question needs it: a line broken inside a word is hard to read.
constexpr QSize kClientSize{244, 92};

}  // namespace

ConfirmWindow::ConfirmWindow(App& app, EventGate& gate, QWidget* parent)
    : QDialog(parent), app_(app), gate_(gate) {
  setObjectName("NewConstchk");
  setWindowTitle(tr("新規作図の確認"));
  resize(kClientSize);
  auto* label = new QLabel(tr("現在の図は失われますが,新しい図を作図しますか。"), this);
  label->setObjectName("label1");
  auto* buttons = new QHBoxLayout;
  buttons->addWidget(Button("CommandYes", tr("はい(&Y)"), ConfirmButton::kYes));
  buttons->addWidget(Button("CommandSave", tr("保存しておく(&S)"), ConfirmButton::kSave));
  QPushButton* cancel = Button("CommandCancel", tr("キャンセル(&C)"), ConfirmButton::kCancel);
  cancel->setDefault(true);
  buttons->addWidget(cancel);
  auto* layout = new QVBoxLayout(this);
  layout->addWidget(label);
  layout->addLayout(buttons);
  resize(sizeHint().expandedTo(kClientSize));
}

QPushButton* ConfirmWindow::Button(const char* name, const QString& caption,
                                   ConfirmButton button) {
  auto* push = new QPushButton(caption, this);
  push->setObjectName(name);
  push->setAutoDefault(false);
  connect(push, &QPushButton::clicked, this, [this, button] { Press(button); });
  return push;
}

void ConfirmWindow::Press(ConfirmButton button) {
  gate_.Run([this, button] { PressConfirm(app_, button); });
}

void ConfirmWindow::reject() { Press(ConfirmButton::kCancel); }

}  // namespace zuzever
