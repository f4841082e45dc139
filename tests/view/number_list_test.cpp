// The list of computed numbers: which numbers, their rows' texts and places,
// and that each row's old text is wiped before the new one is written.
#include "support/drawing_fixture.h"
#include "geometry/pipeline.h"
#include "view/number_list.h"
#include "view/text_box.h"

#include <algorithm>
#include <cmath>

namespace zuzever::testing_view {
namespace {

// Every test here draws on a 200 by 100 canvas.
class NumberList : public DrawingTest {
 protected:
  NumberList() : DrawingTest(200, 100) {}
};

// Collects the rows' texts in order, so a whole list compares in one EXPECT_EQ and a failure shows
// every row.
std::vector<std::string> Texts(const std::vector<NumberListRow>& rows) {
  std::vector<std::string> texts;
  for (const NumberListRow& row : rows) texts.push_back(row.text);
  return texts;
}

// Only numbers whose last AddNumber argument is 0 are listed, so "typed longest" and the unnamed 7
// are left out. Each row still shows the number's place among all numbers: AB 1, ∠ABC 3, "  C" 5.
// Values are cut at two digits, so -45.678 shows -45.67, not -45.68. A positive value takes a
// space where the minus would go, and 2 shows no decimal point. The name "  C" appears without its
// leading spaces.
TEST_F(NumberList, ListsComputedNumbersWithNamesPaddedToTheLongest) {
  app.settings.NumOfDigits = 2;
  AddNumber(app.store, "AB", std::sqrt(10.0), 0);
  AddNumber(app.store, "typed longest", 5, kTrue);
  AddNumber(app.store, "∠ABC", -45.678, 0);
  AddNumber(app.store, "", 0.5, 7);  // typed as well
  AddNumber(app.store, "  C", 2, 0);
  const auto rows = NumberListRows(dc());
  EXPECT_EQ(Texts(rows), (std::vector<std::string>{" 1:AB            =  3.16",
                                                   " 3:∠ABC         = -45.67",
                                                   " 5:C             =  2"}));
  // The index is the number's place in the store, so the skipped typed number 2 still counts.
  EXPECT_EQ(rows[1].index, 3);
}

// sqrt(10) is 3.1622…, so two digits give 3.16 and zero digits keep only "3.", point included.
// With one row there is no longer name to pad to, so one space comes before the '='.
TEST_F(NumberList, RowShowsNameAndValueWithItsDigitsCutNotRounded) {
  AddNumber(app.store, "AB", std::sqrt(10.0), 0);
  app.settings.NumOfDigits = 2;
  EXPECT_EQ(NumberListRows(dc())[0].text, " 1:AB =  3.16");
  app.settings.NumOfDigits = 0;
  EXPECT_EQ(NumberListRows(dc())[0].text, " 1:AB =  3.");
}

// With three rows and h the row height, the first row sits 3h + 41dp above the bottom edge at
// -MaxOfY and the last h + 41dp above it. Earlier rows are therefore higher, and every row starts
// at the left edge.
TEST_F(NumberList, TheLastNumberIsLowestOneRowAndFortyOnePixelsAboveTheBottom) {
  for (const char* name : {"a", "b", "c"}) AddNumber(app.store, name, 1, 0);
  const auto rows = NumberListRows(dc());
  ASSERT_EQ(rows.size(), 3u);
  const double dp = app.view.dp;
  const double h = dp * app.canvas.FontSize() * 1.2;
  for (std::size_t k = 0; k < 3; ++k) {
    EXPECT_DOUBLE_EQ(rows[k].x, -app.view.MaxOfX);
    EXPECT_DOUBLE_EQ(rows[k].y, (3.0 - static_cast<double>(k)) * h + 41 * dp - app.view.MaxOfY);
  }
  EXPECT_GT(rows[0].y, rows[2].y);
}

TEST_F(NumberList, NoComputedNumbersDrawNothing) {
  // kTrue marks the number as typed, so it is left out, and with no other number the list has no
  // rows and draws no pixel.
  AddNumber(app.store, "x", 3, kTrue);
  DrawNumberList(dc());
  EXPECT_TRUE(NumberListRows(dc()).empty());
  EXPECT_TRUE(OnlyBackground(canvas));
}

// The four corners are walked in turn by both tests that loop over corners.
constexpr NumberCorner kCorners[] = {NumberCorner::kLowerLeft, NumberCorner::kUpperLeft,
                                     NumberCorner::kUpperRight, NumberCorner::kLowerRight};

// In every corner, a row whose value grew wider leaves nothing of its old
// text: the canvas is the one a first drawing of the new value makes.
TEST_F(NumberList, TheOldRowIsWipedAndTheNewOneWrittenInTheCurrentTextColour) {
  // For each corner, one app draws 1.5 with one digit, then redraws after the value grows to 27.25
  // in red. A second app draws 27.25 in red from the start. Equal canvases show the wider new text
  // covered every pixel of the old one.
  for (const NumberCorner corner : kCorners) {
    SCOPED_TRACE(static_cast<int>(corner));
    PixelCanvas redrawn_canvas(200, 100, &texts);
    HeadlessPlatform redrawn_platform(redrawn_canvas);
    App redrawn(redrawn_platform);
    redrawn.settings.number_corner = corner;
    const ObjRef n = AddNumber(redrawn.store, "AB", 1.5, 0);
    redrawn.settings.NumOfDigits = 1;
    TakeSnapshot(redrawn.store);
    DrawNumberList(DrawContextOf(redrawn));
    redrawn.store.objects.Number(n.index).Value = 27.25;
    redrawn.canvas.SetTextColor(kRed);
    DrawNumberList(DrawContextOf(redrawn));

    PixelCanvas fresh_canvas(200, 100, &texts);
    HeadlessPlatform fresh_platform(fresh_canvas);
    App fresh(fresh_platform);
    fresh.settings.number_corner = corner;
    AddNumber(fresh.store, "AB", 27.25, 0);
    fresh.settings.NumOfDigits = 1;
    TakeSnapshot(fresh.store);
    fresh.canvas.SetTextColor(kRed);
    DrawNumberList(DrawContextOf(fresh));
    // This guards against two blank canvases comparing equal.
    EXPECT_FALSE(PixelsOf(fresh_canvas, kRed).empty());
    EXPECT_EQ(redrawn_canvas.Pixels(), fresh_canvas.Pixels());
    // The redraw must leave the text colour the caller set, so drawing after it continues in red.
    EXPECT_EQ(redrawn.canvas.TextColor(), kRed);
  }
}

// A 200 by 200 canvas splits into four 100-pixel quarters, one per corner.
class NumberListCorners : public DrawingTest {
 protected:
  NumberListCorners() : DrawingTest(200, 200) {}
};

// The list starts at the top edge in an upper corner and keeps the lower
// corners' lift; on the right its longest row ends at the edge and the
// others start where it starts. Its pixels stay in that quarter.
TEST_F(NumberListCorners, EachCornerHoldsTheListInThatQuarterOfTheCanvas) {
  struct Case {
    NumberCorner corner;
    bool right;
    bool top;
  };
  const Case cases[] = {{NumberCorner::kLowerLeft, false, false},
                        {NumberCorner::kUpperLeft, false, true},
                        {NumberCorner::kUpperRight, true, true},
                        {NumberCorner::kLowerRight, true, false}};
  AddNumber(app.store, "AB", 3.25, 0);
  AddNumber(app.store, "CD", -120.5, 0);
  app.settings.NumOfDigits = 2;
  TakeSnapshot(app.store);
  const double dp = app.view.dp;
  // h is the row height in world units, with kRowSpacing between the lines.
  const double h = dp * app.canvas.FontSize() * kRowSpacing;
  for (const Case& c : cases) {
    SCOPED_TRACE(static_cast<int>(c.corner));
    app.settings.number_corner = c.corner;
    const auto rows = NumberListRows(dc());
    ASSERT_EQ(rows.size(), 2u);
    // Every row is placed by the widest text, so on the right the rows share one start.
    const double longest = std::max(TextWidth(dc(), rows[0].text), TextWidth(dc(), rows[1].text));
    // On the right the widest row ends exactly at MaxOfX; on the left every row starts at -MaxOfX.
    const double x = c.right ? app.view.MaxOfX - longest : -app.view.MaxOfX;
    // In an upper corner the first row is at MaxOfY. In a lower corner the two rows stand 2h plus
    // the kListLift lift above -MaxOfY, as in the three-row case above.
    const double y = c.top ? app.view.MaxOfY : 2 * h + kListLift * dp - app.view.MaxOfY;
    for (std::size_t k = 0; k < 2; ++k) {
      EXPECT_DOUBLE_EQ(rows[k].x, x);
      EXPECT_DOUBLE_EQ(rows[k].y, y - static_cast<double>(k) * h);
    }

    // The list is drawn alone on a fresh canvas so that only its pixels are checked. Drawing then
    // returns to the fixture's canvas for the next corner.
    PixelCanvas alone(200, 200, &texts);
    app.canvas.DrawOn(alone);
    DrawNumberList(dc());
    app.canvas.DrawOn(canvas);
    const auto drawn = PixelsOtherThan(alone, kBackground);
    ASSERT_FALSE(drawn.empty());
    for (const auto& [px, py] : drawn) {
      // Pixel columns from 100 are the right half, and pixel rows below 100 are the top half,
      // since rows count downward.
      EXPECT_EQ(px >= 100, c.right) << px << "," << py;
      EXPECT_EQ(py < 100, c.top) << px << "," << py;
    }
  }
}

}  // namespace
}  // namespace zuzever::testing_view
