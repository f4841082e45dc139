#include <gtest/gtest.h>

#include <deque>
#include <string>
#include <vector>

#include "platform/headless_platform.h"

namespace zuzever {
namespace {

struct Headless {
  NullCanvas canvas{41, 31};
  HeadlessPlatform platform{canvas};
};

TEST(HeadlessPlatform, ReportsEveryNonModalWindowShownOrHiddenByItsName) {
  Headless h;
  std::vector<std::string> heard;
  h.platform.SetListener([&heard](const std::string& event) { heard.push_back(event); });
  for (NonModalWindow window : {NonModalWindow::LMSelNum, NonModalWindow::NewConstchk,
                                NonModalWindow::LMfrmAbout, NonModalWindow::TextViewer}) {
    h.platform.ShowWindow(window);
    EXPECT_TRUE(h.platform.WindowShown(window));
    h.platform.HideWindow(window);
    EXPECT_FALSE(h.platform.WindowShown(window));
  }
  const std::vector<std::string> expected = {
      "show: LMSelNum",   "hide: LMSelNum",   "show: NewConstchk", "hide: NewConstchk",
      "show: LMfrmAbout", "hide: LMfrmAbout", "show: TextViewer",  "hide: TextViewer"};
  EXPECT_EQ(heard, expected);
  EXPECT_EQ(h.platform.Events(), std::deque<std::string>(expected.begin(), expected.end()));
}

TEST(HeadlessPlatform, StartsNoProgramUnlessToldToButRecordsEachRequest) {
  Headless h;
  EXPECT_FALSE(h.platform.StartProgram({"/opt/info/sysinfo"}));
  h.platform.SetProgramsStart(true);
  EXPECT_TRUE(h.platform.StartProgram({"sysinfo", "--all"}));
  const std::vector<std::vector<std::string>> expected = {{"/opt/info/sysinfo"},
                                                          {"sysinfo", "--all"}};
  EXPECT_EQ(h.platform.StartedPrograms(), expected);
  EXPECT_TRUE(h.platform.Events().empty());
}

}  // namespace
}  // namespace zuzever
