#pragma once
// The About box LMfrmAbout: icon, title, version and a notice; "OK" (also
// Enter, Esc and the close button) and "システム情報" come back to the core.
#include <QCoreApplication>
#include <QDialog>

namespace zuzever {

struct App;
class EventGate;

class AboutWindow : public QDialog {
  Q_DECLARE_TR_FUNCTIONS(AboutBox)

 public:
  AboutWindow(App& app, EventGate& gate, QWidget* parent = nullptr);
  void reject() override;
  void accept() override { reject(); }

 private:
  App& app_;
  EventGate& gate_;
};

}  // namespace zuzever
