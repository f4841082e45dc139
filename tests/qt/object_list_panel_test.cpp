// The object list beside the canvas: shown by its menu item and kept
// between runs, following constructions and undo, marking the selected
// object on the canvas, and editing the selected row.
#include <gtest/gtest.h>

#include <QListWidget>
#include <QSettings>
#include <QTemporaryDir>
#include <QTest>

#include "desktop/object_list_panel.h"
#include "desktop_fixture.h"
#include "interaction/mode_stack.h"
#include "interaction/object_list.h"

namespace zuzever {
namespace {

struct ListedDesktop : ShownDesktop {
  ListedDesktop() {
    desktop.Open(Example("triangle-centres.dat"));
    Menu("mnuObjectList").trigger();
    QApplication::processEvents();
  }
  ObjectListPanel& Panel() { return desktop.window().ObjectList(); }
  QListWidget& List() { return *Panel().List(); }
  QStringList Rows() {
    QStringList rows;
    for (int i = 0; i < List().count(); ++i) rows << List().item(i)->text();
    return rows;
  }
  QStringList CoreRows() {
    QStringList rows;
    const App& app = desktop.app();
    for (const ObjectListRow& row : ObjectListRows(app.store, app.settings.NumOfDigits)) {
      rows << QString::fromStdString(row.text);
    }
    return rows;
  }
  int RowStarting(const QString& start) {
    const QStringList rows = Rows();
    for (int i = 0; i < rows.size(); ++i) {
      if (rows[i].startsWith(start)) return i;
    }
    return -1;
  }
  // The row selected with the keys in the list, as a user tabs to it.
  void SelectWithKeys(int row) {
    Activate(desktop.window());
    List().setFocus();
    List().setCurrentRow(row);
    QApplication::processEvents();
  }
};

TEST(ObjectListPanel, TheMenuItemShowsItAndItsCloseButtonTurnsItOff) {
  ShownDesktop d;
  ObjectListPanel& panel = d.desktop.window().ObjectList();
  EXPECT_TRUE(panel.isHidden());
  EXPECT_FALSE(d.Menu("mnuObjectList").isChecked());
  d.Menu("mnuObjectList").trigger();
  EXPECT_TRUE(panel.isVisible());
  EXPECT_TRUE(d.Menu("mnuObjectList").isChecked());
  EXPECT_EQ(panel.accessibleName(), "オブジェクト一覧");
  EXPECT_EQ(panel.List()->accessibleName(), "オブジェクト一覧");
  panel.close();
  EXPECT_FALSE(d.desktop.app().object_list_shown);
  EXPECT_FALSE(d.Menu("mnuObjectList").isChecked());
  EXPECT_TRUE(panel.isHidden());
}

TEST(ObjectListPanel, TheNextRunShowsItAgain) {
  QTemporaryDir folder;
  QSettings settings(folder.filePath("zuzever.conf"), QSettings::IniFormat);
  {
    Desktop first("", &settings);
    EXPECT_FALSE(first.app().object_list_shown);
    first.window().MenuAction("mnuObjectList")->trigger();
  }
  Desktop second("", &settings);
  second.Show();
  EXPECT_TRUE(second.window().MenuAction("mnuObjectList")->isChecked());
  EXPECT_TRUE(second.window().ObjectList().isVisible());
  QApplication::processEvents();
  EXPECT_LE(second.window().ObjectList().width(), second.window().width() / 3 + 1);
}

TEST(ObjectListPanel, FollowsAConstructionAndAnUndo) {
  ListedDesktop d;
  const QStringList loaded = d.Rows();
  EXPECT_EQ(loaded, d.CoreRows());
  ASSERT_EQ(loaded.size(), 14);
  // "外心" on the first three points offered, taken by Enter.
  Activate(d.desktop.window());
  d.Menu("mnuPgaishin").trigger();
  for (int pick = 0; pick < 3; ++pick) QTest::keyClick(&d.Canvas(), Qt::Key_Return);
  ASSERT_EQ(d.Rows().size(), 15);
  EXPECT_EQ(d.Rows().back(), "I: 三角形ABCの外心 (0.40, -1.20)");
  QTest::keyClick(&d.Canvas(), Qt::Key_Z, Qt::ControlModifier);
  EXPECT_EQ(d.Rows(), loaded);
}

TEST(ObjectListPanel, SelectingARowMarksItsObjectOnTheCanvas) {
  ListedDesktop d;
  d.List().setCurrentRow(-1);
  QApplication::processEvents();
  // A deep copy: the canvas writes its pixels in place.
  const QImage plain = d.desktop.platform().Screen().Image().copy();
  d.SelectWithKeys(d.RowStarting("D: "));
  EXPECT_NE(d.desktop.platform().Screen().Image(), plain);
  d.List().setCurrentRow(-1);
  QApplication::processEvents();
  EXPECT_EQ(d.desktop.platform().Screen().Image(), plain);
}

// Without a mouse: Tab goes from the canvas to the list and back.
TEST(ObjectListPanel, TabGoesBetweenTheCanvasAndTheList) {
  ListedDesktop d;
  Activate(d.desktop.window());
  d.Canvas().setFocus();
  QTest::keyClick(&d.Canvas(), Qt::Key_Tab);
  EXPECT_TRUE(d.List().hasFocus());
  QTest::keyClick(&d.List(), Qt::Key_Tab);
  EXPECT_TRUE(d.Canvas().hasFocus());
}

TEST(ObjectListPanel, DeleteRemovesTheSelectedObject) {
  ListedDesktop d;
  const Int16 points = d.desktop.app().store.NumOfObj[kPointKind];
  d.SelectWithKeys(d.RowStarting("D: "));
  QTest::keyClick(&d.List(), Qt::Key_Delete);
  EXPECT_EQ(d.desktop.app().store.NumOfObj[kPointKind], points - 1);
  EXPECT_EQ(d.RowStarting("D: "), -1);
  EXPECT_EQ(d.Rows(), d.CoreRows());
}

// Opened the first time, it takes room for its rows but leaves most of a
// small window, as on a screen of ratio 2, to the canvas.
TEST(ObjectListPanel, TakesAPartOfTheWindow) {
  for (const int width : {1000, 512}) {
    SCOPED_TRACE(width);
    ShownDesktop d;
    d.desktop.window().resize(width, 400);
    QApplication::processEvents();
    d.Menu("mnuObjectList").trigger();
    QApplication::processEvents();
    const int list = d.desktop.window().ObjectList().width();
    EXPECT_LE(list, width / 3 + 1);
    EXPECT_GE(list, std::min(width / 3, 150));
    EXPECT_GE(d.Canvas().width(), width * 3 / 5);
  }
}

// Opened from the menu, the list has the keys and its first row; Tab goes
// into a list with no current row brings the first, so that Down goes to
// the second.
TEST(ObjectListPanel, TheKeysComeToTheListWithARow) {
  ShownDesktop d;
  d.desktop.Open(Example("triangle-centres.dat"));
  Activate(d.desktop.window());
  d.Menu("mnuObjectList").trigger();
  QListWidget& list = *d.desktop.window().ObjectList().List();
  EXPECT_TRUE(list.hasFocus());
  EXPECT_EQ(list.currentRow(), 0);

  list.setCurrentRow(-1);
  d.Canvas().setFocus();
  QTest::keyClick(&d.Canvas(), Qt::Key_Tab);
  EXPECT_TRUE(list.hasFocus());
  EXPECT_EQ(list.currentRow(), 0);
  QTest::keyClick(&list, Qt::Key_Down);
  EXPECT_EQ(list.currentRow(), 1);
}

// After Delete the row that took the deleted one's place is current with
// the keys in the list, the last row when the last was deleted; after an
// undo, the row that came back.
TEST(ObjectListPanel, DeleteAndUndoLeaveTheKeysOnARow) {
  ListedDesktop d;
  for (const bool last : {false, true}) {
    SCOPED_TRACE(last ? "last row" : "a middle row");
    const int row = last ? d.List().count() - 1 : d.RowStarting("D: ");
    const QString deleted = d.Rows()[row];
    d.SelectWithKeys(row);
    QTest::keyClick(&d.List(), Qt::Key_Delete);
    EXPECT_EQ(d.Rows(), d.CoreRows());
    EXPECT_FALSE(d.Rows().contains(deleted));
    EXPECT_TRUE(d.List().hasFocus());
    EXPECT_EQ(d.List().currentRow(), std::min(row, d.List().count() - 1));

    QTest::keyClick(&d.List(), Qt::Key_Z, Qt::ControlModifier);
    ASSERT_NE(d.List().currentItem(), nullptr);
    EXPECT_EQ(d.List().currentItem()->text(), deleted);
  }
}

// With the keys in the list, an editing command of the selected row's kind
// takes that row without asking; one of another kind asks as usual.
TEST(ObjectListPanel, EditingCommandsActOnTheSelectedRow) {
  ListedDesktop d;
  App& app = d.desktop.app();
  d.SelectWithKeys(d.RowStarting("2: "));
  d.Menu("mnuHideC").trigger();
  EXPECT_TRUE(IsHidden(app.store, ObjRef{kCircleKind, 2}));
  EXPECT_EQ(CurrentMode(app), kModeStandard);
  EXPECT_TRUE(d.Rows()[d.RowStarting("2: ")].endsWith("（非表示）"));
  d.Menu("mnuHideP").trigger();
  EXPECT_EQ(CurrentMode(app), kModeSelect);
  QTest::keyClick(&d.Canvas(), Qt::Key_Escape);
  d.Canvas().setFocus();
  QApplication::processEvents();
  d.Menu("mnuShowC").trigger();
  EXPECT_EQ(CurrentMode(app), kModeSelect);
}

}  // namespace
}  // namespace zuzever
