#include "desktop/report_window.h"

#include <QCoreApplication>
#include <QPlainTextEdit>

namespace zuzever {

namespace {

// The box sits this far below the top of the client area and keeps its size.
constexpr int kTopMargin = 16;
constexpr QSize kBoxSize{249, 289};

}  // namespace

ReportWindow::ReportWindow(QWidget* parent) : QWidget(parent, Qt::Window) {
  setObjectName("TextViewer");
  setWindowTitle(QCoreApplication::translate("ReportWindow", "TextViewer"));
  text_ = new QPlainTextEdit(this);
  text_->setObjectName("Text1");
  text_->setGeometry(QRect(QPoint(0, kTopMargin), kBoxSize));
  text_->setLineWrapMode(QPlainTextEdit::NoWrap);
  text_->setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOn);
  text_->setVerticalScrollBarPolicy(Qt::ScrollBarAlwaysOn);
  resize(kBoxSize.width(), kBoxSize.height() + kTopMargin);
}

void ReportWindow::SetText(const QString& text) {
  // The report's lines end in CR LF; the box wants one line break.
  QString lines = text;
  lines.replace("\r\n", "\n");
  text_->setPlainText(lines);
}

}  // namespace zuzever
