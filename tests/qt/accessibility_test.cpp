// The window as a screen reader reads it: the accessible tree Qt hands to
// the accessibility bus.
#include <gtest/gtest.h>

#include <QAccessible>
#include <QLineEdit>
#include <QListWidget>
#include <QMenu>
#include <QMenuBar>
#include <QPlainTextEdit>
#include <QPushButton>
#include <set>

#include "desktop_fixture.h"
#include "shell/menu_table.h"

namespace zuzever {
namespace {

QAccessibleInterface& Accessible(QObject* object) {
  QAccessibleInterface* accessible = QAccessible::queryAccessibleInterface(object);
  EXPECT_NE(accessible, nullptr);
  return *accessible;
}

QString Name(QObject* object) { return Accessible(object).text(QAccessible::Name); }

// Two free points placed with the keys where the new point waits, the
// second one arrow step to the right.
void PlaceTwoPoints(ShownDesktop& d) {
  d.Menu("mnuPnewFreeP").trigger();
  QTest::keyClick(&d.Canvas(), Qt::Key_Return);
  QTest::keyClick(&d.Canvas(), Qt::Key_Right);
  QTest::keyClick(&d.Canvas(), Qt::Key_Return);
  QTest::keyClick(&d.Canvas(), Qt::Key_Escape);
  ASSERT_EQ(d.desktop.app().store.NumOfObj[kPointKind], 2);
}

TEST(Accessibility, TheCanvasNameFollowsAPickAndADrag) {
  ShownDesktop d;
  Activate(d.desktop.window());
  CanvasWidget* canvas = &d.Canvas();
  ASSERT_TRUE(canvas->hasFocus());
  PlaceTwoPoints(d);
  EXPECT_EQ(Accessible(canvas).role(), QAccessible::Canvas);
  EXPECT_EQ(Name(canvas), "標準");

  d.Menu("mnuC2P").trigger();
  EXPECT_TRUE(Name(canvas).startsWith("選択(作図中): 点A (")) << Name(canvas).toStdString();
  EXPECT_EQ(Accessible(canvas).text(QAccessible::Description), "中心となる点を選んでください");
  QTest::keyClick(canvas, Qt::Key_Down);
  EXPECT_TRUE(Name(canvas).startsWith("選択(作図中): 点B (")) << Name(canvas).toStdString();
  QTest::keyClick(canvas, Qt::Key_Escape);

  d.Menu("mnuDeform1Pt").trigger();
  QTest::keyClick(canvas, Qt::Key_Return);
  const QString before = Name(canvas);
  EXPECT_TRUE(before.startsWith("変形: 点A (")) << before.toStdString();
  QTest::keyClick(canvas, Qt::Key_Up);
  EXPECT_TRUE(Name(canvas).startsWith("変形: 点A (")) << Name(canvas).toStdString();
  EXPECT_NE(Name(canvas), before);

  QTest::keyClick(canvas, Qt::Key_Escape);
  EXPECT_EQ(Name(canvas), "標準");
}

// What a completed step made is told with the canvas's description.
TEST(Accessibility, ANewObjectIsTold) {
  ShownDesktop d;
  d.desktop.Open(Example("triangle-centres.dat"));
  Activate(d.desktop.window());
  d.Menu("mnuPgaishin").trigger();
  for (int pick = 0; pick < 3; ++pick) QTest::keyClick(&d.Canvas(), Qt::Key_Return);
  const QString told = Accessible(&d.Canvas()).text(QAccessible::Description);
  EXPECT_TRUE(told.startsWith("点Iを作図しました: 三角形ABCの外心 (")) << told.toStdString();
  EXPECT_EQ(Name(&d.Canvas()), "標準");
  QTest::keyClick(&d.Canvas(), Qt::Key_Left);
  EXPECT_EQ(Accessible(&d.Canvas()).text(QAccessible::Description), "");
}

TEST(Accessibility, OnOffItemsAreCheckableAndTopMenusHaveAccessKeys) {
  ShownDesktop d;
  int on_off = 0;
  for (QMenu* menu : d.desktop.window().findChildren<QMenu*>()) {
    QAccessibleInterface& items = Accessible(menu);
    const QList<QAction*> actions = menu->actions();
    ASSERT_EQ(items.childCount(), actions.size());
    for (int i = 0; i < actions.size(); ++i) {
      const MenuItem* item = FindMenuItem(actions[i]->objectName().toStdString());
      if (item == nullptr) continue;  // a recent file or a separator
      const QAccessible::State state = items.child(i)->state();
      EXPECT_EQ(state.checkable, IsOnOffItem(*item)) << item->name;
      // The bus drops that a menu item is checkable: the description says
      // whether it is on, and the item keeps its place in the menu.
      EXPECT_EQ(items.indexOfChild(items.child(i)), i) << item->name;
      if (IsOnOffItem(*item)) {
        EXPECT_EQ(items.child(i)->text(QAccessible::Description), state.checked ? "オン" : "オフ") << item->name;
      }
      EXPECT_EQ(state.checked, d.desktop.app().menus.Checked(item->name)) << item->name;
      on_off += state.checkable ? 1 : 0;
    }
  }
  EXPECT_GE(on_off, 6);

  QAccessibleInterface& bar = Accessible(d.desktop.window().menuBar());
  std::set<QString> keys;
  for (int i = 0; i < bar.childCount(); ++i) {
    const QString keys_of_menu = bar.child(i)->text(QAccessible::Accelerator);
    EXPECT_TRUE(keys_of_menu.startsWith("Alt+")) << bar.child(i)->text(QAccessible::Name).toStdString();
    EXPECT_TRUE(keys.insert(keys_of_menu).second) << keys_of_menu.toStdString();
  }
  EXPECT_TRUE(keys.contains("Alt+F"));
  EXPECT_TRUE(keys.contains("Alt+D"));
}

TEST(Accessibility, TheReportWindowIsAReadOnlyWindowThatEscapeCloses) {
  ShownDesktop d;
  Activate(d.desktop.window());
  d.Menu("mnuEditFigDataView").trigger();
  ReportWindow& report = d.desktop.reportWindow();
  WaitForKeys(report);
  EXPECT_EQ(Accessible(&report).role(), QAccessible::Window);
  EXPECT_EQ(Name(&report), "作図データの分析");
  QPlainTextEdit* box = report.TextBox();
  EXPECT_TRUE(Accessible(box).state().readOnly);
  EXPECT_EQ(QApplication::focusWidget(), box);
  const QString first = box->toPlainText();
  QTest::keyClicks(box, "typed");
  QTest::keyClick(box, Qt::Key_Delete);
  EXPECT_EQ(box->toPlainText(), first);
  QTest::keyClick(box, Qt::Key_Escape);
  EXPECT_FALSE(report.isVisible());

  // Shown again, it reports the figure as it is now; Ctrl+W closes it too.
  WaitForKeys(d.desktop.window());
  PlaceTwoPoints(d);
  d.Menu("mnuEditFigDataView").trigger();
  WaitForKeys(report);
  EXPECT_NE(box->toPlainText(), first);
  EXPECT_TRUE(box->toPlainText().contains("点   :  2")) << box->toPlainText().toStdString();
  QTest::keyClick(box, Qt::Key_W, Qt::ControlModifier);
  EXPECT_FALSE(report.isVisible());
}

// x and y of "xy座標を与える" are typed in the dialog: the field is named by
// the input it wants, and its description carries 確認.
TEST(Accessibility, TheNumberDialogSaysWhichInputItWants) {
  ShownDesktop d;
  NumberWindow& w = d.desktop.numberWindow();
  d.Menu("mnuPxy").trigger();
  ASSERT_TRUE(w.NumList()->isVisible());
  EXPECT_EQ(Name(w.NumList()), "x座標");
  w.findChild<QPushButton*>("NewNum")->click();
  ASSERT_TRUE(w.Text1()->isVisible());
  EXPECT_EQ(Name(w.Text1()), "x座標");
  QTest::keyClicks(w.Text1(), "2.5x");
  EXPECT_EQ(Accessible(w.Text1()).text(QAccessible::Description), "確認 : 2.5");
  const auto labels = Accessible(w.Label3()).relations(QAccessible::Label);
  ASSERT_EQ(labels.size(), 1);
  EXPECT_EQ(Name(labels.first().first->object()), "確認 :");
  QTest::keyClick(w.Text1(), Qt::Key_Return);
  EXPECT_EQ(Name(w.NumList()), "y座標");
  QTest::keyClick(w.NumList(), Qt::Key_Down);  // the number typed for x
  QTest::keyClick(w.NumList(), Qt::Key_Return);
  ASSERT_EQ(d.desktop.app().store.NumOfObj[kPointKind], 1);

  d.Menu("mnuCPN").trigger();
  QTest::keyClick(&d.Canvas(), Qt::Key_Return);
  ASSERT_TRUE(w.NumList()->isVisible());
  EXPECT_EQ(Name(w.NumList()), "半径");
}

}  // namespace
}  // namespace zuzever
