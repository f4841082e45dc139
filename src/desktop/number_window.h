#pragma once
// The number dialog LMSelNum "数値の選択": its controls at their places,
// showing the core's dialog state; its buttons, Enter in Text1, a double
// click on a list line and the close button come back to the core.
#include <QCoreApplication>
#include <QDialog>

class QKeyEvent;
class QLabel;
class QLineEdit;
class QListWidget;
class QPushButton;

namespace zuzever {

struct App;
class EventGate;

class NumberWindow : public QDialog {
  Q_DECLARE_TR_FUNCTIONS(NumberDialog)

 public:
  NumberWindow(App& app, EventGate& gate, QWidget* parent = nullptr);

  // Shows what the core's dialog state holds.
  void Mirror();

  QListWidget* NumList() const { return num_list_; }
  QLineEdit* Text1() const { return text1_; }
  QLabel* Label3() const { return label3_; }

  // The close button and Esc cancel.
  void reject() override;

 protected:
  void keyPressEvent(QKeyEvent* event) override;

 private:
  QPushButton* Button(const char* name, const QString& caption, QRect place);
  void ShowConfirmation();
  // Runs an action of the core on the dialog, then shows the state it left.
  void Act(void (*action)(App&));

  App& app_;
  EventGate& gate_;
  QListWidget* num_list_;
  QLineEdit* text1_;
  QLabel* label3_;
  QPushButton* cmd_ok_;
  QPushButton* cmd_cancel_;
  QPushButton* new_num_ok_;
  QPushButton* new_num_cancel_;
  QLabel* label2_;
};

}  // namespace zuzever
