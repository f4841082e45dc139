#include "desktop/report_window.h"

#include <QCoreApplication>
#include <QPlainTextEdit>
#include <QScreen>
#include <QScrollBar>
#include <QVBoxLayout>

namespace zuzever {

namespace {

// The box sits this far below the top of the client area.
constexpr int kTopMargin = 16;
// Room for a report line and a screenful of them, in the box's font.
constexpr int kReportColumns = 70;
constexpr int kReportLines = 30;

}  // namespace

ReportWindow::ReportWindow(QWidget* parent) : QWidget(parent, Qt::Window) {
  setObjectName("TextViewer");
  setWindowTitle(QCoreApplication::translate("ReportWindow", "TextViewer"));
  text_ = new QPlainTextEdit(this);
  text_->setObjectName("Text1");
  text_->setLineWrapMode(QPlainTextEdit::NoWrap);
  text_->setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOn);
  text_->setVerticalScrollBarPolicy(Qt::ScrollBarAlwaysOn);
  auto* layout = new QVBoxLayout(this);
  layout->setContentsMargins(0, kTopMargin, 0, 0);
  layout->addWidget(text_);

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
}

}  // namespace zuzever
