/*
 * Checks the main window against the core. At start-up it compares the caption and status panels,
 * and each menu-table item's caption, enabled state and check mark with the core's menus; the
 * bar's titles must follow the table's top-level items. Other tests trigger a menu item or click a
 * panel, then read back the core's state and the marks. The last test checks that Exit hides the
 * window.
 */
#include <gtest/gtest.h>

#include <QMenuBar>
#include <QTest>

#include "desktop_fixture.h"
#include "shell/menu_table.h"

namespace zuzever {
namespace {

TEST(MainWindow, StartsWithCaptionPanelsAndTheWholeMenuTree) {
  ShownDesktop d;
  // Qt shows the unsaved-changes mark at the placeholder.
  EXPECT_EQ(d.desktop.window().windowTitle(), "Zuzever - untitled[*]");
  EXPECT_EQ(d.Panel(1), "標準");
  EXPECT_EQ(d.Panel(2), "untitled");
  EXPECT_EQ(d.Panel(3), "×軌");
  EXPECT_EQ(d.Panel(4), "");

  QStringList bar;
  for (QAction* menu : d.desktop.window().menuBar()->actions()) bar << menu->text();
  QStringList top;
  // Top-level items, those with an empty parent, are collected in table order and must match the
  // bar exactly.
  for (const MenuItem& item : MenuTable()) {
    SCOPED_TRACE(std::string(item.name));
    const QAction& action = d.Menu(item.name);
    // The caption is converted by data and size, so it needs no terminating null.
    EXPECT_EQ(action.text(), QString::fromUtf8(item.caption.data(), item.caption.size()));
    EXPECT_EQ(action.isEnabled(), d.desktop.app().menus.Enabled(item.name));
    EXPECT_EQ(action.isChecked(), d.desktop.app().menus.Checked(item.name));
    if (item.parent.empty()) top << action.text();
  }
  EXPECT_EQ(bar, top);
  EXPECT_FALSE(d.Menu("mnuDeformPts").isEnabled());
  EXPECT_TRUE(d.Menu("mnuLocusOff").isChecked());
  EXPECT_TRUE(d.Menu("mnuOchrDisp").isChecked());
}

// The core decides the check marks: "座標軸の表示" shows its mark only at the
// next status refresh, which "On" brings.
TEST(MainWindow, MenuChoicesReachTheCoreAndItsCheckMarks) {
  ShownDesktop d;
  d.Menu("mnuOAxis").trigger();
  EXPECT_EQ(d.desktop.app().view.AxisSW, kTrue);
  // The core has the axes on, but the mark stays off until a status refresh.
  EXPECT_FALSE(d.Menu("mnuOAxis").isChecked());

  d.Menu("mnuLocusOn").trigger();
  EXPECT_EQ(d.Panel(3), "軌");
  EXPECT_TRUE(d.Menu("mnuLocusOn").isChecked());
  EXPECT_FALSE(d.Menu("mnuLocusOff").isChecked());
  // Turning the locus on refreshes the status, which now shows the axis mark.
  EXPECT_TRUE(d.Menu("mnuOAxis").isChecked());
  // Qt turns the mark of a checked item over by itself; it comes back.
  d.Menu("mnuLocusOn").trigger();
  EXPECT_TRUE(d.Menu("mnuLocusOn").isChecked());

  d.Menu("mnuOchrDisp").trigger();
  EXPECT_FALSE(d.Menu("mnuOchrDisp").isChecked());
  d.Menu("mnuOchrDisp").trigger();
  EXPECT_TRUE(d.Menu("mnuOchrDisp").isChecked());
}

TEST(MainWindow, PanelClicksReportTheirNumber) {
  ShownDesktop d;
  QLabel* panel3 = d.desktop.window().Panels().Panel(3);
  // The panel's geometry is relative to the panels widget, so its centre is a valid click point
  // there.
  QTest::mouseClick(&d.desktop.window().Panels(), Qt::LeftButton, {}, panel3->geometry().center());
  EXPECT_EQ(d.Panel(3), "軌");
  EXPECT_EQ(d.desktop.app().locus.LocusSW, kTrue);
}

TEST(MainWindow, ExitClosesTheWindow) {
  ShownDesktop d;
  ASSERT_TRUE(d.desktop.window().isVisible());
  d.Menu("mnuExit").trigger();
  EXPECT_FALSE(d.desktop.window().isVisible());
}

}  // namespace
}  // namespace zuzever
