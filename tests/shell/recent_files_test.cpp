#include "shell/recent_files.h"

#include <gtest/gtest.h>

#include "interaction/app.h"
#include "support/file_fixtures.h"

namespace zuzever {
namespace {

using namespace testing_files;

TEST(RecentFiles, TheLatestComesFirstOnceAndTheOldestDropOut) {
  std::vector<std::string> recent;
  for (int i = 1; i <= 9; ++i) RememberFile(recent, "f" + std::to_string(i));
  EXPECT_EQ(recent, (std::vector<std::string>{"f9", "f8", "f7", "f6", "f5", "f4", "f3", "f2"}));
  RememberFile(recent, "f5");
  EXPECT_EQ(recent, (std::vector<std::string>{"f5", "f9", "f8", "f7", "f6", "f4", "f3", "f2"}));
}

// A file that is there loads and goes first; one that is gone leaves the
// list with a message and the figure as it was.
TEST(RecentFiles, ChoosingOneLoadsItOrDropsItWhenItIsGone) {
  ScratchFolder folder;
  NullCanvas canvas{401, 301};
  HeadlessPlatform platform{canvas};
  App app{platform};
  const std::string there = Fixture("point_a.dat");
  const std::string gone = folder.File("gone.dat");
  std::vector<std::string> recent = {gone, there};

  OpenRecentFile(app, recent, there);
  EXPECT_EQ(app.CurrentFile, there);
  EXPECT_EQ(app.store.NumOfObj[kPointKind], 1);
  EXPECT_TRUE(platform.Events().empty());

  OpenRecentFile(app, recent, gone);
  EXPECT_EQ(recent, std::vector<std::string>{there});
  EXPECT_EQ(app.CurrentFile, there);
  EXPECT_EQ(app.store.NumOfObj[kPointKind], 1);
  ASSERT_EQ(platform.Events().size(), 1u);
  EXPECT_EQ(platform.Events().front(), "message: " + std::string(kRecentFileGoneMessage) + gone);
}

}  // namespace
}  // namespace zuzever
