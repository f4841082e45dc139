// The number dialog's confirmation shows what a typed text will store.
#include <gtest/gtest.h>

#include "interaction/app.h"
#include "interaction/command_flow.h"
#include "interaction/events.h"
#include "interaction/keys.h"
#include "interaction/number_dialog.h"
#include "shell/menu_choice.h"
#include "support/figure_builder.h"
#include "support/started_app.h"

namespace zuzever {
namespace {

TEST(NumberDialog, TheConfirmationShowsTheValueTheTextGives) {
  const std::pair<const char*, const char*> cases[] = {
      {"2.5", "2.5"},   {"0.5", "0.5"}, {"-3", "-3"},     {"", "0"},
      {"abc", "0"},     {"1/2", "1"},   {"2.5e3", "2500"}, {"-0.5", "-0.5"},
  };
  StartedApp t;
  for (const auto& [typed, shown] : cases) {
    SetText1(t.app, typed);
    EXPECT_EQ(t.app.numdlg.Label3, shown) << typed;
  }
}

// The dialog says which input it is asked for, in the words of the prompts.
TEST(NumberDialog, ItNamesTheInputItAsksFor) {
  StartedApp t;
  ChooseMenuItem(t.app, "mnuPxy");
  EXPECT_EQ(t.app.numdlg.wanted, "x座標");
  SetText1(t.app, "3");
  PressNewNumberOK(t.app);
  EXPECT_EQ(t.app.numdlg.wanted, "y座標");
  PressNumberCancel(t.app);

  AddFreePoint(t.app.store, 0, 0);
  AddFreePoint(t.app.store, 1, 0);
  StartCommand(t.app, "PT1");
  CanvasKey(t.app, kKeyEnter);  // the point to turn
  CanvasKey(t.app, kKeyEnter);  // the centre
  EXPECT_EQ(t.app.numdlg.wanted, "回転角");
}

}  // namespace
}  // namespace zuzever
