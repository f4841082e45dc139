// A lesson with the keyboard alone: the menus by their access keys and
// arrows, the number dialog by Tab, a drag by the arrows, a save through
// the save dialog. Every key goes where the keyboard's focus is.
#include <gtest/gtest.h>

#include <QFileDialog>
#include <QLineEdit>
#include <QTemporaryDir>
#include <QTimer>
#include <filesystem>

#include "desktop_fixture.h"
#include "interaction/dragging.h"

namespace zuzever {
namespace {

// Into the open menu, else the widget with the keys.
void Press(int key, Qt::KeyboardModifiers modifiers = Qt::NoModifier) {
  QWidget* target = QApplication::activePopupWidget();
  if (target == nullptr) target = QApplication::focusWidget();
  ASSERT_NE(target, nullptr);
  QTest::keyClick(target, static_cast<Qt::Key>(key), modifiers);
}

void Type(const QString& text) {
  ASSERT_NE(QApplication::focusWidget(), nullptr);
  QTest::keyClicks(QApplication::focusWidget(), text);
}

// A number for the dialog's input: Tab to 新しい変数を追加する, Space, the
// digits, Enter.
void TypeNumber(NumberWindow& dialog, const QString& digits) {
  ASSERT_NO_FATAL_FAILURE(WaitForKeys(dialog));
  for (int tabs = 0; tabs < 8 && QApplication::focusWidget()->objectName() != "NewNum"; ++tabs) {
    Press(Qt::Key_Tab);
  }
  ASSERT_EQ(QApplication::focusWidget()->objectName(), "NewNum");
  Press(Qt::Key_Space);
  ASSERT_EQ(QApplication::focusWidget(), static_cast<QWidget*>(dialog.Text1()));
  Type(digits);
  Press(Qt::Key_Return);
}

TEST(KeyboardLesson, AConstructionADragAndASaveWithoutTheMouse) {
  ShownDesktop d;
  App& app = d.desktop.app();
  WaitForKeys(d.desktop.window());

  // 作図(継続) > 点 > 新しい点の追加 > 自由な新しい点, placed where it waits.
  Press(Qt::Key_C, Qt::AltModifier);
  ASSERT_NE(QApplication::activePopupWidget(), nullptr);
  Press(Qt::Key_Right);  // 点, the first item
  Press(Qt::Key_Up);     // その他, the last of them
  Press(Qt::Key_Up);     // 新しい点の追加
  Press(Qt::Key_Right);
  Press(Qt::Key_Return);  // 自由な新しい点
  ASSERT_NO_FATAL_FAILURE(WaitForKeys(d.desktop.window()));
  Press(Qt::Key_Return);
  Press(Qt::Key_Escape);
  ASSERT_EQ(app.store.NumOfObj[kPointKind], 1);
  const GeoPoint a = app.store.objects.Point(1);

  // 作図(継続) > 点 > その他 > xy座標を与える, then x and y typed.
  Press(Qt::Key_C, Qt::AltModifier);
  Press(Qt::Key_Right);
  Press(Qt::Key_Up);
  Press(Qt::Key_Right);
  Press(Qt::Key_Return);
  ASSERT_EQ(QApplication::activePopupWidget(), nullptr);
  TypeNumber(d.desktop.numberWindow(), "3");
  TypeNumber(d.desktop.numberWindow(), "4");
  ASSERT_EQ(app.store.NumOfObj[kPointKind], 2);
  EXPECT_EQ(app.store.objects.Point(2).X, 3);
  EXPECT_EQ(app.store.objects.Point(2).Y, 4);

  // 変形 > 1点を動かす, A, two steps right.
  ASSERT_NO_FATAL_FAILURE(WaitForKeys(d.desktop.window()));
  EXPECT_EQ(QApplication::focusWidget(), &d.Canvas());
  Press(Qt::Key_D, Qt::AltModifier);
  Press(Qt::Key_Return);  // 1点を動かす, the first item
  ASSERT_NO_FATAL_FAILURE(WaitForKeys(d.desktop.window()));
  Press(Qt::Key_Return);  // A, the only free point
  Press(Qt::Key_Right);
  Press(Qt::Key_Right);
  Press(Qt::Key_Escape);
  EXPECT_DOUBLE_EQ(app.store.objects.Point(1).X, a.X + 2 * kArrowStepPixels * app.view.dp);
  EXPECT_EQ(app.store.objects.Point(1).Y, a.Y);

  // 保存: the file's name typed into the dialog, which has the keys.
  QTemporaryDir folder;
  const QString path = folder.filePath("lesson.dat");
  QTimer answer;
  QObject::connect(&answer, &QTimer::timeout, [&answer, &path] {
    auto* dialog = qobject_cast<QFileDialog*>(QApplication::activeModalWidget());
    const QWidget* keys = QApplication::focusWidget();
    if (dialog == nullptr || keys == nullptr || keys->window() != dialog) return;
    answer.stop();
    Type(path);
    Press(Qt::Key_Return);
  });
  answer.start(10);
  Press(Qt::Key_S, Qt::ControlModifier | Qt::ShiftModifier);
  EXPECT_TRUE(std::filesystem::exists(path.toStdString()));
  EXPECT_FALSE(app.modified);
}

}  // namespace
}  // namespace zuzever
