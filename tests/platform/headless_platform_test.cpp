/*
 * Tests HeadlessPlatform on a NullCanvas. Window events reach both a listener and the Events
 * queue, ChooseColour takes its replies from the same queue that QueueInput fills, and
 * StartProgram records every request whether or not it starts the program.
 */
#include <gtest/gtest.h>

#include <deque>
#include <optional>
#include <string>
#include <vector>

#include "platform/headless_platform.h"

namespace zuzever {
namespace {

// canvas is declared before platform, so it is built first and exists when platform is constructed
// from it.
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
  // Events holds the same strings as the listener heard, in the same order.
  EXPECT_EQ(h.platform.Events(), std::deque<std::string>(expected.begin(), expected.end()));
}

// The colour choice shares the queue of input replies; a reply that is no
// palette number cancels, as nothing queued does.
TEST(HeadlessPlatform, ColourChoiceShowsTheCurrentColourAndTakesAPaletteNumber) {
  Headless h;
  // Seven replies are queued for eight calls, so the last call finds the queue empty and also gets
  // nullopt. "16" is out of range, and "-1", "red" and " 3" with its blank are refused.
  for (const char* reply : {"0", "15", "16", "-1", "red", " 3"}) h.platform.QueueInput(reply);
  h.platform.QueueInput(std::nullopt);
  const std::vector<std::optional<int>> expected = {0, 15, std::nullopt, std::nullopt, std::nullopt,
                                                    std::nullopt, std::nullopt, std::nullopt};
  std::vector<std::optional<int>> chosen;
  for (std::size_t i = 0; i < expected.size(); ++i) chosen.push_back(h.platform.ChooseColour(4, ColourUse::kLocus));
  EXPECT_EQ(chosen, expected);
  // Every call, refused or not, adds one "colour: 4" event naming the current colour.
  EXPECT_EQ(h.platform.Events(), std::deque<std::string>(expected.size(), "colour: 4"));
}

// An object is drawn in a colour: 0, which a locus may have, is not offered.
TEST(HeadlessPlatform, ObjectColourChoiceOffersNoColourZero) {
  Headless h;
  for (const char* reply : {"0", "1", "15"}) h.platform.QueueInput(reply);
  std::vector<std::optional<int>> chosen;
  for (int i = 0; i < 3; ++i) chosen.push_back(h.platform.ChooseColour(7, ColourUse::kObject));
  EXPECT_EQ(chosen, (std::vector<std::optional<int>>{std::nullopt, 1, 15}));
}

TEST(HeadlessPlatform, StartsNoProgramUnlessToldToButRecordsEachRequest) {
  Headless h;
  // Refused while starting is off, yet still recorded, as StartedPrograms shows below; requests
  // add no Events.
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
