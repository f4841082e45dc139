#include "desktop/main_window.h"

#include <QAction>
#include <QCloseEvent>
#include <QMenuBar>
#include <QScreen>

#include "desktop/canvas_widget.h"
#include "desktop/event_gate.h"
#include "desktop/status_panels.h"
#include "interaction/app.h"
#include "interaction/events.h"
#include "interaction/menu_state.h"
#include "shell/menu_choice.h"
#include "shell/menu_table.h"
#include "shell/unsaved_changes.h"

namespace zuzever {

namespace {

// Inside a usual frame, so that the outside is about 452 by 395 pixels.
constexpr QSize kClientSize{444, 364};

}  // namespace

MainWindow::MainWindow(App& app, ImageCanvas& image, EventGate& gate)
    : app_(app), gate_(gate) {
  setObjectName("LMwin");
  canvas_ = new CanvasWidget(app, image, gate, this);
  setCentralWidget(canvas_);
  panels_ = new StatusPanels(
      [this](int panel) { gate_.Run([this, panel] { PanelClick(app_, panel); }); }, this);
  setStatusBar(panels_);
  menus_ = std::make_unique<MenuActions>(*menuBar(),
                                         [this](std::string_view name) { Choose(name); });
  resize(kClientSize);
}

MainWindow::~MainWindow() = default;

void MainWindow::Choose(std::string_view name) {
  gate_.Run([this, name] { ChooseMenuItem(app_, name); });
}

void MainWindow::closeEvent(QCloseEvent* event) {
  if (!app_.ExitRequested) gate_.Run([this] { ExitCommand(app_); });
  // Behind a running handler the exit waits, and closes the window itself.
  event->setAccepted(app_.ExitRequested);
}

void MainWindow::ShowMenuStates(const MenuStates& states) {
  for (const MenuItem& item : MenuTable()) {
    QAction* action = MenuAction(item.name);
    action->setEnabled(states.Enabled(item.name));
    // Only a checked item is checkable, so a click cannot mark an unmarked one.
    const bool checked = states.Checked(item.name);
    action->setCheckable(checked);
    action->setChecked(checked);
  }
}

void MainWindow::Centre() {
  const QRect screen = this->screen()->availableGeometry();
  move(screen.center() - QPoint(width() / 2, height() / 2));
}

}  // namespace zuzever
