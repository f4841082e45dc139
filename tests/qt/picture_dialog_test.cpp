// The save dialog of "画像として書き出す...": its check box "図の範囲だけ"
// starts as the choice stands and comes back as the user leaves it.
#include <gtest/gtest.h>

#include <QApplication>
#include <QCheckBox>
#include <QFileDialog>
#include <QTimer>

#include "platform/qt/qt_platform.h"

namespace zuzever {
namespace {

// Each case gives the choice passed in, whether the box is clicked, and whether the dialog is
// accepted. A zero-delay timer fires once the modal dialog's event loop runs, so its lambda finds
// the dialog and plays the user.
TEST(PictureDialog, TheFigureAreaChoiceStartsAsItStandsAndComesBackAsLeft) {
  struct Case {
    bool before;
    bool click;
    bool accept;
  };
  const Case cases[] = {{false, true, true}, {true, true, true}, {true, false, true}, {false, true, false}};
  for (const Case& c : cases) {
    SCOPED_TRACE(::testing::Message() << c.before << c.click << c.accept);
    QtPlatform platform;
    // Starts opposite to the choice, so the check after the dialog fails if the lambda never read
    // the box.
    bool shown_checked = !c.before;
    QTimer::singleShot(0, [&] {
      auto* dialog = qobject_cast<QFileDialog*>(QApplication::activeModalWidget());
      ASSERT_NE(dialog, nullptr);
      auto* box = dialog->findChild<QCheckBox*>(kFigureAreaOnlyBox);
      ASSERT_NE(box, nullptr);
      shown_checked = box->isChecked();
      if (c.click) box->click();
      if (!c.accept) {
        // Rejecting the dialog gives no choice at all.
        dialog->reject();
        return;
      }
      dialog->selectFile("/tmp/zuzever-sheet.png");
      static_cast<QDialog*>(dialog)->accept();
    });
    const std::optional<PictureFileChoice> choice = platform.PictureFileDialog(c.before);
    EXPECT_EQ(shown_checked, c.before);
    ASSERT_EQ(choice.has_value(), c.accept);
    if (!choice) continue;
    EXPECT_EQ(choice->path, "/tmp/zuzever-sheet.png");
    // The result flips exactly when the box was clicked: false clicked gives true, true clicked
    // gives false, true unclicked stays true.
    EXPECT_EQ(choice->figure_area_only, c.before != c.click);
  }
}

}  // namespace
}  // namespace zuzever
