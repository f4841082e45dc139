// What a desktop user expects of the window: dragging with the button
// held, check marks that follow the core, shortcuts and the menu bar from
// the keyboard, dropped files, recent files and the window's place kept
// between runs, copying the figure, and Qt's own texts in Japanese.
#include <gtest/gtest.h>

#include <QClipboard>
#include <QDialogButtonBox>
#include <QMenu>
#include <QMenuBar>
#include <QMimeData>
#include <QMouseEvent>
#include <QPushButton>
#include <QScreen>
#include <QTemporaryDir>
#include <QTest>
#include <QUrl>
#include <filesystem>

#include "desktop_fixture.h"
#include "desktop/qt_own_texts.h"
#include "shell/menu_table.h"
#include "shell/option_dialogs.h"

namespace zuzever {
namespace {

QPoint PixelOf(const App& app, const GeoPoint& point) {
  return {static_cast<int>(app.canvas.PixelX(point.X)), static_cast<int>(app.canvas.PixelY(point.Y))};
}

void SendMouse(QWidget& widget, QEvent::Type type, QPoint at, Qt::MouseButton button,
               Qt::MouseButtons held) {
  QMouseEvent event(type, QPointF(at), widget.mapToGlobal(QPointF(at)), button, held,
                    Qt::NoModifier);
  QApplication::sendEvent(&widget, &event);
}

// A move reports no button of its own: what is held comes with buttons().
TEST(DesktopHabits, AMoveWithTheLeftButtonHeldDrags) {
  ShownDesktop d;
  App& app = d.desktop.app();
  d.desktop.Open(Example("triangle-centres.dat"));
  const QPoint from = PixelOf(app, app.store.objects.Point(1));
  const QPoint to = from + QPoint(15, 10);
  // The first press offers the nearest point, the second takes it.
  for (int press = 0; press < 2; ++press) {
    SendMouse(d.Canvas(), QEvent::MouseButtonPress, from, Qt::LeftButton, Qt::LeftButton);
    SendMouse(d.Canvas(), QEvent::MouseButtonRelease, from, Qt::LeftButton, Qt::NoButton);
  }
  SendMouse(d.Canvas(), QEvent::MouseMove, to, Qt::NoButton, Qt::LeftButton);
  EXPECT_EQ(app.store.objects.Point(1).X, static_cast<float>(app.canvas.WorldX(to.x())));
  EXPECT_EQ(app.store.objects.Point(1).Y, static_cast<float>(app.canvas.WorldY(to.y())));
}

// Qt turns a checkable item over by itself on every choice; after each, the
// mark is the core's.
TEST(DesktopHabits, CheckMarksStayInStepWithTheCoreChoiceAfterChoice) {
  ShownDesktop d;
  const char* choices[] = {"mnuOchrDisp", "mnuOchrDisp", "mnuLocusOn",  "mnuLocusOn",
                           "mnuLocusOff", "mnuLocusOff", "mnuOchrDisp", "mnuLocusOn"};
  for (const char* choice : choices) {
    d.Menu(choice).trigger();
    for (const char* item : {"mnuOchrDisp", "mnuLocusOn", "mnuLocusOff"}) {
      SCOPED_TRACE(std::string(choice) + " then " + item);
      EXPECT_EQ(d.Menu(item).isChecked(), d.desktop.app().menus.Checked(item));
    }
  }
}

TEST(DesktopHabits, ShortcutsTriggerTheirItems) {
  ShownDesktop d;
  for (const MenuItem& item : MenuTable()) {
    const QList<QKeySequence> keys =
        item.shortcut.empty() ? QList<QKeySequence>{}
                              : QKeySequence::listFromString(QString::fromUtf8(item.shortcut));
    EXPECT_EQ(d.Menu(item.name).shortcuts(), keys) << item.name;
  }
  Activate(d.desktop.window());
  App& app = d.desktop.app();
  d.desktop.Open(Example("triangle-centres.dat"));
  const Int16 steps = app.store.LMCT;
  d.Menu("mnuCundo").trigger();
  ASSERT_EQ(app.store.LMCT, steps - 1);
  // Undo brings the step back; both redo keys take it away again.
  QTest::keyClick(&d.Canvas(), Qt::Key_Z, Qt::ControlModifier);
  EXPECT_EQ(app.store.LMCT, steps);
  QTest::keyClick(&d.Canvas(), Qt::Key_Z, Qt::ControlModifier | Qt::ShiftModifier);
  EXPECT_EQ(app.store.LMCT, steps - 1);
  QTest::keyClick(&d.Canvas(), Qt::Key_Z, Qt::ControlModifier);
  QTest::keyClick(&d.Canvas(), Qt::Key_Y, Qt::ControlModifier);
  EXPECT_EQ(app.store.LMCT, steps - 1);

  QGuiApplication::clipboard()->clear();
  QTest::keyClick(&d.Canvas(), Qt::Key_C, Qt::ControlModifier);
  const QMimeData* copied = QGuiApplication::clipboard()->mimeData();
  ASSERT_NE(copied, nullptr);
  EXPECT_TRUE(copied->hasFormat("image/png"));
  EXPECT_TRUE(copied->hasFormat("image/svg+xml"));
}

// Ctrl+= is Ctrl++ on keyboards whose + needs Shift; a disabled item's
// keys do nothing.
TEST(DesktopHabits, ZoomKeysActAsTheirItems) {
  ShownDesktop d;
  Activate(d.desktop.window());
  App& app = d.desktop.app();
  const double standard = app.view.dp;
  const struct {
    Qt::Key key;
    double dp;
  } keys[] = {{Qt::Key_Equal, standard / 2}, {Qt::Key_Plus, standard / 2}, {Qt::Key_Minus, standard * 2}};
  for (const auto& k : keys) {
    SCOPED_TRACE(k.key);
    QTest::keyClick(&d.Canvas(), k.key, Qt::ControlModifier);
    EXPECT_DOUBLE_EQ(app.view.dp, k.dp);
    QTest::keyClick(&d.Canvas(), Qt::Key_0, Qt::ControlModifier);
    EXPECT_DOUBLE_EQ(app.view.dp, standard);
  }
  app.menus.SetEnabled("mnuZoomIn", false);
  d.desktop.window().ShowMenuStates(app.menus);
  QTest::keyClick(&d.Canvas(), Qt::Key_Equal, Qt::ControlModifier);
  EXPECT_DOUBLE_EQ(app.view.dp, standard);
}

// Both lead into the first menu; from there the arrow keys go on.
TEST(DesktopHabits, F10AndAltReachTheMenuBar) {
  for (const Qt::Key key : {Qt::Key_F10, Qt::Key_Alt}) {
    SCOPED_TRACE(key);
    ShownDesktop d;
    Activate(d.desktop.window());
    QTest::keyClick(&d.Canvas(), key);
    QMenuBar& bar = *d.desktop.window().menuBar();
    EXPECT_EQ(bar.activeAction(), bar.actions().constFirst());
    if (QWidget* open = QApplication::activePopupWidget()) open->close();
  }
}

struct Dropped {
  explicit Dropped(const QString& path) { data.setUrls({QUrl::fromLocalFile(path)}); }
  bool Enter(QWidget& window) {
    QDragEnterEvent event(QPoint(10, 10), Qt::CopyAction, &data, Qt::LeftButton, Qt::NoModifier);
    QApplication::sendEvent(&window, &event);
    return event.isAccepted();
  }
  void Drop(QWidget& window) {
    QDropEvent event(QPointF(10, 10), Qt::CopyAction, &data, Qt::LeftButton, Qt::NoModifier);
    QApplication::sendEvent(&window, &event);
  }
  QMimeData data;
};

TEST(DesktopHabits, ADroppedFigureFileOpensAndJoinsTheRecentFiles) {
  ShownDesktop d;
  const std::string figure = Example("triangle-centres.dat");
  Dropped other(QString::fromStdString(figure + ".txt"));
  EXPECT_FALSE(other.Enter(d.desktop.window()));

  Dropped dropped(QString::fromStdString(figure));
  ASSERT_TRUE(dropped.Enter(d.desktop.window()));
  dropped.Drop(d.desktop.window());
  EXPECT_EQ(d.desktop.app().CurrentFile, figure);
  EXPECT_GT(d.desktop.app().store.NumOfObj[kPointKind], 0);
  EXPECT_EQ(d.desktop.recentFiles().Files(), std::vector<std::string>{figure});
}

// The window's place and the recent files come back in the next run; a
// first run opens larger than the menus need.
TEST(DesktopHabits, TheNextRunRemembersThePlaceAndTheRecentFiles) {
  QTemporaryDir folder;
  QSettings settings(folder.filePath("zuzever.conf"), QSettings::IniFormat);
  const std::string figure = Example("intersections.dat");
  QRect place;
  {
    Desktop first("", &settings);
    first.Show();
    EXPECT_GE(first.window().width(), 600);
    first.window().setGeometry(first.window().geometry().adjusted(10, 20, -30, -40));
    place = first.window().geometry();
    first.Open(figure);
  }
  Desktop second("", &settings);
  second.Show();
  EXPECT_EQ(second.window().geometry(), place);
  EXPECT_EQ(second.recentFiles().Files(), std::vector<std::string>{figure});
  QAction* recent = second.recentFiles().Menu().actions().value(0);
  ASSERT_NE(recent, nullptr);
  EXPECT_EQ(recent->text(), "1 intersections.dat");
  recent->trigger();
  QApplication::processEvents();
  EXPECT_EQ(second.app().CurrentFile, figure);
}

// The options come back in the next run; the first run has those of
// start-up, and a hand-edited value out of range is brought back in.
TEST(DesktopHabits, TheNextRunKeepsTheOptions) {
  QTemporaryDir folder;
  QSettings settings(folder.filePath("zuzever.conf"), QSettings::IniFormat);
  Desktop plain;
  {
    Desktop first("", &settings);
    const OptionValues start = CurrentOptions(first.app());
    EXPECT_TRUE(start.labels_shown);
    EXPECT_FALSE(start.axes);
    EXPECT_FALSE(start.large_points);
    EXPECT_FALSE(start.direct);
    EXPECT_EQ(start.pen_width, 1);
    EXPECT_EQ(start.font_size, CurrentOptions(plain.app()).font_size);
    EXPECT_EQ(start.digits, 0);
    EXPECT_EQ(start.number_corner, NumberCorner::kLowerLeft);
    EXPECT_FALSE(start.figure_area_only);
    for (const char* item : {"mnuOchrDisp", "mnuOAxis", "mnuOPointSize"}) {
      first.window().MenuAction(item)->trigger();
    }
    App& app = first.app();
    first.gate().Run([&app] { 
      TakeOptions(app, {false, true, true, true, 4, 17, 3, NumberCorner::kUpperRight, true});
    });
  }
  {
    Desktop second("", &settings);
    const OptionValues kept = CurrentOptions(second.app());
    EXPECT_FALSE(kept.labels_shown);
    EXPECT_TRUE(kept.axes);
    EXPECT_TRUE(kept.large_points);
    EXPECT_TRUE(kept.direct);
    EXPECT_EQ(kept.pen_width, 4);
    EXPECT_EQ(kept.font_size, 17);
    EXPECT_EQ(kept.digits, 3);
    EXPECT_EQ(kept.number_corner, NumberCorner::kUpperRight);
    EXPECT_TRUE(kept.figure_area_only);
    EXPECT_FALSE(second.window().MenuAction("mnuOchrDisp")->isChecked());
    EXPECT_TRUE(second.window().MenuAction("mnuOAxis")->isChecked());
    EXPECT_TRUE(second.window().MenuAction("mnuODirect")->isChecked());
    EXPECT_TRUE(second.window().MenuAction("mnuONumPosUR")->isChecked());
    EXPECT_FALSE(second.window().MenuAction("mnuONumPosLL")->isChecked());
  }
  settings.setValue("options/penWidth", 99);
  settings.setValue("options/digits", "many");
  settings.setValue("options/numberCorner", 7);
  Desktop edited("", &settings);
  EXPECT_EQ(CurrentOptions(edited.app()).pen_width, 10);
  EXPECT_EQ(CurrentOptions(edited.app()).digits, 0);
  EXPECT_EQ(CurrentOptions(edited.app()).number_corner, NumberCorner::kLowerLeft);
}

// A place remembered on a larger screen, or at another ratio, comes back
// inside this one.
TEST(DesktopHabits, ARememberedPlaceLargerThanTheScreenComesBackInsideIt) {
  QTemporaryDir folder;
  QSettings settings(folder.filePath("zuzever.conf"), QSettings::IniFormat);
  const QRect screen = QGuiApplication::primaryScreen()->availableGeometry();
  {
    Desktop first("", &settings);
    first.Show();
    first.window().setGeometry(QRect(screen.topLeft() + QPoint(202, 160), screen.size() * 2));
  }
  Desktop second("", &settings);
  second.Show();
  const QRect frame = second.window().frameGeometry();
  EXPECT_TRUE(screen.contains(frame)) << frame.x() << "," << frame.y() << " " << frame.width()
                                      << "x" << frame.height();
}

TEST(DesktopHabits, QtsOwnButtonsSpeakJapanese) {
  ASSERT_TRUE(UseQtOwnTexts(*QCoreApplication::instance(), InterfaceLanguage::kJapanese));
  QDialogButtonBox buttons(QDialogButtonBox::Ok | QDialogButtonBox::Cancel);
  EXPECT_EQ(buttons.button(QDialogButtonBox::Cancel)->text(), "キャンセル");
}

}  // namespace
}  // namespace zuzever
