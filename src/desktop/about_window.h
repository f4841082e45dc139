#pragma once
// The About box LMfrmAbout: icon, title, version and a notice; "OK" (also
// Enter, Esc and the close button) and "システム情報" come back to the core.
#include <QDialog>

namespace zuzever {

struct App;
class EventGate;

class AboutWindow : public QDialog {
 public:
  AboutWindow(App& app, EventGate& gate, QWidget* parent = nullptr);
  void reject() override;
  void accept() override { reject(); }

 private:
  App& app_;
  EventGate& gate_;
};

}  // namespace zuzever
