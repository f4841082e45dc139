/*
 * Drives the desktop's dialog windows through their real widgets and checks that each action
 * reached the core. Tests trigger menu items and send QTest keys and mouse clicks to a shown
 * desktop, then read the App's store, its number-dialog state and its window flags. The number
 * dialog is covered for its layout, for switching between its list of existing numbers and its
 * new-number part, and for Return answering one pending input at a time. The report window is
 * checked for replacing its text, and the about and confirm windows for their buttons.
 */
#include <gtest/gtest.h>

#include <QLineEdit>
#include <QListWidget>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QScrollBar>
#include <QTest>

#include "desktop_fixture.h"
#include "model/construction_list.h"

namespace zuzever {
namespace {

// Finds a child by object name, as a QPushButton unless another type is given; a control that is
// not found records a failure that names it.
template <typename T = QPushButton>
T& Control(QWidget& window, const char* name) {
  T* control = window.findChild<T*>(name);
  EXPECT_NE(control, nullptr) << name;
  return *control;
}

// One free point, placed with the keys, then "中心と半径" with it as centre:
// the command asks for its radius in the number dialog.
void AskForRadius(ShownDesktop& d) {
  // A free point is placed only when none exists, so a second call reuses the first point as the
  // centre; Return takes the position the canvas offers.
  if (d.desktop.app().store.NumOfObj[kPointKind] == 0) {
    d.Menu("mnuPnewFreeP").trigger();
    QTest::keyClick(&d.Canvas(), Qt::Key_Return);
  }
  // Return picks the offered point as the centre, and the command then opens the number dialog for
  // the radius.
  d.Menu("mnuCPN").trigger();
  QTest::keyClick(&d.Canvas(), Qt::Key_Return);
}

// Each rectangle is x, y, width and height in the window, and each caption is compared as shown.
TEST(NumberWindow, ControlsSitAtTheirPlaces) {
  ShownDesktop d;
  NumberWindow& w = d.desktop.numberWindow();
  EXPECT_EQ(w.windowTitle(), "数値の選択");
  const struct {
    const char* name;
    QRect place;
    QString caption;
  } controls[] = {
      {"Command1", {16, 8, 177, 25}, "既存の変数から選択する"},
      {"Cmd_OK", {160, 48, 81, 33}, "OK"},
      {"Cmd_Cancel", {160, 104, 81, 33}, "キャンセル"},
      {"NewNum", {16, 160, 177, 25}, "新しい変数を追加する"},
      {"NewNumOK", {160, 192, 81, 25}, "OK"},
      {"NewNumCancel", {160, 224, 81, 25}, "キャンセル"},
  };
  // Control is looked up separately for geometry and for caption, so a missing name is reported
  // twice.
  for (const auto& c : controls) {
    EXPECT_EQ(Control(w, c.name).geometry(), c.place) << c.name;
    EXPECT_EQ(Control(w, c.name).text(), c.caption) << c.name;
  }
  // The list, the entry field and its confirmation label are reached through accessors, not by
  // object name.
  EXPECT_EQ(w.NumList()->geometry(), QRect(16, 40, 137, 99));
  EXPECT_EQ(w.Text1()->geometry(), QRect(40, 192, 105, 25));
  EXPECT_EQ(w.Label3()->geometry(), QRect(40, 232, 105, 25));
  EXPECT_EQ(Control<QLabel>(w, "Label2").text(), "確認 :");
  // OK is the default button, so Return in the dialog's list part accepts.
  EXPECT_TRUE(Control(w, "Cmd_OK").isDefault());
}

// A typed radius becomes a new number; the next circle takes it from the
// list by a double click; the close button cancels.
TEST(NumberWindow, PartsAndTriggersReachTheCore) {
  ShownDesktop d;
  App& app = d.desktop.app();
  NumberWindow& w = d.desktop.numberWindow();
  AskForRadius(d);
  ASSERT_TRUE(w.isVisible());
  // The dialog opens in its list part: the list is shown and the entry field hidden.
  EXPECT_TRUE(w.NumList()->isVisible());
  EXPECT_FALSE(w.Text1()->isVisible());

  QTest::mouseClick(&Control(w, "NewNum"), Qt::LeftButton);
  EXPECT_FALSE(w.NumList()->isVisible());
  ASSERT_TRUE(w.Text1()->isVisible());
  // The confirmation label shows only the number read from the text, 2.5 here, while numdlg.Text1
  // keeps the raw text with its trailing letter.
  QTest::keyClicks(w.Text1(), "2.5e0x");
  EXPECT_EQ(w.Label3()->text(), "2.5");
  EXPECT_EQ(app.numdlg.Text1, "2.5e0x");
  // Return accepts the typed number: it becomes number 1 with value 2.5, and the circle is made
  // with it.
  QTest::keyClick(w.Text1(), Qt::Key_Return);
  EXPECT_FALSE(w.isVisible());
  ASSERT_EQ(app.store.NumOfObj[kNumberKind], 1);
  EXPECT_EQ(app.store.objects.Number(1).Value, 2.5);
  EXPECT_EQ(app.store.NumOfObj[kCircleKind], 1);

  AskForRadius(d);
  ASSERT_TRUE(w.isVisible());
  // Command1 goes back to the list part, which now holds the one number, its text equal to the
  // core's first line.
  QTest::mouseClick(&Control(w, "Command1"), Qt::LeftButton);
  ASSERT_EQ(w.NumList()->count(), 1);
  EXPECT_EQ(w.NumList()->item(0)->text().toStdString(), app.numdlg.lines.at(0));
  // The item's rectangle is in viewport coordinates, so both clicks go to the viewport at its
  // centre.
  const QRect line = w.NumList()->visualItemRect(w.NumList()->item(0));
  // The press of a double click comes first.
  QTest::mousePress(w.NumList()->viewport(), Qt::LeftButton, {}, line.center());
  QTest::mouseDClick(w.NumList()->viewport(), Qt::LeftButton, {}, line.center());
  EXPECT_FALSE(w.isVisible());
  // The double click takes the listed number, so a second circle exists without a new number.
  EXPECT_EQ(app.store.NumOfObj[kCircleKind], 2);

  AskForRadius(d);
  ASSERT_TRUE(w.isVisible());
  // The title-bar close cancels the input: no third circle, the window's shown flag is cleared,
  // and status panel 1 is back to "標準".
  w.close();
  EXPECT_FALSE(w.isVisible());
  EXPECT_FALSE(WindowShown(app, NonModalWindow::LMSelNum));
  EXPECT_EQ(app.store.NumOfObj[kCircleKind], 2);
  EXPECT_EQ(d.Panel(1), "標準");
}

// The new-number part, with `text` typed and Return pressed in Text1.
// Counts the times a window is hidden while it lives.
struct HideWatch : QObject {
  // The filter only counts; returning false lets every event, the hide included, go on to the
  // window.
  explicit HideWatch(QWidget& window) { window.installEventFilter(this); }
  bool eventFilter(QObject*, QEvent* event) override {
    if (event->type() == QEvent::Hide) ++count;
    return false;
  }
  int count = 0;
};

// The new-number part is opened only when the entry field is hidden, so a second call in the same
// dialog types straight into the field.
void TypeNewNumber(NumberWindow& w, const char* text) {
  if (!w.Text1()->isVisible()) QTest::mouseClick(&Control(w, "NewNum"), Qt::LeftButton);
  QTest::keyClicks(w.Text1(), text);
  QTest::keyClick(w.Text1(), Qt::Key_Return);
}

// With a number in the list, Return in the new-number field answers the
// input it was typed for, never the next one too; between the inputs the
// keys stay in the dialog, and once it hides, the main window has them
// again.
TEST(NumberWindow, ReturnInTheNewNumberFieldAnswersOnlyItsInput) {
  const struct {
    const char* item;
    int points_to_pick;
  } commands[] = {{"mnuPxy", 0}, {"mnuPnaibun", 2}};
  for (const auto& c : commands) {
    SCOPED_TRACE(c.item);
    ShownDesktop d;
    App& app = d.desktop.app();
    NumberWindow& w = d.desktop.numberWindow();
    for (int point = 0; point < 2; ++point) {
      d.Menu("mnuPnewFreeP").trigger();
      QTest::keyClick(&d.Canvas(), Qt::Key_Return);
    }
    // One number is put in the store so the dialog has a list entry; it becomes number 1, and the
    // two typed numbers become 2 and 3.
    d.desktop.gate().Run([&app] {
      const Int16 n = ClaimObject(app.store, kNumberKind);
      app.store.objects.Number(n).Value = 60;
      app.store.objects.Number(n).chk = kTrue;
    });
    Activate(d.desktop.window());

    d.Menu(c.item).trigger();
    for (int pick = 0; pick < c.points_to_pick; ++pick) QTest::keyClick(&d.Canvas(), Qt::Key_Return);
    ASSERT_TRUE(w.isVisible());
    // The watch starts only after the dialog has shown, so it counts only hides between the two
    // inputs.
    HideWatch hides(w);
    TypeNewNumber(w, "-2");
    ASSERT_TRUE(w.isVisible()) << "the second number is asked for";
    EXPECT_EQ(hides.count, 0) << "hidden for a moment, it hands the keys to the main window";
    TypeNewNumber(w, "5");
    EXPECT_FALSE(w.isVisible());

    ASSERT_EQ(app.store.NumOfObj[kNumberKind], 3);
    EXPECT_EQ(app.store.objects.Number(2).Value, -2);
    EXPECT_EQ(app.store.objects.Number(3).Value, 5);
    std::vector<Int16> numbers_taken;
    // The inputs of the last construction step, in order; entries of number kind with index 0 are
    // skipped.
    for (const ObjRef& input : app.store.Step(app.store.LMCT).Inputs) {
      if (input.kind == kNumberKind && input.index != 0) numbers_taken.push_back(input.index);
    }
    EXPECT_EQ(numbers_taken, (std::vector<Int16>{2, 3}));
    // Two free points plus the one the command made.
    EXPECT_EQ(app.store.NumOfObj[kPointKind], 3);
    EXPECT_TRUE(QTest::qWaitForWindowActive(&d.desktop.window()));
    EXPECT_EQ(QApplication::focusWidget(), &d.Canvas());
  }
}

TEST(ReportWindow, SecondReportReplacesTheFirst) {
  ShownDesktop d;
  ReportWindow& report = d.desktop.reportWindow();
  d.Menu("mnuEditFigDataView").trigger();
  ASSERT_TRUE(report.isVisible());
  EXPECT_EQ(report.windowTitle(), "作図データの分析");
  // A report line and a screenful of them, without scrolling.
  const QFontMetrics metrics(report.TextBox()->font());
  // The viewport must hold a line of 70 characters and 30 lines without scrolling.
  EXPECT_GE(report.TextBox()->viewport()->width(), metrics.horizontalAdvance(QString(70, '0')));
  EXPECT_GE(report.TextBox()->viewport()->height(), metrics.lineSpacing() * 30);
  // With nothing opened, the report names the figure "untitled".
  EXPECT_TRUE(report.TextBox()->toPlainText().startsWith("FileName : untitled\n"));

  const std::string figure = Example("triangle-centres.dat");
  d.desktop.Open(figure);
  d.Menu("mnuEditFigDataView").trigger();
  const QString text = report.TextBox()->toPlainText();
  // The second report replaces the first: it starts with the opened file's path, and no trace of
  // "untitled" is left.
  EXPECT_TRUE(text.startsWith(QString::fromStdString("FileName : " + figure + "\n")));
  EXPECT_FALSE(text.contains("untitled"));
  EXPECT_FALSE(text.contains('\r'));
  EXPECT_TRUE(report.TextBox()->isReadOnly());
  EXPECT_EQ(report.TextBox()->horizontalScrollBarPolicy(), Qt::ScrollBarAlwaysOn);
  EXPECT_EQ(report.TextBox()->verticalScrollBarPolicy(), Qt::ScrollBarAlwaysOn);
}

TEST(AboutWindow, OkEscapeAndTheCloseButtonCloseIt) {
  ShownDesktop d;
  AboutWindow& about = d.desktop.aboutWindow();
  d.Menu("mnuVersion").trigger();
  ASSERT_TRUE(about.isVisible());
  EXPECT_EQ(Control<QLabel>(about, "lblTitle").text(), "Zuzever");
  // Only the caption of the second button is checked; it is not pressed.
  EXPECT_EQ(Control(about, "Command1").text(), "システム情報");
  QPushButton& ok = Control(about, "cmdOK");
  EXPECT_TRUE(ok.isDefault());
  QTest::mouseClick(&ok, Qt::LeftButton);
  // Clicking OK hides the window and clears its shown flag in the App.
  EXPECT_FALSE(about.isVisible());
  EXPECT_FALSE(WindowShown(d.desktop.app(), NonModalWindow::LMfrmAbout));

  d.Menu("mnuVersion").trigger();
  // Escape and the title-bar close are the other two ways out; the flag is checked again after the
  // last.
  QTest::keyClick(&about, Qt::Key_Escape);
  EXPECT_FALSE(about.isVisible());
  d.Menu("mnuVersion").trigger();
  about.close();
  EXPECT_FALSE(about.isVisible());
  EXPECT_FALSE(WindowShown(d.desktop.app(), NonModalWindow::LMfrmAbout));
}

TEST(ConfirmWindow, ButtonsKeepOrDiscardTheFigure) {
  ShownDesktop d;
  App& app = d.desktop.app();
  ConfirmWindow& confirm = d.desktop.confirmWindow();
  d.desktop.Open(Example("triangle-centres.dat"));
  const Int16 points = app.store.NumOfObj[kPointKind];
  ASSERT_GT(points, 0);
  EXPECT_EQ(confirm.windowTitle(), "新規作図の確認");
  EXPECT_EQ(Control<QLabel>(confirm, "label1").text(),
            "現在の図は失われますが,新しい図を作図しますか。");
  // Cancel is the default, so Return keeps the current figure.
  EXPECT_TRUE(Control(confirm, "CommandCancel").isDefault());

  // Save and Cancel both close the window without emptying the figure, as does the title-bar close
  // below.
  const char* keeping[] = {"CommandSave", "CommandCancel"};
  for (const char* button : keeping) {
    d.Menu("mnuNew").trigger();
    ASSERT_TRUE(confirm.isVisible());
    QTest::mouseClick(&Control(confirm, button), Qt::LeftButton);
    EXPECT_FALSE(confirm.isVisible()) << button;
    EXPECT_EQ(app.store.NumOfObj[kPointKind], points) << button;
  }
  d.Menu("mnuNew").trigger();
  confirm.close();
  EXPECT_FALSE(confirm.isVisible());
  EXPECT_EQ(app.store.NumOfObj[kPointKind], points);

  d.Menu("mnuNew").trigger();
  // Only Yes discards the figure.
  QTest::mouseClick(&Control(confirm, "CommandYes"), Qt::LeftButton);
  EXPECT_FALSE(confirm.isVisible());
  // Emptied, and the first new point waits for its place.
  EXPECT_LE(app.store.NumOfObj[kPointKind], 1);
  EXPECT_NE(app.command.PendingPoint.index, 0);
}

}  // namespace
}  // namespace zuzever
