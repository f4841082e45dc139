// Canvas and status bar events, routed by the mode on top.
#include "interaction/command_flow.h"
#include "interaction/events.h"
#include "interaction/keys.h"
#include "support/drawing_fixture.h"

namespace zuzever::testing_view {
namespace {

class Events : public DrawingTest {
 protected:
  Events() {
    app.load_command = [](App& a) { a.platform.MessageBox("load command"); };
  }
};

TEST_F(Events, ThePanelClickTurnsTheLocusSwitchOver) {
  PanelClick(app, 3);
  EXPECT_EQ(app.locus.LocusSW, kTrue);
  EXPECT_EQ(platform.Panel(3), "軌");
  PanelClick(app, 3);
  EXPECT_EQ(app.locus.LocusSW, kFalse);
  EXPECT_EQ(platform.Panel(3), "×軌");
}

TEST_F(Events, APressInModeTwoLoadsAnEmptyFigureAndDragsOtherwise) {
  PanelClick(app, 2);
  CanvasPress(app, 0, 0, kLeftButton);
  EXPECT_EQ(platform.Events(), (std::deque<std::string>{"message: load command", "message: load command"}));
  EXPECT_EQ(app.modes.top, 1);

  AddPoint(app.store, 0.5, 0.5, 1);
  CanvasPress(app, 0, 0, kLeftButton);
  EXPECT_EQ(CurrentMode(app), kModeSelect);
  EXPECT_EQ(platform.Panel(4), "点A");
  EXPECT_TRUE(platform.PanelRaised(4));
  // A right click is Escape: the selection ends, then mode 6.
  CanvasPress(app, 0, 0, kRightButton);
  EXPECT_EQ(CurrentMode(app), kModeDeform);
  CanvasKey(app, kKeyEscape);
  EXPECT_EQ(CurrentMode(app), kModeStandard);
  EXPECT_EQ(app.modes.top, 1);
}

TEST_F(Events, DraggingFollowsPressesAndMovesWithTheLeftButtonOnly) {
  const ObjRef a = AddPoint(app.store, 0.5, 0.5, 1);
  CanvasPress(app, 0, 0, kLeftButton);
  CanvasKey(app, kKeyEnter);  // takes A
  EXPECT_EQ(app.drag.MovingPoint, a.index);
  CanvasMove(app, -0.5f, 0.25f, 0);
  EXPECT_DOUBLE_EQ(app.store.objects.Point(a.index).X, 0.5);
  CanvasMove(app, -0.5f, 0.25f, kLeftButton);
  EXPECT_DOUBLE_EQ(app.store.objects.Point(a.index).X, -0.5);
  CanvasPress(app, 0.25f, 0, kLeftButton);
  EXPECT_DOUBLE_EQ(app.store.objects.Point(a.index).X, 0.25);
  // Up adds half a unit at dp 0.05; the mark is the point's own again.
  app.view.dp = 0.05;
  CanvasKey(app, kKeyUp);
  EXPECT_DOUBLE_EQ(app.store.objects.Point(a.index).Y, 0.5);
  EXPECT_EQ(app.store.objects.Point(a.index).Marker, 1);
}

// A press inside a large circle, just outside a small one within it, is
// nearest the small one: the distance to an outline counts from either side.
TEST_F(Events, APressInsideACircleTakesTheNearestOutline) {
  AddCircle(app.store, 0, 0, 5);
  const ObjRef small = AddCircle(app.store, 0, 0, 0.25);
  StartCommand(app, "NRC");
  CanvasPress(app, 0, 0.3f, kLeftButton);
  EXPECT_EQ(app.pick.CurrentCandidate, small);
}

// A step that moves the point along one axis alone is still a change.
TEST_F(Events, DraggingAPointOnlyUpOrDownMarksTheFigureChanged) {
  struct Case {
    const char* name;
    void (*drag)(App&);
  };
  const Case cases[] = {
      {"pointer", [](App& a) { CanvasMove(a, 0.5f, -0.25f, kLeftButton); }},
      {"up arrow", [](App& a) { CanvasKey(a, kKeyUp); }},
      {"down arrow", [](App& a) { CanvasKey(a, kKeyDown); }},
  };
  const ObjRef a = AddPoint(app.store, 0.5, 0.5, 1);
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    app.modified = false;
    const double y = app.store.objects.Point(a.index).Y;
    CanvasPress(app, 0, 0, kLeftButton);
    CanvasKey(app, kKeyEnter);  // takes A
    c.drag(app);
    EXPECT_DOUBLE_EQ(app.store.objects.Point(a.index).X, 0.5);
    EXPECT_NE(app.store.objects.Point(a.index).Y, y);
    EXPECT_TRUE(app.modified);
    CanvasKey(app, kKeyEscape);
  }
}

}  // namespace
}  // namespace zuzever::testing_view
