#include "desktop/report_window.h"

#include <QCoreApplication>
#include <QKeySequence>
#include <QPlainTextEdit>
#include <QScreen>
#include <QScrollBar>
#include <QShortcut>
#include <QVBoxLayout>

namespace zuzever {

namespace {

// The box sits this far below the top of the client area.
constexpr int kTopMargin = 16;
// Room for a report line and a screenful of them, in the box's font.
constexpr int kReportColumns = 70;
constexpr int kReportLines = 30;

}  // namespace

// A main window of its own, so that a screen reader meets a window by its
// title rather than an unnamed pane.
ReportWindow::ReportWindow(QWidget* parent) : QMainWindow(parent) {
  setObjectName("TextViewer");
  setWindowTitle(QCoreApplication::translate("ReportWindow", "作図データの分析"));
  auto* client = new QWidget(this);
  text_ = new QPlainTextEdit(client);
  text_->setObjectName("Text1");
  text_->setReadOnly(true);
  // A caret the arrow keys move, so that the report is read line by line.
  text_->setTextInteractionFlags(Qt::TextSelectableByKeyboard | Qt::TextSelectableByMouse);
  text_->setLineWrapMode(QPlainTextEdit::NoWrap);
  text_->setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOn);
  text_->setVerticalScrollBarPolicy(Qt::ScrollBarAlwaysOn);
  auto* layout = new QVBoxLayout(client);
  layout->setContentsMargins(0, kTopMargin, 0, 0);
  layout->addWidget(text_);
  setCentralWidget(client);
  for (const QKeySequence& keys : {QKeySequence(Qt::Key_Escape), QKeySequence(Qt::CTRL | Qt::Key_W)}) {
    connect(new QShortcut(keys, this), &QShortcut::activated, this, &QWidget::close);
  }

  const QFontMetrics metrics(text_->font());
  const int frame = 2 * text_->frameWidth() + 2 * static_cast<int>(text_->document()->documentMargin());
  const QSize wanted(metrics.horizontalAdvance(QString(kReportColumns, '0')) + frame +
                        text_->verticalScrollBar()->sizeHint().width(),
                    kTopMargin + metrics.lineSpacing() * kReportLines + frame +
                        text_->horizontalScrollBar()->sizeHint().height());
  resize(wanted.boundedTo(screen()->availableGeometry().size()));
}

void ReportWindow::SetText(const QString& text) {
  // The report's lines end in CR LF; the box wants one line break.
  QString lines = text;
  lines.replace("\r\n", "\n");
  text_->setPlainText(lines);
  // A new report is read from its first line.
  text_->moveCursor(QTextCursor::Start);
  text_->setFocus();
}

}  // namespace zuzever
