/*
 * Tests that start-up leaves the application in a fixed state and that the status line and menus
 * follow it. One check compares the printed menu tree with a fixture file line by line. Other
 * checks cover an empty figure with two standard modes stacked, the caption and the four status
 * panels, and that StartUp resets again from a changed state. A parameterised suite pushes and
 * pops modes and checks which top menus are enabled. Each test builds its own StartedApp, so
 * nothing carries over between tests.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <string>
#include <vector>

#include "interaction/app.h"
#include "interaction/menu_state.h"
#include "interaction/status_line.h"
#include "shell/menu_tree_text.h"
#include "shell/view_commands.h"
#include "support/file_fixtures.h"
#include "support/started_app.h"

namespace zuzever {
namespace {

using testing_files::ReadBytes;

// Splits on '\n' and drops the newlines; a trailing newline adds no empty last line, so "a\nb\n"
// and "a\nb" both give {"a", "b"}, and empty text gives no lines.
std::vector<std::string> Lines(const std::string& text) {
  std::vector<std::string> lines;
  std::size_t start = 0;
  for (std::size_t end; (end = text.find('\n', start)) != std::string::npos; start = end + 1) {
    lines.push_back(text.substr(start, end - start));
  }
  // The text after the last newline, when there is any.
  if (start < text.size()) lines.push_back(text.substr(start));
  return lines;
}

// Line by line, so that a failure names the item that differs.
void ExpectMenusAsAtStart(const MenuStates& states) {
  const std::string text = MenuTreeText(states);
  const std::vector<std::string> expected =
      Lines(ReadBytes(std::string(ZUZEVER_FIXTURES) + "/shell/menus_at_start.txt"));
  const std::vector<std::string> printed = Lines(text);
  // An unreadable fixture reads as an empty string, so this stops the comparison with one clear
  // failure.
  ASSERT_FALSE(expected.empty());
  const std::string none = "(no line)";
  // Runs to the longer of the two, putting "(no line)" in for the shorter, so a missing or extra
  // line fails at its own index.
  for (std::size_t i = 0; i < std::max(printed.size(), expected.size()); ++i) {
    EXPECT_EQ(i < printed.size() ? printed[i] : none, i < expected.size() ? expected[i] : none)
        << "line " << i + 1;
  }
  // Lines drops the final newline, so whether the printed tree ends with one is checked on the raw
  // text.
  EXPECT_TRUE(text.ends_with('\n'));
}

TEST(StartUp, MenuTreeIsTheWholeTreeWithItsStatesAtStart) {
  StartedApp t;
  ExpectMenusAsAtStart(t.app.menus);
}

// Top 1 means entries 0 and 1 are filled, both standard, and entry 2 is still 0.
TEST(StartUp, LeavesAnEmptyFigureInModeTwoWithCaptionAndPanels) {
  StartedApp t;
  EXPECT_TRUE(testing_files::IsEmptyFigure(t.app.store));
  EXPECT_EQ(t.app.modes.top, 1);
  EXPECT_EQ(t.app.modes.entries[0], kModeStandard);
  EXPECT_EQ(t.app.modes.entries[1], kModeStandard);
  EXPECT_EQ(t.app.modes.entries[2], 0);
  EXPECT_EQ(t.platform.Caption(), "Zuzever - untitled");
  EXPECT_EQ(t.platform.Panel(1), "標準");
  EXPECT_EQ(t.platform.Panel(2), "untitled");
  EXPECT_EQ(t.platform.Panel(3), "×軌");
  EXPECT_EQ(t.platform.Panel(4), "");
  EXPECT_TRUE(t.platform.Events().empty());
}

// Two pushes raise the top to 3; StartUp must bring it back to 1, clear entries 2 and 3, and
// restore the scale and the untitled name.
TEST(StartUp, StartsAgainFromAnyStateAsNew) {
  StartedApp t;
  PushMode(t.app, kModeDeform);
  PushMode(t.app, kModeSelect);
  t.app.view.dp = 0.4;
  t.app.CurrentFile = "/tmp/a.dat";
  StartUp(t.app);
  EXPECT_EQ(t.app.modes.top, 1);
  EXPECT_EQ(t.app.modes.entries[2], 0);
  EXPECT_EQ(t.app.modes.entries[3], 0);
  EXPECT_EQ(t.app.view.dp, kStandardDp);
  EXPECT_EQ(t.platform.Caption(), "Zuzever - untitled");
  ExpectMenusAsAtStart(t.app.menus);
}

// Only the part after the last '/' is shown, both in the caption and in panel two.
TEST(StatusLine, CaptionAndPanelTwoShowTheFileNamePartOfTheCurrentFile) {
  StartedApp t;
  t.app.CurrentFile = "/home/sensei/figures/triangle.dat";
  RefreshStatus(t.app);
  EXPECT_EQ(t.platform.Caption(), "Zuzever - triangle.dat");
  EXPECT_EQ(t.platform.Panel(2), "triangle.dat");
}

// Modes pushed (a negative entry pops one) and the top menus left disabled.
struct MenuStateCase {
  const char* what;
  std::vector<Int16> pushes;
  std::vector<std::string_view> disabled;
};

// An entry equal to -1 in `pushes` pops a mode instead of pushing one.
constexpr Int16 kPop = -1;

class MenuEnabledSetTest : public ::testing::TestWithParam<MenuStateCase> {};

TEST_P(MenuEnabledSetTest, EnablesTheTopMenusAsTheModeOnTopSays) {
  const MenuStateCase& c = GetParam();
  StartedApp t;
  for (Int16 mode : c.pushes) {
    if (mode == kPop) {
      PopMode(t.app);
    } else {
      PushMode(t.app, mode);
    }
  }
  using namespace menus;
  // Every top menu not listed in the case's `disabled` must be enabled; "mnuEdit" is checked by
  // its literal name.
  for (std::string_view name : {mnuFile, mnuDeform, mnuConstruction, mnuMeasure, mnuOption,
                                mnuHelp, mnuZom, mnuLocus, std::string_view("mnuEdit")}) {
    const bool disabled = std::ranges::find(c.disabled, name) != c.disabled.end();
    EXPECT_EQ(t.app.menus.Enabled(name), !disabled) << name;
  }
}

// Shared by the case of dragging and the case of choosing the point to drag, which must disable
// the same five menus.
const std::vector<std::string_view> kDisabledWhileDragging = {
    menus::mnuFile, menus::mnuDeform, menus::mnuConstruction, menus::mnuMeasure, menus::mnuOption};

// The last argument names each instance after `what`. Popping three times from top 1 still leaves
// every menu enabled.
INSTANTIATE_TEST_SUITE_P(
    Modes, MenuEnabledSetTest,
    ::testing::Values(
        MenuStateCase{"AtStart", {}, {}},
        MenuStateCase{"Dragging", {kModeDeform}, kDisabledWhileDragging},
        MenuStateCase{"ChoosingThePointToDrag", {kModeDeform, kModeSelect}, kDisabledWhileDragging},
        MenuStateCase{"BackFromDragging", {kModeDeform, kModeSelect, kPop, kPop}, {}},
        MenuStateCase{"Constructing", {kModeConstructing, kModeSelectForStep}, {}},
        MenuStateCase{"PlacingFreePoints", {kModeAddPoint}, {}},
        MenuStateCase{"PoppedBelowTheBottom", {kPop, kPop, kPop}, {}}),
    [](const auto& info) { return std::string(info.param.what); });

TEST(StatusLine, CheckMarksFollowTheSwitchesAtEveryRefresh) {
  StartedApp t;
  SetLocusSwitch(t.app, kTrue);
  ToggleCharDisplay(t.app);
  EXPECT_TRUE(t.app.menus.Checked(menus::mnuLocusOn));
  EXPECT_FALSE(t.app.menus.Checked(menus::mnuLocusOff));
  EXPECT_FALSE(t.app.menus.Checked(menus::mnuOchrDisp));
  EXPECT_EQ(t.platform.Panel(3), "軌");

  // ToggleAxis changes the switch but not the axis check mark; the mark follows only at the next
  // RefreshStatus.
  ToggleAxis(t.app);
  EXPECT_FALSE(t.app.menus.Checked(menus::mnuOAxis));
  RefreshStatus(t.app);
  EXPECT_TRUE(t.app.menus.Checked(menus::mnuOAxis));
}

}  // namespace
}  // namespace zuzever
