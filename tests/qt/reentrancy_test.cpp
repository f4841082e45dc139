#include <gtest/gtest.h>

#include <QMessageBox>
#include <QTimer>

#include "desktop/event_gate.h"
#include "desktop_fixture.h"
#include "shell/menu_choice.h"

namespace zuzever {
namespace {

constexpr int kTickMs = 10;
constexpr int kMostTicks = 2000;
constexpr Int16 kNoSuchColour = 99;  // drawing it shows a message box

QList<QMessageBox*> OpenMessageBoxes() {
  QList<QMessageBox*> open;
  for (QWidget* widget : QApplication::topLevelWidgets()) {
    auto* box = qobject_cast<QMessageBox*>(widget);
    if (box != nullptr && box->isVisible()) open << box;
  }
  return open;
}

// What arrives while a handler runs waits for it, in order of arrival, each
// followed by the after-event work.
TEST(EventGate, RunsWhatArrivesDuringAHandlerAfterIt) {
  std::string log;
  EventGate gate([&] { log += "|"; });
  gate.Run([&] {
    log += "a";
    gate.Run([&] {
      log += "b";
      gate.Run([&] { log += "d"; });
    });
    gate.Run([&] { log += "c"; });
    log += "A";
  });
  EXPECT_EQ(log, "aA|b|c|d|");
  EXPECT_FALSE(gate.Busy());
}

// After "終了" what was waiting is not handled any more.
TEST(EventGate, NothingWaitingRunsAfterExit) {
  ShownDesktop d;
  App& app = d.desktop.app();
  EventGate& gate = d.desktop.gate();
  bool late = false;
  gate.Run([&] {
    gate.Run([&] { ChooseMenuItem(app, "mnuExit"); });
    gate.Run([&] { late = true; });
  });
  EXPECT_FALSE(late);
  EXPECT_FALSE(d.desktop.window().isVisible());
}

// A redraw shows message boxes; while the first is open the window is
// resized. The resize waits for the redraw to end, so no second redraw runs
// inside the first (which would open a box over a box), and then it runs.
TEST(EventGate, ResizeDuringAMessageBoxOfARedrawWaitsForTheRedraw) {
  ShownDesktop d;
  App& app = d.desktop.app();
  d.desktop.Open(Example("triangle-centres.dat"));
  app.store.objects.Point(1).Color = kNoSuchColour;
  const QSize old_size = d.desktop.platform().Screen().Image().size();

  bool resized = false;
  int most_open = 0;
  int ticks = 0;
  QTimer timer;
  QObject::connect(&timer, &QTimer::timeout, [&] {
    const QList<QMessageBox*> open = OpenMessageBoxes();
    most_open = std::max(most_open, static_cast<int>(open.size()));
    if (++ticks > kMostTicks || open.isEmpty()) return;
    if (!resized) {
      resized = true;
      d.desktop.window().resize(d.desktop.window().size() + QSize(50, 30));
      return;
    }
    open.first()->accept();
  });
  timer.start(kTickMs);
  d.Menu("mnuZoomDefault").trigger();
  timer.stop();

  ASSERT_LE(ticks, kMostTicks) << "message boxes kept coming";
  EXPECT_TRUE(resized);
  EXPECT_EQ(most_open, 1);
  const QSize new_size = d.desktop.platform().Screen().Image().size();
  EXPECT_NE(new_size, old_size);
  EXPECT_EQ(new_size, d.Canvas().size());
}

}  // namespace
}  // namespace zuzever
