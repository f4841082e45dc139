// Painting points, lines, circles and labels in world coordinates, the
// colour codes, and erasing by drawing again in colour 0.
#include <algorithm>
#include <cmath>
#include <set>

#include "support/outline_shape.h"
#include "support/drawing_fixture.h"
#include "geometry/pipeline.h"
#include "interaction/mode_stack.h"
#include "view/figure_drawing.h"
#include "view/palette.h"
#include "view/view_transform.h"

namespace zuzever::testing_view {
namespace {

// The two diagonals of a square with side size whose corner is (x0, y0). The set merges the shared
// centre, so size 10 gives 11 + 11 - 1 = 21 pixels, the count checked for the cross mark.
std::vector<PixelPos> Diagonals(int x0, int y0, int size) {
  std::set<PixelPos> pixels;
  for (int k = 0; k <= size; ++k) {
    pixels.insert({x0 + k, y0 + k});
    pixels.insert({x0 + k, y0 + size - k});
  }
  // std::set orders the pairs by x first, so callers that compare with canvas lists must pass the
  // result through SortedByRow.
  return {pixels.begin(), pixels.end()};
}

// Orders pixels by (y, x) to match the row-by-row order of PixelsOf and PixelsOtherThan.
std::vector<PixelPos> SortedByRow(std::vector<PixelPos> pixels) {
  std::sort(pixels.begin(), pixels.end(),
            [](const PixelPos& a, const PixelPos& b) { return std::pair(a.second, a.first) < std::pair(b.second, b.first); });
  return pixels;
}

// Both ends are included, so RowPixels(15, 10, 30) holds 21 pixels.
std::vector<PixelPos> RowPixels(int y, int from, int to) {
  std::vector<PixelPos> row;
  for (int x = from; x <= to; ++x) row.emplace_back(x, y);
  return row;
}

// The pixel of a world position on the 41 x 31 canvas, moved by whole
// pixels.
PixelPos SmallCanvasPixel(double x, double y, PixelPos offset) {
  // Here world x = -1 falls on column 0 and y = 0.75 on row 0. The origin maps to floor(20.5) = 20
  // and floor(15.5) = 15, which is pixel (20, 15), the centre used throughout.
  constexpr double kAcross = 41 / 2.0;  // pixels per world unit
  constexpr double kDown = 31 / 1.5;
  return {static_cast<int>(std::floor((x + 1) * kAcross)) + offset.first,
          static_cast<int>(std::floor((0.75 - y) * kDown)) + offset.second};
}

using FigureDrawing = DrawingTest;

// A cross (marker 1) at the origin runs from (15, 10) to (25, 20) on both diagonals.
TEST_F(FigureDrawing, ACrossMarkSpansFivePixelsEachWayFromItsPoint) {
  DrawPointMark(dc(), app.store.objects.Point(AddPoint(app.store, 0, 0, 1).index));
  EXPECT_EQ(PixelsOtherThan(canvas, kBackground), SortedByRow(Diagonals(15, 10, 10)));
  EXPECT_EQ(PixelsOf(canvas, kBlack).size(), 21u);
}

TEST_F(FigureDrawing, EveryMarkTypeIsErasedByColourZero) {
  // Mark types that draw something; each one must be wiped out completely by the same mark drawn
  // in kEraseColor.
  for (Int16 marker : {0, 1, 2, 3, 4, 5, 20, 21, 22, 23}) {
    GeoPoint p = app.store.objects.Point(AddPoint(app.store, 0.1, -0.2, marker).index);
    DrawPointMark(dc(), p);
    EXPECT_FALSE(PixelsOf(canvas, kBlack).empty()) << marker;
    EXPECT_EQ(PixelsOtherThan(canvas, kBackground), PixelsOf(canvas, kBlack)) << marker;
    p.Color = kEraseColor;
    DrawPointMark(dc(), p);
    EXPECT_TRUE(OnlyBackground(canvas)) << marker;
  }
}

TEST_F(FigureDrawing, MarksTenToSeventeenAreOnePixelInColourZeroOneOrTwo) {
  struct Case {
    Int16 color, marker;
    Rgb expected;
  };
  // Each row is (point colour, marker, expected pixel). For example, colour 7 with marker 10
  // paints kPalette[1], while markers 11 and 17 with colour 7 paint the background colour.
  const Case cases[] = {
      {7, 10, kPalette[1]}, {7, 11, kBackground}, {7, 17, kBackground},
      {0, 11, kPalette[2]}, {0, 12, kPalette[1]}, {5, 10, kPalette[1]},
  };
  for (const Case& c : cases) {
    // The canvas is cleared to kFill rather than the background, so a pixel painted in the
    // background colour still counts as a change.
    canvas.Clear(kFill);
    GeoPoint p = app.store.objects.Point(AddPoint(app.store, 0, 0, c.marker, c.color).index);
    DrawPointMark(dc(), p);
    EXPECT_EQ(PixelAt(canvas, 20, 15), c.expected) << c.color << " " << c.marker;
    // Exactly one pixel changes: 41 × 31 - 1 = 1270 pixels keep the fill.
    EXPECT_EQ(PixelsOf(canvas, kFill).size(), 41u * 31 - 1);
  }
  // Markers outside the listed ranges draw nothing at all.
  for (Int16 marker : {6, 9, 18, 19, 24, -1}) {
    canvas.Clear(kBackground);
    DrawPointMark(dc(), app.store.objects.Point(AddPoint(app.store, 0, 0, marker).index));
    EXPECT_TRUE(OnlyBackground(canvas)) << marker;
  }
}

TEST_F(FigureDrawing, PointsBeyondAThousandAreNotMarkedButTheirLabelsShow) {
  app.view.dp = 100;  // MaxOfX 2000
  SetScreen(app.view, app.canvas);
  const ObjRef far = AddPoint(app.store, 1000.5, 0, 4);
  DrawPointMark(dc(), app.store.objects.Point(far.index));
  EXPECT_TRUE(OnlyBackground(canvas));
  DrawLabel(dc(), far, kDefaultColor);
  EXPECT_FALSE(OnlyBackground(canvas));
  canvas.Clear(kBackground);
  // A point at exactly x = 1000 is still marked, about ten columns right of the centre at this
  // scale.
  DrawPointMark(dc(), app.store.objects.Point(AddPoint(app.store, 1000, 0, 0).index));
  EXPECT_EQ(PixelsOf(canvas, kBlack), (std::vector<PixelPos>{{30, 15}}));
}

TEST_F(FigureDrawing, SegmentsRaysAndLinesReachAsFarAsTheirType) {
  struct Case {
    Int16 type;
    int from, to;  // columns of row 15
  };
  // These are columns of row 15 for a segment from x = -0.5 to x = 0.5: the segment covers 10..30,
  // the ray runs from its start to the right edge, type 3 runs from the left edge to its end
  // point, and a whole line covers 0..40.
  const Case cases[] = {{kSegment, 10, 30}, {kRay, 20, 40}, {3, 0, 20}, {kWholeLine, 0, 40}};
  for (const Case& c : cases) {
    canvas.Clear(kBackground);
    // From x = -0.5 to x = 0: the ray of type 3 starts at the second point.
    const GeoLine line = app.store.objects.Line(AddLineThrough(app.store, -0.5, 0, 0.5, 0, c.type).index);
    GeoLine drawn = line;
    // Moving X1 or X2 to 0 puts the free end at column 20, which tells the two ray directions
    // apart.
    if (c.type == kRay) drawn.X1 = 0;
    if (c.type == 3) drawn.X2 = 0;
    DrawLineObj(dc(), drawn);
    EXPECT_EQ(PixelsOtherThan(canvas, kBackground), RowPixels(15, c.from, c.to)) << c.type;
  }
  canvas.Clear(kBackground);
  // Type 4 draws nothing, and neither does a whole line whose chk is 0.
  GeoLine other = app.store.objects.Line(AddLineThrough(app.store, 0, 0, 1, 0, 4).index);
  DrawLineObj(dc(), other);
  other.LineType = kWholeLine;
  other.chk = 0;
  DrawLineObj(dc(), other);
  EXPECT_TRUE(OnlyBackground(canvas));
}

TEST(FigureDrawingLength, WholeLinesReachFifteenHalfWidthsWhateverTheHeight) {
  PixelCanvas canvas(50, 800);  // MaxOfX 1.225, MaxOfY 19.975
  HeadlessPlatform platform(canvas);
  App app(platform);
  // A vertical whole line through the origin on a tall, narrow canvas.
  DrawLineObj(DrawContextOf(app), app.store.objects.Line(AddLineThrough(app.store, 0, 0, 0, 1, kWholeLine).index));
  const auto drawn = PixelsOtherThan(canvas, kBackground);
  ASSERT_FALSE(drawn.empty());
  // y = 18.375 and y = -18.375 fall on rows 32 and 767.
  EXPECT_EQ(drawn.front(), PixelPos(25, 32));
  EXPECT_EQ(drawn.back(), PixelPos(25, 767));
  // The line is one unbroken column: 736 rows, from 32 through 767.
  EXPECT_EQ(drawn.size(), 767u - 32 + 1);
}

TEST_F(FigureDrawing, CirclesUpToRadiusAThousandAreDrawn) {
  // At 20.5 pixels per unit a radius of 0.25 is about 5 pixels, which puts the left, right, top
  // and bottom of the circle at 15, 25, 10 and 20. The centre and the column just outside stay
  // empty.
  DrawCircleObj(dc(), app.store.objects.Circle(AddCircle(app.store, 0, 0, 0.25).index));
  const auto drawn = PixelsOf(canvas, kBlack);
  const std::set<PixelPos> set(drawn.begin(), drawn.end());
  for (const PixelPos& p : {PixelPos{25, 15}, PixelPos{15, 15}, PixelPos{20, 10}, PixelPos{20, 20}}) {
    EXPECT_TRUE(set.count(p)) << p.first << "," << p.second;
  }
  EXPECT_FALSE(set.count({20, 15}));
  EXPECT_FALSE(set.count({26, 15}));

  canvas.Clear(kBackground);
  // The top of a circle of radius 1000 below the origin passes through it.
  DrawCircleObj(dc(), app.store.objects.Circle(AddCircle(app.store, 0, -1000, 1000.001).index));
  EXPECT_TRUE(OnlyBackground(canvas));
  // A radius of exactly 1000 is drawn, and its top passes through the origin pixel.
  DrawCircleObj(dc(), app.store.objects.Circle(AddCircle(app.store, 0, -1000, 1000).index));
  EXPECT_EQ(PixelAt(canvas, 20, 15), kBlack);
}

// The start-up view on a 401 x 301 canvas: MaxOfX 10, MaxOfY 7.5.
class DefaultCanvasDrawing : public DrawingTest {
 protected:
  DefaultCanvasDrawing() : DrawingTest(401, 301) {}
};

TEST_F(DefaultCanvasDrawing, ACircleIsClosedWhereItsSlopeIsOne) {
  // A radius of 0.35 is 7 pixels. At 45 degrees that is about 4.95 pixels along each axis, so the
  // listed pixels sit 5 off the centre (200, 150).
  DrawCircleObj(dc(), app.store.objects.Circle(AddCircle(app.store, 0, 0, 0.35).index));
  for (const PixelPos& p :
       {PixelPos{195, 145}, PixelPos{205, 145}, PixelPos{195, 155}, PixelPos{205, 155}}) {
    EXPECT_EQ(PixelAt(canvas, p.first, p.second), kBlack) << p.first << "," << p.second;
  }
  // The circle must be one connected piece that closes around its centre, with no gaps where the
  // slope is one.
  EXPECT_EQ(PiecesOf(canvas, kBlack), 1);
  EXPECT_TRUE(ClosedAround(canvas, {200, 150}));
}

// Wherever the point lies within its pixel, the circles of a mark are
// closed: each place listed, a few pixels off the point, stays shut in.
TEST_F(FigureDrawing, MarksMadeOfCirclesAreClosed) {
  struct Case {
    Int16 marker;
    int pieces;  // 0: not checked, the two rings may touch
    std::vector<PixelPos> shut_in;
  };
  const Case cases[] = {
      {2, 1, {{0, 0}}},
      {21, 1, {{0, 0}}},
      {20, 0, {{0, 0}, {0, 4}, {4, 0}}},  // inside the small ring, between the rings
      {22, 1, {{2, 2}, {-2, 2}, {2, -2}, {-2, -2}}},
      {23, 1, {{0, 2}, {0, -2}}},
  };
  const GeoPoint point = app.store.objects.Point(AddPoint(app.store, 0, 0).index);
  for (const Case& c : cases) {
    // The 12 positions run from x = -0.05 to 0.1007 and from y = 0 to 0.1023, about three pixels.
    // This places the point at different spots within its pixel.
    for (int k = 0; k < 12; ++k) {
      const double x = -0.05 + 0.0137 * k;
      const double y = 0.0093 * k;
      GeoPoint p = point;
      p.X = x;
      p.Y = y;
      p.Marker = c.marker;
      DrawPointMark(dc(), p);
      const std::string where =
          "mark " + std::to_string(c.marker) + " at " + std::to_string(x) + "," + std::to_string(y);
      if (c.pieces > 0) {
        EXPECT_EQ(PiecesOf(canvas, kBlack), c.pieces) << where;
      }
      for (const PixelPos& offset : c.shut_in) {
        EXPECT_TRUE(ClosedAround(canvas, SmallCanvasPixel(x, y, offset)))
            << where << " +" << offset.first << "," << offset.second;
      }
      // Each mark is erased before the next position is drawn, so every check sees one mark alone.
      // ASSERT stops the loop at the first position that leaves anything behind.
      p.Color = kEraseColor;
      DrawPointMark(dc(), p);
      ASSERT_TRUE(OnlyBackground(canvas)) << where;
    }
  }
}

TEST_F(FigureDrawing, ALabelSitsBelowRightOfItsPointAndOnlyInsideTheView) {
  const ObjRef a = AddPoint(app.store, 0, 0, 0);
  SetObjName(app.store, a, "A");
  DrawObject(dc(), a, kOwnColorCode);
  const auto drawn = PixelsOf(canvas, kBlack);
  EXPECT_GT(drawn.size(), 5u);
  // Every label pixel lies at or right of column 20 and at or below row 15, the point's pixel.
  for (const auto& [x, y] : drawn) EXPECT_TRUE(x >= 20 && y >= 15) << x << "," << y;

  canvas.Clear(kBackground);
  // At x = 1.5 the point is right of the view, and neither its mark nor its label reaches the
  // canvas.
  const ObjRef outside = AddPoint(app.store, 1.5, 0, 1);  // within the mark limit, right of the view
  DrawObject(dc(), outside, kOwnColorCode);
  EXPECT_TRUE(OnlyBackground(canvas));
}

TEST_F(FigureDrawing, HiddenLabelsStayHiddenOnlyInTheStandardDeformAndComputingModes) {
  const ObjRef a = AddPoint(app.store, 0, 0, 0);
  app.settings.NotChrDisp = kTrue;
  // With NotChrDisp set, these three modes draw no label. In the select-for-step mode the label
  // appears in colour 4, which is kRed.
  for (Int16 mode : {kModeStandard, kModeDeform, kModeComputing}) {
    PushMode(app, mode);
    DrawLabel(dc(), a, 4);
    EXPECT_TRUE(OnlyBackground(canvas)) << mode;
    PopMode(app);
  }
  PushMode(app, kModeSelectForStep);
  DrawLabel(dc(), a, 4);
  EXPECT_FALSE(PixelsOf(canvas, kRed).empty());
  PopMode(app);
  DrawLabel(dc(), a, kEraseColor);  // erasing is never left out
  EXPECT_TRUE(OnlyBackground(canvas));
}

TEST_F(FigureDrawing, ALabelLeavesItsColourAsTheCanvasTextColour) {
  const ObjRef invalid = AddPoint(app.store, 0, 0);
  app.store.objects.Point(invalid.index).chk = 0;
  // An invalid point draws no label here, yet colour 4 is left as the text colour.
  DrawLabel(dc(), invalid, 4);
  EXPECT_EQ(app.canvas.TextColor(), kRed);
  DrawLabel(dc(), ObjRef{kLineKind, 1}, 9);  // no label, no colour
  EXPECT_EQ(app.canvas.TextColor(), kRed);
  app.settings.NotChrDisp = kTrue;  // left out before the colour is set
  DrawLabel(dc(), invalid, 12);
  EXPECT_EQ(app.canvas.TextColor(), kRed);
}

TEST_F(FigureDrawing, ColourCodesChooseOwnLocusOrGivenColour) {
  struct Case {
    Int16 color, locus, code;
    Rgb expected;
  };
  // Each row is (own colour, locus colour, code) and the pixel expected at (25, 15) on a circle of
  // radius 0.25. For example, colour 5 with locus 12 gives kPalette[12] under codes 10 and 19,
  // kRed under 24 and the background under 20.
  const Case cases[] = {
      {7, 0, 0, kBlack},        {0, 0, 3, kPalette[3]}, {5, 0, 3, kPalette[5]},
      {0, 0, 8, kBackground},   {5, 0, 9, kPalette[5]}, {5, 12, 10, kPalette[12]},
      {5, 12, 19, kPalette[12]}, {5, 12, 24, kRed},     {5, 12, 20, kBackground},
      {0, 0, 7, kBlack},
  };
  for (const Case& c : cases) {
    // Cleared to kFill so that codes which paint the background can be seen.
    canvas.Clear(kFill);
    const ObjRef ref = AddCircle(app.store, 0, 0, 0.25, c.color);
    app.store.objects.Circle(ref.index).LocusColor = c.locus;
    DrawObject(dc(), ref, c.code);
    EXPECT_EQ(PixelAt(canvas, 25, 15), c.expected) << c.color << " " << c.code;
  }
}

TEST_F(FigureDrawing, PaletteSwapsZeroAndSevenAndReportsIndicesOutside) {
  // Indices 0 and 7 come back swapped: 0 gives the background and 7 gives black.
  EXPECT_EQ(PaletteColor(platform, 0), kBackground);
  EXPECT_EQ(PaletteColor(platform, 7), kBlack);
  EXPECT_EQ(PaletteColor(platform, 12), (Rgb{255, 0, 0}));
  EXPECT_EQ(PaletteColor(platform, 15), (Rgb{255, 255, 255}));
  EXPECT_TRUE(platform.Events().empty());
  // An index outside 0..15 gives black, and each one adds a "message: <index>" event.
  EXPECT_EQ(PaletteColor(platform, 16), kBlack);
  EXPECT_EQ(PaletteColor(platform, -3), kBlack);
  EXPECT_EQ(platform.Events(), (std::deque<std::string>{"message: 16", "message: -3"}));
}

TEST_F(FigureDrawing, TheDrawPassSkipsColourZeroAndTracePointsAndDrawsCirclesLast) {
  // The point in colour 0 is left out of the pass.
  AddPoint(app.store, -0.5, 0.3, 4, 0);
  AddPoint(app.store, 0.5, 0.3, 12);
  AddLineThrough(app.store, -1, -0.25, 1, -0.25, kWholeLine, 12);  // through the circle's top... and bottom
  AddCircle(app.store, 0, 0, 0.25, 9);
  DrawFigure(dc());
  // Here the line at y = -0.25 meets the bottom of the circle. The circle colour wins, so circles
  // are drawn after lines.
  EXPECT_EQ(PixelAt(canvas, 20, 20), kPalette[9]);  // circle over line
  EXPECT_EQ(PixelAt(canvas, 5, 20), kPalette[12]);
  EXPECT_EQ(PixelsOf(canvas, kBlack).size(), 0u);  // no square, no labels of the skipped points
  // Every painted pixel is either line colour 12 or circle colour 9, so no labels or skipped marks
  // appear.
  const auto drawn = PixelsOtherThan(canvas, kBackground);
  EXPECT_EQ(PixelsOf(canvas, kPalette[9]).size() + PixelsOf(canvas, kPalette[12]).size(),
            drawn.size());
}

TEST_F(FigureDrawing, LargePointDiscsGrowWithThePenAndLieOverTheLines) {
  struct Case {
    int pen, radius;
  };
  // The disc radius in pixels is the pen width plus one.
  const Case cases[] = {{1, 2}, {2, 3}, {3, 4}, {10, 11}};
  for (const Case& c : cases) {
    canvas.Clear(kFill);
    // The store is emptied for each case, so only the one point and two lines are drawn each time.
    app.store = FigureStore{};
    AddPoint(app.store, 0, 0, kDotMarker, 4);  // pixel (20, 15)
    AddLineThrough(app.store, -1, 0, 1, 0, kWholeLine, 12);
    AddLineThrough(app.store, 0, -1, 0, 1, kWholeLine, 12);
    app.settings.large_points = true;
    app.canvas.SetLineWidth(c.pen);
    DrawFigure(dc());
    for (const PixelPos& edge : {PixelPos{20 + c.radius, 15}, PixelPos{20 - c.radius, 15},
                                 PixelPos{20, 15 + c.radius}, PixelPos{20, 15 - c.radius}}) {
      // The disc edge is red (colour 4) even where the lines cross it, so discs are drawn over
      // lines. One pixel further out shows the line colour.
      EXPECT_EQ(PixelAt(canvas, edge.first, edge.second), kRed) << c.pen;
    }
    EXPECT_EQ(PixelAt(canvas, 20 + c.radius + 1, 15), kPalette[12]) << c.pen;
  }
}

TEST_F(FigureDrawing, OverridesReplaceMarkAndColourWithoutALabel) {
  const ObjRef a = AddPoint(app.store, 0, 0, 1);
  // Marker 2 in colour 4 replaces the point's own cross and colour. Only red pixels appear, so no
  // label is drawn.
  DrawWithOverrides(dc(), a, 2, 4);
  const auto red = PixelsOf(canvas, kRed);
  EXPECT_EQ(PixelAt(canvas, 20, 11), kRed);  // a circle of radius 4 pixels
  EXPECT_EQ(PixelsOtherThan(canvas, kBackground), red);
  // -1 for both keeps the point's own mark and colour. Colour 0 then erases both the cross and the
  // circle.
  DrawWithOverrides(dc(), a, -1, -1);  // its own cross in black
  EXPECT_EQ(PixelAt(canvas, 15, 10), kBlack);
  DrawWithOverrides(dc(), a, -1, 0);
  DrawWithOverrides(dc(), a, 2, 0);
  EXPECT_TRUE(OnlyBackground(canvas));
}

TEST_F(FigureDrawing, DrawingThenErasingWithCodeTwentyLeavesTheBackground) {
  const ObjRef a = AddPoint(app.store, 0.2, 0.1, 1);
  const ObjRef b = AddPoint(app.store, -0.4, -0.3, 3);
  const ObjRef refs[] = {a, b, AddLineThrough(app.store, -0.4, -0.3, 0.2, 0.1, kWholeLine),
                         AddLineThrough(app.store, -0.4, -0.3, 0.2, 0.1, kSegment),
                         AddLineThrough(app.store, -0.4, 0.3, 0.2, 0.1, kRay), AddCircle(app.store, 0.1, 0, 0.4)};
  TakeSnapshot(app.store);
  // Code kOwnColorCode draws each object and kEraseCode erases it. Together they must leave the
  // canvas exactly as it started.
  for (ObjRef r : refs) DrawObject(dc(), r, kOwnColorCode);
  EXPECT_FALSE(OnlyBackground(canvas));
  for (ObjRef r : refs) DrawObject(dc(), r, kEraseCode);
  EXPECT_TRUE(OnlyBackground(canvas));
}

TEST_F(FigureDrawing, TheLabelSwitchTogglesAndRefreshesTheStatus) {
  platform.SetStatusPanel(1, "");
  // Each call flips NotChrDisp. Panel 1 is rewritten with the text shown in the test.
  ToggleCharDisplay(app);
  EXPECT_EQ(app.settings.NotChrDisp, kTrue);
  EXPECT_EQ(platform.Panel(1), "標準");
  ToggleCharDisplay(app);
  EXPECT_EQ(app.settings.NotChrDisp, kFalse);
}

}  // namespace
}  // namespace zuzever::testing_view
