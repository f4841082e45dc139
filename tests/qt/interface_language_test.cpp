// The windows in English: the program's own texts from the translation,
// Qt's own buttons with them, and back to Japanese afterwards.
#include <gtest/gtest.h>

#include <QDialogButtonBox>
#include <QMenu>
#include <QMenuBar>
#include <QPushButton>

#include "desktop/qt_own_texts.h"
#include "desktop_fixture.h"
#include "platform/qt/interface_translation.h"

namespace zuzever {
namespace {

// A missing button yields a "(no name)" text, so the failing comparison names the button instead
// of dereferencing null.
QString ButtonText(QWidget& window, const char* name) {
  auto* button = window.findChild<QPushButton*>(name);
  return button != nullptr ? button->text() : QString("(no %1)").arg(name);
}

TEST(InterfaceLanguage, TheWindowsSpeakEnglishWhenAskedTo) {
  {
    // The English translation lives only in this block, so it is gone before the Japanese desktop
    // below is built.
    const InterfaceTranslation english(InterfaceLanguage::kEnglish);
    ASSERT_TRUE(english.Loaded());
    // Qt's own texts are switched separately from the program's translation; both are needed for
    // the Cancel button to read "Cancel".
    ASSERT_TRUE(UseQtOwnTexts(*QCoreApplication::instance(), InterfaceLanguage::kEnglish));
    ShownDesktop d;
    QStringList bar;
    for (QAction* menu : d.desktop.window().menuBar()->actions()) bar << menu->text();
    // The bar's titles in order, each with its & access-key marker.
    EXPECT_EQ(bar, QStringList({"&File", "&Move", "&Construct", "Mea&sure", "&Zoom", "&Locus",
                                "&Options", "&Edit", "&Help"}));
    EXPECT_EQ(d.Menu("mnuPgaishin").text(), "Circumcentre");
    EXPECT_EQ(d.desktop.recentFiles().Menu().title(), "Recent Files");
    EXPECT_EQ(d.Panel(1), "Standard");
    EXPECT_EQ(d.Panel(3), "No locus");
    EXPECT_EQ(d.desktop.numberWindow().windowTitle(), "Choose a Number");
    EXPECT_EQ(ButtonText(d.desktop.numberWindow(), "NewNum"), "Add a New Number");
    EXPECT_EQ(d.desktop.confirmWindow().windowTitle(), "New Figure");
    EXPECT_EQ(ButtonText(d.desktop.confirmWindow(), "CommandSave"), "&Save It First");
    EXPECT_EQ(ButtonText(d.desktop.aboutWindow(), "Command1"), "System Information");
    EXPECT_EQ(d.desktop.reportWindow().windowTitle(), "Construction Data Report");
    // A button box built outside the desktop still takes the Qt texts installed above.
    QDialogButtonBox buttons(QDialogButtonBox::Cancel);
    EXPECT_EQ(buttons.button(QDialogButtonBox::Cancel)->text(), "Cancel");
  }
  ASSERT_TRUE(UseQtOwnTexts(*QCoreApplication::instance(), InterfaceLanguage::kJapanese));
  ShownDesktop d;
  // The Japanese File title carries its access key in parentheses.
  EXPECT_EQ(d.desktop.window().menuBar()->actions().value(0)->text(), "ﾌｧｲﾙ(&F)");
  EXPECT_EQ(d.Panel(1), "標準");
  EXPECT_EQ(d.desktop.numberWindow().windowTitle(), "数値の選択");
  QDialogButtonBox buttons(QDialogButtonBox::Cancel);
  EXPECT_EQ(buttons.button(QDialogButtonBox::Cancel)->text(), "キャンセル");
}

}  // namespace
}  // namespace zuzever
