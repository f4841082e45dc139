/*
 * Checks what DescribeCanvas reports as the canvas's name and description while the app is driven
 * through menu items and canvas keys. Speak keeps only those two strings, and ExpectSpoken
 * compares both and tags any failure with the stage it was checked at. The first test follows the
 * name through a pick, a drag and a pending free point. The second checks that a finished step's
 * announcement appears once, then disappears.
 */
#include <gtest/gtest.h>

#include "interaction/canvas_description.h"
#include "interaction/events.h"
#include "interaction/history.h"
#include "interaction/keys.h"
#include "interaction/object_list.h"
#include "shell/menu_choice.h"
#include "support/figure_builder.h"
#include "support/started_app.h"

namespace zuzever {
namespace {

// Only the two spoken strings are kept, so each expectation can be written as a brace pair.
struct Spoken {
  std::string name;
  std::string description;
};

Spoken Speak(const App& app) {
  const CanvasDescription d = DescribeCanvas(app);
  return {d.name, d.description};
}

// The `when` text is streamed onto each failure, so a mismatch shows which stage of a test
// produced it.
void ExpectSpoken(const App& app, const Spoken& expected, const char* when) {
  const Spoken spoken = Speak(app);
  EXPECT_EQ(spoken.name, expected.name) << when;
  EXPECT_EQ(spoken.description, expected.description) << when;
}

// The name follows whatever the keys act on: the highlight, the dragged
// point, the free point still to be placed.
TEST(CanvasDescription, TheNameFollowsThePickTheDragAndThePendingPoint) {
  StartedApp t;
  App& app = t.app;
  app.settings.NumOfDigits = 3;
  AddFreePoint(app.store, 0, 0);
  AddFreePoint(app.store, 4, 0);
  ExpectSpoken(app, {"標準", ""}, "at rest");

  ChooseMenuItem(app, "mnuC2P");
  ExpectSpoken(app, {"選択(作図中): 点A (0.000, 0.000)", "中心となる点を選んでください"}, "first offer");
  CanvasKey(app, kKeyDown);
  ExpectSpoken(app, {"選択(作図中): 点B (4.000, 0.000)", "中心となる点を選んでください"}, "next candidate");
  CanvasKey(app, kKeyEscape);

  ChooseMenuItem(app, "mnuDeform1Pt");
  ExpectSpoken(app, {"選択: 点A (0.000, 0.000)", "動かす点を選んでください"}, "point to drag");
  CanvasKey(app, kKeyEnter);
  // The coordinate is set directly rather than by dragging, so the description must read the
  // point's current value: with NumOfDigits 3, 1.23456 is shown as 1.235.
  app.store.objects.Point(1).X = 1.23456;
  ExpectSpoken(app, {"変形: 点A (1.235, 0.000)", "点Aをドラッグするか、矢印キーで動かしてください"},
               "dragged, rounded to the digits");
  CanvasKey(app, kKeyEscape);

  ChooseMenuItem(app, "mnuPnewFreeP");
  // The pending free point is object 3, named C after A and B, and its shown position follows
  // whatever coordinates it holds.
  app.store.objects.Point(3).X = -2.5;
  app.store.objects.Point(3).Y = 1;
  ExpectSpoken(app, {"点の追加: 点C (-2.500, 1.000)", "新しい点を置く位置をクリックしてください"}, "pending point");
}

// A completed step says what it made, once: the next event is silent
// about it, and so is an undo that brings objects back.
TEST(CanvasDescription, ACompletedStepSaysWhatItMade) {
  const struct {
    const char* item;
    int enters;  // picks taken, or the place of a free point
    std::string made;
    std::string prompt;
  } cases[] = {
      {"mnuPgaishin", 3, "点Dを作図しました: 三角形ABCの外心 ", ""},
      {"mnuPnewFreeP", 1, "点Dを作図しました: 自由な点 ", "新しい点を置く位置をクリックしてください"},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.item);
    StartedApp t;
    App& app = t.app;
    app.settings.NumOfDigits = 2;
    AddFreePoint(app.store, -2, 0);
    AddFreePoint(app.store, 2, 0);
    AddFreePoint(app.store, 0, 3);
    RestartHistory(app, true);
    ChooseMenuItem(app, c.item);
    for (int i = 0; i < c.enters; ++i) CanvasKey(app, kKeyEnter);
    RecordChange(app);
    // The new point is point 4 (D), and its position is rendered by ObjectPlace with 2 digits and
    // appended to the expected text.
    const std::string made = c.made + ObjectPlace(app.store, {kPointKind, 4}, 2);
    // When the mode still has a prompt, the prompt follows the announcement after "。".
    EXPECT_EQ(Speak(app).description, c.prompt.empty() ? made : made + "。" + c.prompt);

    // The Left key is the next event, and after it only the prompt remains.
    CanvasKey(app, kKeyLeft);
    RecordChange(app);
    EXPECT_EQ(Speak(app).description, c.prompt);
    CanvasKey(app, kKeyEscape);
    // Point D is deleted and the deletion undone, and the restored objects must not be announced
    // again.
    ChooseMenuItem(app, "mnuDeleteP");
    CanvasKey(app, kKeyEnter);
    RecordChange(app);
    UndoChange(app);
    RecordChange(app);
    EXPECT_EQ(Speak(app).description, "");
  }
}

}  // namespace
}  // namespace zuzever
