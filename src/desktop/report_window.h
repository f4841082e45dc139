#pragma once
// The report window TextViewer "作図データの分析": one read-only text box
// with both scroll bars, which the keys can read through line by line;
// each report replaces the last. It opens wide and tall enough to read a
// report without scrolling sideways; Escape and Ctrl+W close it.
#include <QMainWindow>

class QPlainTextEdit;

namespace zuzever {

class ReportWindow : public QMainWindow {
 public:
  explicit ReportWindow(QWidget* parent = nullptr);
  void SetText(const QString& text);
  QPlainTextEdit* TextBox() const { return text_; }

 private:
  QPlainTextEdit* text_;
};

}  // namespace zuzever
