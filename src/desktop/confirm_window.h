#pragma once
// The new-figure confirmation NewConstchk "新規作図の確認"; its buttons and
// its close button come back to the core.
#include <QCoreApplication>
#include <QDialog>

#include "shell/new_figure.h"

class QPushButton;

namespace zuzever {

struct App;
class EventGate;

class ConfirmWindow : public QDialog {
  Q_DECLARE_TR_FUNCTIONS(Confirmation)

 public:
  ConfirmWindow(App& app, EventGate& gate, QWidget* parent = nullptr);
  // The close button and Esc are "キャンセル".
  void reject() override;

 private:
  QPushButton* Button(const char* name, const QString& caption, ConfirmButton button);
  void Press(ConfirmButton button);

  App& app_;
  EventGate& gate_;
};

}  // namespace zuzever
