/*
 * Builds the fixed-size About dialog. The icon on the left spans the title and version rows, the
 * notice sits below them, and a separator and a right-aligned button row come last. Every user
 * action goes through the event gate to the core. OK, Enter, Esc and the title bar's close button
 * all end in reject(), which runs PressAboutOK. The system-information button runs StartSysInfo.
 * The overriding reject() does not call QDialog's own, so it does not close the dialog itself.
 */
#include "desktop/about_window.h"

#include <QFrame>
#include <QGridLayout>
#include <QHBoxLayout>
#include <QLabel>
#include <QPushButton>

#include "desktop/event_gate.h"
#include "desktop/program_icon.h"
#include "platform/program_info.h"
#include "platform/qt/qt_text.h"
#include "shell/about_box.h"

namespace zuzever {

namespace {

constexpr int kIconSide = 32;
// The client area of a dialog of about 382 by 238 pixels outside.
constexpr QSize kClientSize{376, 212};
constexpr int kTitlePoints = 14;

// Word-wrapped label with an object name, so it can be found by that name.
QLabel* Label(QWidget* parent, const char* name, const QString& text) {
  auto* label = new QLabel(text, parent);
  label->setObjectName(name);
  label->setWordWrap(true);
  return label;
}

}  // namespace

AboutWindow::AboutWindow(App& app, EventGate& gate, QWidget* parent)
    : QDialog(parent, Qt::Dialog | Qt::WindowTitleHint | Qt::WindowCloseButtonHint),
      app_(app),
      gate_(gate) {
  setObjectName("LMfrmAbout");
  setWindowTitle(tr("%1 のバージョン情報").arg(kProgramTitle));
  // A fixed size, so the user cannot resize the dialog.
  setFixedSize(kClientSize);

  auto* icon = new QLabel(this);
  icon->setObjectName("picIcon");
  icon->setPixmap(ProgramIconPixmap(kIconSide));
  icon->setFixedSize(kIconSide, kIconSide);
  QLabel* title = Label(this, "lblTitle", kProgramTitle);
  // Copies the label's current font and changes only its size and weight, keeping its family and
  // other properties.
  QFont title_font = title->font();
  title_font.setPointSize(kTitlePoints);
  title_font.setBold(true);
  title->setFont(title_font);
  QLabel* version = Label(this, "lblVersion", tr("バージョン %1").arg(kProgramVersion));
  QLabel* notice =
      Label(this, "lblDescription", QtText(TranslateMarked("AboutBox", kProgramNotice)));
  auto* separator = new QFrame(this);
  separator->setFrameStyle(QFrame::HLine | QFrame::Sunken);
  auto* ok = new QPushButton(tr("OK"), this);
  ok->setObjectName("cmdOK");
  ok->setDefault(true);
  auto* sysinfo = new QPushButton(tr("システム情報"), this);
  sysinfo->setObjectName("Command1");
  // Not auto-default, so Enter still goes to OK even when this button has focus.
  sysinfo->setAutoDefault(false);

  auto* grid = new QGridLayout(this);
  // Spans rows 0 and 1, beside both the title and the version.
  grid->addWidget(icon, 0, 0, 2, 1, Qt::AlignTop);
  grid->addWidget(title, 0, 1);
  grid->addWidget(version, 1, 1);
  grid->addWidget(notice, 2, 1);
  grid->addWidget(separator, 3, 0, 1, 2);
  auto* buttons = new QHBoxLayout;
  buttons->addStretch();
  buttons->addWidget(ok);
  buttons->addWidget(sysinfo);
  grid->addLayout(buttons, 4, 0, 1, 2);

  // Sent through reject() so that a click on OK takes the same path as Esc and the close button.
  connect(ok, &QPushButton::clicked, this, [this] { reject(); });
  connect(sysinfo, &QPushButton::clicked, this,
          [this] { gate_.Run([this] { StartSysInfo(app_); }); });
}

void AboutWindow::reject() {
  gate_.Run([this] { PressAboutOK(app_); });
}

}  // namespace zuzever
