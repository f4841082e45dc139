#include <gtest/gtest.h>

#include "interaction/canvas_description.h"
#include "interaction/events.h"
#include "interaction/keys.h"
#include "shell/menu_choice.h"
#include "support/figure_builder.h"
#include "support/started_app.h"

namespace zuzever {
namespace {

struct Spoken {
  std::string name;
  std::string description;
};

Spoken Speak(const App& app) {
  const CanvasDescription d = DescribeCanvas(app);
  return {d.name, d.description};
}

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
  app.store.objects.Point(1).X = 1.23456;
  ExpectSpoken(app, {"変形: 点A (1.235, 0.000)", "点Aをドラッグするか、矢印キーで動かしてください"},
               "dragged, rounded to the digits");
  CanvasKey(app, kKeyEscape);

  ChooseMenuItem(app, "mnuPnewFreeP");
  app.store.objects.Point(3).X = -2.5;
  app.store.objects.Point(3).Y = 1;
  ExpectSpoken(app, {"点の追加: 点C (-2.500, 1.000)", "新しい点を置く位置をクリックしてください"}, "pending point");
}

}  // namespace
}  // namespace zuzever
