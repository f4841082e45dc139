/*
 * Builds the desktop program by constructing the platform, the core's App, the event gate, the
 * main window and the recent-files menu, and sends every user request through gate_.Run so that
 * AfterEvent brings the window up to date after each handler. The core calls back through the
 * PlatformWindows overrides to set the caption, the panels, the report text and the non-modal
 * windows, which are each made on first request and then kept. Windows the core hides are
 * collected in closed_ and hidden only once no handler runs. Settings, when given, are read at
 * start-up and in Show, and written in the destructor.
 */
#include "desktop/desktop.h"

#include <QApplication>
#include <utility>

#include "desktop/canvas_widget.h"
#include "desktop/kept_options.h"
#include "desktop/object_list_panel.h"
#include "desktop/status_panels.h"
#include "shell/file_commands.h"
#include "shell/recent_files.h"
#include "shell/recovery.h"
#include "shell/settle_changes.h"
#include "shell/start_up.h"

namespace zuzever {

namespace {

const QString kGeometryKey = QStringLiteral("window/geometry");

}  // namespace

// The initializers follow declaration order: app_ takes platform_, window_ takes app_ and gate_,
// and recent_ comes last so window_'s File menu and export action already exist when it is built.
Desktop::Desktop(const std::string& recovery_folder, QSettings* settings)
    : app_(platform_),
      gate_([this] { AfterEvent(); }),
      window_(app_, platform_.Screen(), gate_),
      settings_(settings),
      recent_(*window_.MenuAction("mnuFile")->menu(), window_.MenuAction("mnuExport"), settings,
              [this](const std::string& path) {
                // A chosen recent file is opened through the gate like any other event, and
                // recent_.Changed() runs after OpenRecentFile so the menu shows the list as the
                // open left it.
                gate_.Run([this, path] {
                  OpenRecentFile(app_, recent_.Files(), path);
                  recent_.Changed();
                });
              }) {
  // Passes this object, as its PlatformWindows base, to the platform.
  platform_.Attach(this);
  if (!recovery_folder.empty()) UseRecoveryFolder(app_, recovery_folder);
  window_.OnDroppedFile([this](const std::string& path) {
    gate_.Run([this, path] { OpenFigureFile(app_, path); });
  });
  // Start-up runs through the gate so AfterEvent shows its result; options are restored after
  // StartUp, so stored values replace those of start-up.
  gate_.Run([this] {
    StartUp(app_);
    if (settings_ != nullptr) RestoreOptions(app_, *settings_);
  });
}

// Without settings nothing is written; otherwise the window's geometry and the current options are
// stored for the next run.
Desktop::~Desktop() {
  if (settings_ == nullptr) return;
  settings_->setValue(kGeometryKey, window_.saveGeometry());
  KeepOptions(app_, *settings_);
}

void Desktop::Show() {
  // A geometry that restores is pulled back inside the screen; no settings, no stored value or a
  // failed restore give the first size in the middle.
  if (settings_ != nullptr && window_.restoreGeometry(settings_->value(kGeometryKey).toByteArray())) {
    window_.FitIntoScreen();
  } else {
    window_.TakeFirstPlace();
  }
  window_.show();
  // The canvas takes the keys at once, so key presses reach it without a click.
  window_.Canvas().setFocus();
}

void Desktop::OfferRecovery() {
  gate_.Run([this] { OfferLeftCopies(app_); });
}

void Desktop::Open(const std::string& path) {
  gate_.Run([this, path] { OpenFigureFile(app_, path); });
}

void Desktop::FileUsed(const QString& path) {
  RememberFile(recent_.Files(), path.toStdString());
  recent_.Changed();
}

void Desktop::AfterEvent() {
  SettleChanges(app_);
  HideClosedWindows();
  window_.ShowMenuStates(app_.menus);
  window_.ObjectList().Follow();
  window_.Canvas().Describe(DescribeCanvas(app_));
  window_.Canvas().update();
  window_.setWindowModified(app_.modified);
  // Handlers still waiting are dropped so none runs after the exit; closeEvent then accepts
  // because exit_requested is already set.
  if (app_.exit_requested) {
    gate_.DropWaiting();
    window_.close();
    QCoreApplication::quit();
  }
}

NumberWindow& Desktop::numberWindow() {
  if (!number_) number_ = std::make_unique<NumberWindow>(app_, gate_, &window_);
  return *number_;
}

ReportWindow& Desktop::reportWindow() {
  if (!report_) report_ = std::make_unique<ReportWindow>(&window_);
  return *report_;
}

AboutWindow& Desktop::aboutWindow() {
  if (!about_) about_ = std::make_unique<AboutWindow>(app_, gate_, &window_);
  return *about_;
}

ConfirmWindow& Desktop::confirmWindow() {
  if (!confirm_) confirm_ = std::make_unique<ConfirmWindow>(app_, gate_, &window_);
  return *confirm_;
}

// With make false this only reports whether the window exists yet, so hiding never builds a window
// just to hide it.
QWidget* Desktop::Window(NonModalWindow window, bool make) {
  switch (window) {
    case NonModalWindow::LMSelNum:
      return make ? &numberWindow() : number_.get();
    case NonModalWindow::NewConstchk:
      return make ? &confirmWindow() : confirm_.get();
    case NonModalWindow::LMfrmAbout:
      return make ? &aboutWindow() : about_.get();
    case NonModalWindow::TextViewer:
      return make ? &reportWindow() : report_.get();
  }
  return nullptr;
}

// Qt marks unsaved changes at the placeholder.
void Desktop::SetCaption(const QString& caption) { window_.setWindowTitle(caption + "[*]"); }

void Desktop::SetPanel(int panel, const QString& text) { window_.Panels().SetText(panel, text); }

void Desktop::SetPanelRaised(int panel, bool raised) {
  window_.Panels().SetRaised(panel, raised);
}

void Desktop::ShowWindow(NonModalWindow window) {
  // Taking the window out of closed_ first means a hide asked earlier in the same event does not
  // hide it once the event ends.
  closed_.erase(window);
  QWidget* shown = Window(window, true);
  shown->show();
  // Its part and the keys' place: a control takes the focus once shown.
  if (window == NonModalWindow::LMSelNum) numberWindow().Mirror();
  shown->raise();
  shown->activateWindow();
}

// A window closed and opened again in one event, as the number dialog is
// between two inputs, stays: hidden for a moment, it would send the keys to
// the main window and back, and a screen reader would read both.
void Desktop::HideWindow(NonModalWindow window) {
  closed_.insert(window);
  // Outside a handler the window is hidden at once; inside one, AfterEvent hides it after the
  // handler returns.
  if (!gate_.Busy()) HideClosedWindows();
}

void Desktop::HideClosedWindows() {
  // std::exchange empties closed_ before the loop, so the set is clear afterwards.
  for (const NonModalWindow window : std::exchange(closed_, {})) {
    QWidget* made = Window(window, false);
    if (made == nullptr) continue;
    // Checked before hide, since a hidden window is no longer the active one.
    const bool had_keys = made->isActiveWindow();
    made->hide();
    // Not every window manager hands the keyboard back from a hidden window.
    if (had_keys) {
      window_.activateWindow();
      window_.Canvas().setFocus();
    }
  }
}

void Desktop::SetReportText(const QString& text) { reportWindow().SetText(text); }

}  // namespace zuzever
