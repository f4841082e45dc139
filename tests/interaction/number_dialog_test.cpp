// The number dialog's confirmation shows what a typed text will store.
#include <gtest/gtest.h>

#include "interaction/app.h"
#include "interaction/number_dialog.h"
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

}  // namespace
}  // namespace zuzever
