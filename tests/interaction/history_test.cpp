// The history of changes: how deep it reaches, and the cases of renaming
// that a scenario cannot type.
#include <gtest/gtest.h>

#include <algorithm>

#include "interaction/events.h"
#include "interaction/history.h"
#include "interaction/keys.h"
#include "interaction/object_edit.h"
#include "support/figure_builder.h"
#include "support/started_app.h"

namespace zuzever {
namespace {

// A change as every command makes one: the figure changes, then the
// handler's end records it.
void MovePoint(App& app, double dx) {
  app.store.objects.Point(1).X += dx;
  FigureChanged(app);
  RecordChange(app);
}

TEST(History, HoldsTheLastHundredChangesAndForgetsOlderOnes) {
  StartedApp t;
  AddFreePoint(t.app.store, 0, 0);
  RestartHistory(t.app, true);
  for (std::size_t i = 0; i < kHistoryDepth + 5; ++i) MovePoint(t.app, 1);
  EXPECT_EQ(UndoCount(t.app), kHistoryDepth);
  for (std::size_t i = 0; i < kHistoryDepth + 5; ++i) UndoChange(t.app);
  // Back as far as the oldest change kept, no further.
  EXPECT_EQ(t.app.store.objects.Point(1).X, 5);
  EXPECT_EQ(RedoCount(t.app), kHistoryDepth);
  EXPECT_TRUE(t.app.modified);
}

TEST(History, ANameOfBlanksIsRefusedAndTheSameNameIsNoChange) {
  StartedApp t;
  AddFreePoint(t.app.store, 0, 0);
  SetObjName(t.app.store, {kPointKind, 1}, "A");
  RestartHistory(t.app, true);
  struct Case {
    const char* typed;
    bool refused;
  };
  for (const Case c : {Case{"   ", true}, Case{" A ", false}}) {
    t.platform.ClearEvents();
    t.platform.QueueInput(std::string(c.typed));
    StartObjectEdit(t.app, ObjectEdit::kRename, kPointKind);
    CanvasKey(t.app, kKeyEnter);
    EXPECT_EQ(ObjName(t.app.store, {kPointKind, 1}), "A") << c.typed;
    EXPECT_FALSE(t.app.history.pending) << c.typed;
    const auto& events = t.platform.Events();
    EXPECT_EQ(std::ranges::count(events, "message: 名前が空です。"), c.refused ? 1 : 0) << c.typed;
  }
}

}  // namespace
}  // namespace zuzever
