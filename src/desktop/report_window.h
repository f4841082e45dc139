#pragma once
// The report window TextViewer: one editable text box with both scroll bars;
// each report replaces the last. It opens wide and tall enough to read a
// report without scrolling sideways.
#include <QWidget>

class QPlainTextEdit;

namespace zuzever {

class ReportWindow : public QWidget {
 public:
  explicit ReportWindow(QWidget* parent = nullptr);
  void SetText(const QString& text);
  QPlainTextEdit* TextBox() const { return text_; }

 private:
  QPlainTextEdit* text_;
};

}  // namespace zuzever
