#include "desktop/main_window.h"

#include <QAction>
#include <QDragEnterEvent>
#include <QDropEvent>
#include <QCloseEvent>
#include <QMenuBar>
#include <QMimeData>
#include <QScreen>
#include <QUrl>
#include <algorithm>
#include <optional>

#include "desktop/canvas_widget.h"
#include "desktop/event_gate.h"
#include "desktop/menu_bar_keys.h"
#include "desktop/object_list_panel.h"
#include "desktop/status_panels.h"
#include "interaction/app.h"
#include "interaction/events.h"
#include "interaction/menu_state.h"
#include "shell/menu_choice.h"
#include "shell/menu_table.h"
#include "shell/unsaved_changes.h"

namespace zuzever {

namespace {

// Room for a figure and its number list, on screens that have it.
constexpr QSize kFirstSize{960, 720};
constexpr double kMostOfScreen = 0.8;
// The window manager's frame, until the window has one to measure.
constexpr QSize kFrameAllowance{16, 48};

// The figure file among dropped files: a local file ending in .dat.
std::optional<std::string> DroppedFigure(const QMimeData& data) {
  for (const QUrl& url : data.urls()) {
    if (url.isLocalFile() && url.toLocalFile().endsWith(".dat", Qt::CaseInsensitive)) {
      return url.toLocalFile().toStdString();
    }
  }
  return std::nullopt;
}

}  // namespace

MainWindow::MainWindow(App& app, ScaledImageCanvas& screen, EventGate& gate)
    : app_(app), gate_(gate) {
  setObjectName("LMwin");
  canvas_ = new CanvasWidget(app, screen, gate, this);
  setCentralWidget(canvas_);
  panels_ = new StatusPanels(
      [this](int panel) { gate_.Run([this, panel] { PanelClick(app_, panel); }); }, this);
  setStatusBar(panels_);
  objects_ = new ObjectListPanel(app, gate, this);
  addDockWidget(Qt::RightDockWidgetArea, objects_);
  menus_ = std::make_unique<MenuActions>(*menuBar(),
                                         [this](std::string_view name) { Choose(name); });
  new MenuBarKeys(*this, *menuBar());
  setAcceptDrops(true);
}

MainWindow::~MainWindow() = default;

void MainWindow::Choose(std::string_view name) {
  const ObjRef target = objects_->Target();
  gate_.Run([this, name, target] {
    app_.edit_target = target;
    ChooseMenuItem(app_, name);
    app_.edit_target = {};
  });
}

void MainWindow::closeEvent(QCloseEvent* event) {
  if (!app_.exit_requested) gate_.Run([this] { ExitCommand(app_); });
  // Behind a running handler the exit waits, and closes the window itself.
  event->setAccepted(app_.exit_requested);
}

void MainWindow::ShowMenuStates(const MenuStates& states) {
  for (const MenuItem& item : MenuTable()) {
    QAction* action = MenuAction(item.name);
    action->setEnabled(states.Enabled(item.name));
    // Qt turns an on/off item over by itself on a click; the core's state
    // is put back here, after the core has had the click.
    action->setCheckable(IsOnOffItem(item) || states.Checked(item.name));
    action->setChecked(states.Checked(item.name));
  }
}

void MainWindow::TakeFirstPlace() {
  const QRect screen = this->screen()->availableGeometry();
  resize(kFirstSize.boundedTo((QSizeF(screen.size()) * kMostOfScreen).toSize()));
  move(screen.center() - QPoint(width() / 2, height() / 2));
}

void MainWindow::FitIntoScreen() {
  if (isMaximized() || isFullScreen()) return;
  const QRect area = screen()->availableGeometry();
  const QSize frame = (frameGeometry().size() - size()).expandedTo(kFrameAllowance);
  if (area.contains(QRect(pos(), size() + frame))) return;
  resize(size().boundedTo(area.size() - frame));
  const QSize outer = size() + frame;
  move(std::clamp(x(), area.left(), area.left() + area.width() - outer.width()),
       std::clamp(y(), area.top(), area.top() + area.height() - outer.height()));
}

void MainWindow::dragEnterEvent(QDragEnterEvent* event) {
  if (DroppedFigure(*event->mimeData())) event->acceptProposedAction();
}

void MainWindow::dropEvent(QDropEvent* event) {
  const std::optional<std::string> path = DroppedFigure(*event->mimeData());
  if (!path || !dropped_) return;
  event->acceptProposedAction();
  dropped_(*path);
}

}  // namespace zuzever
