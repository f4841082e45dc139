#pragma once
// The desktop program on one Qt application: the platform, the core's
// application object, the main window and the non-modal windows, wired
// together. Every event reaches the core through one event gate; after
// each, the canvas is shown again, the recovery copy kept, the title's
// unsaved mark set, and a chosen exit closes the program.
#include <QSettings>
#include <memory>
#include <set>
#include <string>

#include "desktop/about_window.h"
#include "desktop/confirm_window.h"
#include "desktop/event_gate.h"
#include "desktop/main_window.h"
#include "desktop/number_window.h"
#include "desktop/recent_files_menu.h"
#include "desktop/report_window.h"
#include "interaction/app.h"
#include "platform/qt/qt_platform.h"

namespace zuzever {

class Desktop : private PlatformWindows {
 public:
  // Runs the start-up; the window is not shown yet. Recovery copies go to
  // `recovery_folder`; empty keeps none. The settings keep the window's
  // place, the recent files and the options between runs; without them
  // nothing is kept.
  explicit Desktop(const std::string& recovery_folder = "", QSettings* settings = nullptr);
  ~Desktop() override;

  // Shows the main window where it was last, or at its first size in the
  // middle of the screen.
  void Show();
  // Offers back the figures of programs that did not end cleanly.
  void OfferRecovery();
  // Loads a figure file named on the command line.
  void Open(const std::string& path);

  App& app() { return app_; }
  QtPlatform& platform() { return platform_; }
  MainWindow& window() { return window_; }
  // The non-modal windows are made when first needed: each costs the
  // start-up its share of the fonts and the layout.
  NumberWindow& numberWindow();
  ReportWindow& reportWindow();
  AboutWindow& aboutWindow();
  ConfirmWindow& confirmWindow();
  RecentFilesMenu& recentFiles() { return recent_; }
  EventGate& gate() { return gate_; }

 private:
  void AfterEvent();
  void HideClosedWindows();
  // The window, made first if `make` and not made yet; else null if not
  // made.
  QWidget* Window(NonModalWindow window, bool make);

  QWidget* DialogParent() override { return &window_; }
  void SetCaption(const QString& caption) override;
  void SetPanel(int panel, const QString& text) override;
  void SetPanelRaised(int panel, bool raised) override;
  void ShowWindow(NonModalWindow window) override;
  void HideWindow(NonModalWindow window) override;
  void SetReportText(const QString& text) override;
  void FileUsed(const QString& path) override;

  QtPlatform platform_;
  App app_;
  EventGate gate_;
  MainWindow window_;
  std::unique_ptr<NumberWindow> number_;
  std::unique_ptr<ReportWindow> report_;
  std::unique_ptr<AboutWindow> about_;
  std::unique_ptr<ConfirmWindow> confirm_;
  // Closed by the core in the running event, hidden once it has ended.
  std::set<NonModalWindow> closed_;
  QSettings* settings_;
  RecentFilesMenu recent_;
};

}  // namespace zuzever
