// Recovery copies through `zuzever-tool play --recovery DIR`: a run that
// ends without 終了 leaves its figure as a killed program would, and the
// next run offers it back.
#include <gtest/gtest.h>

#include <algorithm>
#include <array>
#include <filesystem>
#include <sstream>

#include "interaction/events.h"
#include "qt_scenario.h"
#include "shell/menu_choice.h"
#include "shell/recovery.h"
#include "support/file_fixtures.h"
#include "tool_commands.h"

namespace zuzever {
namespace {

using namespace testing_files;
namespace fs = std::filesystem;

constexpr const char* kPlacePointA = "menu mnuPnewFreeP\npress 1 2\nkey 27\n";

class Recovery : public ::testing::Test {
 protected:
  // The transcript of `script` played with the recovery folder.
  std::string Play(const std::string& script) {
    WriteBytes(folder_.File("run.scn"), script);
    std::ostringstream out, err;
    EXPECT_EQ(RunTool({"play", folder_.File("run.scn"), "--recovery", Copies()}, out, err), 0)
        << err.str();
    return out.str();
  }
  std::string Copies() const { return folder_.File("copies"); }
  // The recovery copies in the folder.
  int CopyCount() const {
    if (!fs::exists(Copies())) return 0;
    const auto entries = fs::directory_iterator(Copies());
    return static_cast<int>(std::count_if(fs::begin(entries), fs::end(entries), [](const auto& e) {
      return e.path().extension() == ".dat";
    }));
  }

  // The one recovery copy in the folder; empty when there is none.
  std::string CopyFile() const {
    if (!fs::exists(Copies())) return "";
    for (const auto& entry : fs::directory_iterator(Copies())) {
      if (entry.path().extension() == ".dat") return entry.path().string();
    }
    return "";
  }

  ScratchFolder folder_;
};

constexpr const char* kOffer =
    "question: 前回正しく終了しなかったときの図(untitled)が残っています。復元しますか。 | "
    "復元する / 破棄する / 後で\n";

TEST_F(Recovery, ALeftFigureIsOfferedUntilRestoredOrDiscarded) {
  Play(kPlacePointA);
  EXPECT_EQ(CopyCount(), 1);

  // Nothing chosen is 後で: the copy stays for another time.
  std::string out = Play("print status\nmenu mnuExit\n");
  EXPECT_TRUE(out.starts_with(kOffer)) << out;
  EXPECT_NE(out.find("modified: no"), std::string::npos) << out;
  EXPECT_EQ(CopyCount(), 1);

  // Restored, it counts as unsaved: this run's own copy takes its place.
  out = Play("choose 復元する\nprint status\nprint report\n");
  EXPECT_NE(out.find("> choose 復元する\n" + std::string(kOffer) + "> print status"),
            std::string::npos)
      << out;
  EXPECT_NE(out.find("modified: yes"), std::string::npos) << out;
  EXPECT_NE(out.find("座標     :  1, 2"), std::string::npos) << out;
  EXPECT_EQ(CopyCount(), 1);

  out = Play("choose 破棄する\nprint report\nmenu mnuExit\n");
  EXPECT_NE(out.find("点   :  0"), std::string::npos) << out;
  EXPECT_EQ(CopyCount(), 0);
}

// What a clean end, a save and a new figure leave: nothing to offer.
TEST_F(Recovery, NothingIsLeftWithoutUnsavedChanges) {
  const std::string saved = folder_.File("a.dat");
  const std::string ends[] = {
      "choose 保存しない\nmenu mnuExit\n",
      "file " + saved + "\nmenu mnuSave\n",
      "menu mnuNew\nconfirm yes\n",
  };
  for (const std::string& end : ends) {
    SCOPED_TRACE(end);
    Play(kPlacePointA + end);
    EXPECT_EQ(CopyCount(), 0);
  }
}

// Nothing is written while a drag runs, only once it ends; a figure with a
// file gets its name back.
TEST_F(Recovery, TheRestoredFigureHasItsFileName) {
  const std::string saved = folder_.File("a.dat");
  const std::string drag = std::string(kPlacePointA) + "file " + saved +
                           "\nmenu mnuSave\nmenu mnuDeform1Pt\nkey 13\nmove 3 4\n";
  Play(drag);
  EXPECT_EQ(CopyCount(), 0);
  Play(drag + "key 27\n");
  const std::string out = Play("choose 復元する\nprint settings\nprint report\n");
  EXPECT_NE(out.find("(" + saved + ")が残っています"), std::string::npos) << out;
  EXPECT_NE(out.find("CurrentFile: " + saved + "\n"), std::string::npos) << out;
  EXPECT_NE(out.find("座標     :  3, 4"), std::string::npos) << out;
}

// Two programs at once: each keeps its own copy, and neither offers the
// other's while it runs.
TEST_F(Recovery, TwoProgramsNeverTouchEachOthersCopy) {
  std::ostringstream out_a, out_b;
  QtScenarioSession a(CanvasSize{}, Copies(), out_a);
  QtScenarioSession b(CanvasSize{}, Copies(), out_b);
  a.Start();
  b.Start();
  for (QtScenarioSession* session : {&a, &b}) {
    ChooseMenuItem(session->app, "mnuPnewFreeP");
    CanvasPress(session->app, session == &a ? 1 : 5, 2, kLeftButton);
    KeepRecoveryCopy(session->app);
  }
  EXPECT_EQ(CopyCount(), 2);
  QtScenarioSession c(CanvasSize{}, Copies(), out_a);
  c.Start();
  EXPECT_EQ(out_a.str().find("question:"), std::string::npos) << out_a.str();
}

// The copy is the whole figure: every step and every object of each kind,
// and the restored figure has them all again.
TEST_F(Recovery, TheCopyHoldsEveryStepAndObject) {
  Play("menu mnuPnewFreeP\npress 1 2\npress 3 4\nkey 27\nmenu mnuS2P\nkey 13\nkey 13\n"
       "menu mnuMdis2P\nkey 13\nkey 13\n");
  FileFigure copy;
  copy.CurrentFile = CopyFile();
  ASSERT_TRUE(copy.Read().ok) << copy.CurrentFile;
  EXPECT_EQ(copy.store.LMCT, 4);
  const std::array<Int16, 4> counts = {1, 2, 1, 0};  // numbers, points, lines, circles
  for (Int16 kind = kNumberKind; kind <= kCircleKind; ++kind) {
    EXPECT_EQ(copy.store.NumOfObj[kind], counts[static_cast<std::size_t>(kind)]) << "kind " << kind;
  }

  const std::string out = Play("choose 復元する\nprint report\n");
  EXPECT_NE(out.find("作図手続き数 :  4\n"), std::string::npos) << out;
  EXPECT_NE(out.find("数   :  1\n"), std::string::npos) << out;
  EXPECT_NE(out.find("点   :  2\n"), std::string::npos) << out;
  EXPECT_NE(out.find("直線 :  1\n"), std::string::npos) << out;
}

}  // namespace
}  // namespace zuzever
