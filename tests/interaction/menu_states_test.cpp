/*
 * Checks that MenuStates reports every item as enabled and unchecked until it is set otherwise. A
 * change to one item leaves other items unaffected, and setting a value back restores the earlier
 * answer.
 */
#include <gtest/gtest.h>

#include "interaction/menu_state.h"

namespace zuzever {
namespace {

TEST(MenuStates, ItemsAreEnabledAndUncheckedUntilSetOtherwise) {
  MenuStates states;
  EXPECT_TRUE(states.Enabled("mnuFile"));
  EXPECT_FALSE(states.Checked("mnuFile"));
  states.SetEnabled("mnuFile", false);
  states.SetChecked("mnuOAxis", true);
  EXPECT_FALSE(states.Enabled("mnuFile"));
  EXPECT_TRUE(states.Enabled("mnuOAxis"));
  EXPECT_TRUE(states.Checked("mnuOAxis"));
  states.SetEnabled("mnuFile", true);
  states.SetChecked("mnuOAxis", false);
  EXPECT_TRUE(states.Enabled("mnuFile"));
  EXPECT_FALSE(states.Checked("mnuOAxis"));
}

}  // namespace
}  // namespace zuzever
