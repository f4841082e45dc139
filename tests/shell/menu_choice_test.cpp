/*
 * Checks that choosing a menu item by name in a started application does only what the menus let a
 * user reach. Parameterised cases push a mode over the start-up one and compare the returned
 * MenuChoice. Other tests choose items and then inspect the store, the mode stack, switches, check
 * marks and platform events. The MenuTable tests walk the static table itself: only on/off items
 * get checked, top-level labels have distinct access keys, parents come before their children and
 * have no action, and menu codes match registry commands. Each test builds its own StartedApp, so
 * no state carries over between tests.
 */
#include <gtest/gtest.h>

#include <deque>
#include <set>
#include <string>
#include <string_view>

#include "geometry/construction_registry.h"
#include "interaction/app.h"
#include "shell/menu_choice.h"
#include "shell/menu_table.h"
#include "support/figure_builder.h"
#include "support/started_app.h"

namespace zuzever {
namespace {

// One parameter row for the choice test below.
struct ChoiceCase {
  const char* name;
  Int16 mode;  // pushed over the start-up's mode 2, or 0 for none
  MenuChoice expected;
};

class MenuChoiceTest : public ::testing::TestWithParam<ChoiceCase> {};

// The same item can change with the mode: mnuPgaishin is kDone in the start-up mode but kDisabled
// over kModeDeform, while mnuZoomIn stays kDone in both.
TEST_P(MenuChoiceTest, ChoosesOnlyWhatTheMenusLetTheUserReach) {
  const ChoiceCase& c = GetParam();
  StartedApp t;
  if (c.mode != 0) PushMode(t.app, c.mode);
  EXPECT_EQ(ChooseMenuItem(t.app, c.name), c.expected);
}

INSTANTIATE_TEST_SUITE_P(
    Items, MenuChoiceTest,
    ::testing::Values(ChoiceCase{"mnuZoomIn", 0, MenuChoice::kDone},
                      ChoiceCase{"mnuPboundL", 0, MenuChoice::kDone},
                      ChoiceCase{"mnuConstPoint", 0, MenuChoice::kDone},
                      ChoiceCase{"mnuVar", 0, MenuChoice::kDisabled},
                      ChoiceCase{"mnuLocusSetN", 0, MenuChoice::kDisabled},
                      ChoiceCase{"mnuPgaishin", 0, MenuChoice::kDone},
                      ChoiceCase{"mnuPgaishin", kModeDeform, MenuChoice::kDisabled},
                      ChoiceCase{"mnuZoomIn", kModeDeform, MenuChoice::kDone},
                      ChoiceCase{"mnuEditFigDataView", kModeDeform, MenuChoice::kDone},
                      ChoiceCase{"mnuNoSuchItem", 0, MenuChoice::kUnknownItem},
                      ChoiceCase{"", 0, MenuChoice::kUnknownItem}),
    [](const auto& info) {
      // Test names must be non-empty identifiers, so the empty name becomes "Empty". The mode is
      // appended because mnuZoomIn and mnuPgaishin each appear twice and would otherwise clash; a
      // mode of 0 is named by kModeStandard.
      const ChoiceCase& c = info.param;
      return (*c.name ? std::string(c.name) : std::string("Empty")) + "InMode" +
             std::to_string(c.mode == 0 ? Int16{kModeStandard} : c.mode);
    });

TEST(MenuChoice, ItemsThatDoNothingLeaveTheApplicationAsItWas) {
  StartedApp t;
  AddFreePoint(t.app.store, 1, 2);
  // These items are chosen with one free point in the figure. Each must report kDone, yet
  // afterwards there is still one point, the stack is back at its start-up height of 1, and no
  // events are raised.
  for (const char* name : {"mnuPnewBounded", "mnuLocusSet", "mnuFile"}) {
    EXPECT_EQ(ChooseMenuItem(t.app, name), MenuChoice::kDone) << name;
  }
  EXPECT_EQ(t.app.store.NumOfObj[1], 1);
  EXPECT_EQ(t.app.modes.top, 1);
  EXPECT_TRUE(t.platform.Events().empty());
}

TEST(MenuChoice, SwitchItemsTurnTheirSwitchAndItsCheckMark) {
  StartedApp t;
  ASSERT_EQ(ChooseMenuItem(t.app, "mnuLocusOn"), MenuChoice::kDone);
  EXPECT_EQ(t.app.locus.LocusSW, kTrue);
  EXPECT_TRUE(t.app.menus.Checked("mnuLocusOn"));
  EXPECT_FALSE(t.app.menus.Checked("mnuLocusOff"));
  ASSERT_EQ(ChooseMenuItem(t.app, "mnuLocusOff"), MenuChoice::kDone);
  EXPECT_EQ(t.app.locus.LocusSW, kFalse);
  EXPECT_TRUE(t.app.menus.Checked("mnuLocusOff"));

  // The check mark here runs opposite to the switch: setting NotChrDisp to kTrue leaves
  // mnuOchrDisp unchecked.
  ASSERT_EQ(ChooseMenuItem(t.app, "mnuOchrDisp"), MenuChoice::kDone);
  EXPECT_EQ(t.app.settings.NotChrDisp, kTrue);
  EXPECT_FALSE(t.app.menus.Checked("mnuOchrDisp"));

  EXPECT_FALSE(t.app.menus.Checked("mnuOPointSize"));
  ASSERT_EQ(ChooseMenuItem(t.app, "mnuOPointSize"), MenuChoice::kDone);
  EXPECT_TRUE(t.app.settings.large_points);
  EXPECT_TRUE(t.app.menus.Checked("mnuOPointSize"));

  // Zooming in halves dp from its start-up value of kStandardDp.
  ASSERT_EQ(ChooseMenuItem(t.app, "mnuZoomIn"), MenuChoice::kDone);
  EXPECT_EQ(t.app.view.dp, kStandardDp / 2);
}

TEST(MenuChoice, TheFigureReportGoesToTheReportWindow) {
  StartedApp t;
  AddFreePoint(t.app.store, 1, 2);
  ASSERT_EQ(ChooseMenuItem(t.app, "mnuEditFigDataView"), MenuChoice::kDone);
  EXPECT_EQ(t.platform.Events(), std::deque<std::string>{"show: TextViewer"});
  EXPECT_TRUE(t.platform.WindowShown(NonModalWindow::TextViewer));
  EXPECT_TRUE(t.platform.ReportText().starts_with("FileName : untitled\r\n"));
  EXPECT_NE(t.platform.ReportText().find("点   :  1\r\n"), std::string::npos);
}

// Whatever the switches say, a check mark only ever sits on an item that
// shows its state when unchecked too.
TEST(MenuTable, OnlyOnOffItemsAreEverChecked) {
  StartedApp t;
  for (const MenuItem& item : MenuTable()) {
    // Choosing every on/off item once moves the switches away from their start-up state, so marks
    // are checked in states other than the defaults.
    if (IsOnOffItem(item)) ChooseMenuItem(t.app, item.name);
  }
  for (const MenuItem& item : MenuTable()) {
    if (t.app.menus.Checked(item.name)) {
      EXPECT_TRUE(IsOnOffItem(item)) << item.name;
    }
  }
  for (const char* off_at_start :
       {"mnuLocusOn", "mnuOAxis", "mnuOPointSize", "mnuODirect", "mnuObjectList"}) {
    EXPECT_TRUE(IsOnOffItem(*FindMenuItem(off_at_start))) << off_at_start;
  }
}

TEST(MenuTable, EveryTopMenuHasAnAccessKeyOfItsOwn) {
  std::set<char> keys;
  for (const MenuItem& item : MenuTable()) {
    if (!item.parent.empty()) continue;
    const std::string label = MenuLabel(item);
    const std::size_t mark = label.find('&');
    // With no '&' in the label, find returns npos and npos + 1 wraps to 0, so this assertion fails
    // just as it does for a '&' at the very end.
    ASSERT_LT(mark + 1, label.size()) << item.name;
    EXPECT_TRUE(keys.insert(label[mark + 1]).second) << item.name << " shares its key";
  }
}

// Every row hangs under a row above it, so the tree prints in table order.
TEST(MenuTable, EveryParentIsAMenuListedBeforeItsChildren) {
  const auto table = MenuTable();
  for (std::size_t i = 0; i < table.size(); ++i) {
    const MenuItem& item = table[i];
    // Comparing addresses catches a control name used by two rows, because only one of those rows
    // can be the one returned.
    EXPECT_EQ(FindMenuItem(item.name), &item) << "control name used twice: " << item.name;
    if (item.parent.empty()) continue;
    const MenuItem* parent = FindMenuItem(item.parent);
    ASSERT_NE(parent, nullptr) << item.name;
    // Both pointers point into the same table, so this checks that the parent row comes earlier in
    // table order.
    EXPECT_LT(parent, &item) << item.name;
    EXPECT_EQ(parent->action, nullptr) << item.parent << " opens a submenu and has no command";
  }
}

// A menu row names its command by code; every code a command issues can be
// reached, the free point through its own command.
TEST(MenuTable, ConstructionItemsAndRegistryCodesMatch) {
  std::set<std::string_view> in_menus;
  for (const MenuItem& item : MenuTable()) {
    if (item.code.empty()) continue;
    in_menus.insert(item.code);
    const Construction* construction = FindConstruction(item.code);
    ASSERT_NE(construction, nullptr) << item.name << " names no registry entry";
    EXPECT_TRUE(construction->requirement.issued_by_command) << item.name;
  }
  for (const Construction& c : Constructions()) {
    const bool needs_item = c.requirement.issued_by_command && c.code != "PNEW";
    EXPECT_TRUE(!needs_item || in_menus.contains(c.code)) << c.code;
  }
}

}  // namespace
}  // namespace zuzever
