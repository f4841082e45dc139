#pragma once
// The end of every handled event, the one place where a change that has
// ended is recorded: its history entry, the menu items of the history and
// the recovery copy.
namespace zuzever {

struct App;

void SettleChanges(App& app);

}  // namespace zuzever
