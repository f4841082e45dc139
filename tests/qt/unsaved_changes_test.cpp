// The desktop asks before unsaved changes are lost, marks them in the
// title, and keeps a recovery copy that a killed program leaves behind.
#include <gtest/gtest.h>

#include <QAbstractButton>
#include <QMessageBox>
#include <QTimer>
#include <csignal>
#include <cstdlib>
#include <filesystem>

#include "desktop_fixture.h"
#include "interaction/events.h"
#include "model/interface_text.h"
#include "shell/recovery.h"

namespace zuzever {
namespace {

namespace fs = std::filesystem;

constexpr int kTickMs = 10;

// Presses the button of that caption, its access key aside, in every
// question box that opens while it lives, and counts them.
class Answerer {
 public:
  explicit Answerer(const QString& caption) {
    QObject::connect(&timer_, &QTimer::timeout, [this, caption] {
      for (QWidget* widget : QApplication::topLevelWidgets()) {
        auto* box = qobject_cast<QMessageBox*>(widget);
        if (box == nullptr || !box->isVisible()) continue;
        for (QAbstractButton* button : box->buttons()) {
          if (WithoutAccessKey(button->text().toStdString()) != caption.toStdString()) continue;
          ++asked;
          button->click();
          return;
        }
      }
    });
    timer_.start(kTickMs);
  }
  int asked = 0;

 private:
  QTimer timer_;
};

// The desktop as the program starts it, answering the offer of a left copy.
struct NextStart {
  NextStart(const std::string& copies, const QString& answer) : desktop(copies), offer(answer) {
    desktop.Show();
    desktop.OfferRecovery();
  }
  Desktop desktop;
  Answerer offer;
};

void PlacePointA(ShownDesktop& d) {
  d.Menu("mnuPnewFreeP").trigger();
  App& app = d.desktop.app();
  d.desktop.gate().Run([&app] { CanvasPress(app, 1, 2, kLeftButton); });
}

TEST(UnsavedChanges, TheCloseButtonAsksOnlyWhenThereIsSomethingToLose) {
  ShownDesktop clean;
  clean.desktop.window().close();
  EXPECT_FALSE(clean.desktop.window().isVisible());

  ShownDesktop d;
  EXPECT_FALSE(d.desktop.window().isWindowModified());
  PlacePointA(d);
  EXPECT_TRUE(d.desktop.window().isWindowModified());
  {
    Answerer cancel("キャンセル");
    d.desktop.window().close();
    EXPECT_EQ(cancel.asked, 1);
  }
  EXPECT_TRUE(d.desktop.window().isVisible());
  EXPECT_FALSE(d.desktop.app().exit_requested);
  {
    Answerer dont_save("保存しない");
    d.desktop.window().close();
    EXPECT_EQ(dont_save.asked, 1);
  }
  EXPECT_FALSE(d.desktop.window().isVisible());
}

// A program killed after a change offers the figure back at the next
// start, under the figure's own file, which the recent files list instead
// of the copy; one that ended cleanly leaves nothing to offer.
TEST(RecoveryDeathTest, AKilledDesktopOffersItsFigureBackAtTheNextStart) {
  GTEST_FLAG_SET(death_test_style, "threadsafe");
  // The killed child runs this test again from its start, with this
  // process's environment: it finds the same folder there.
  if (!testing::internal::InDeathTestChild()) {
    const fs::path state =
        fs::temp_directory_path() / ("zuzever-state-" + std::to_string(::getpid()));
    fs::remove_all(state);
    ::setenv("XDG_STATE_HOME", state.c_str(), 1);
  }
  const std::string copies = DefaultRecoveryFolder();
  const std::string figure = Example("intersections.dat");
  EXPECT_EXIT(
      {
        ShownDesktop killed(copies);
        killed.desktop.Open(figure);
        PlacePointA(killed);
        std::raise(SIGKILL);
      },
      testing::KilledBySignal(SIGKILL), "");

  {
    NextStart next(copies, "復元する");
    EXPECT_EQ(next.offer.asked, 1);
    EXPECT_GT(next.desktop.app().store.NumOfObj[kPointKind], 1);
    EXPECT_TRUE(next.desktop.window().isWindowModified());
    EXPECT_EQ(next.desktop.app().CurrentFile, figure);
    EXPECT_EQ(next.desktop.recentFiles().Files(), std::vector<std::string>{figure});
    Answerer dont_save("保存しない");
    next.desktop.window().close();
    EXPECT_FALSE(next.desktop.window().isVisible());
  }
  NextStart last(copies, "復元する");
  EXPECT_EQ(last.offer.asked, 0);
  EXPECT_EQ(last.desktop.app().store.NumOfObj[kPointKind], 0);
  fs::remove_all(fs::path(copies).parent_path());
  ::unsetenv("XDG_STATE_HOME");
}

}  // namespace
}  // namespace zuzever
