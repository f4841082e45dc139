// The list of computed numbers: which numbers, their rows' texts and places,
// and that each row's old text is wiped before the new one is written.
#include "support/drawing_fixture.h"
#include "geometry/pipeline.h"
#include "view/number_list.h"

#include <cmath>

namespace zuzever::testing_view {
namespace {

class NumberList : public DrawingTest {
 protected:
  NumberList() : DrawingTest(200, 100) {}
};

std::vector<std::string> Texts(const std::vector<NumberListRow>& rows) {
  std::vector<std::string> texts;
  for (const NumberListRow& row : rows) texts.push_back(row.text);
  return texts;
}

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
  EXPECT_EQ(rows[1].index, 3);
}

TEST_F(NumberList, RowShowsNameAndValueWithItsDigitsCutNotRounded) {
  AddNumber(app.store, "AB", std::sqrt(10.0), 0);
  app.settings.NumOfDigits = 2;
  EXPECT_EQ(NumberListRows(dc())[0].text, " 1:AB =  3.16");
  app.settings.NumOfDigits = 0;
  EXPECT_EQ(NumberListRows(dc())[0].text, " 1:AB =  3.");
}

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
  AddNumber(app.store, "x", 3, kTrue);
  DrawNumberList(dc());
  EXPECT_TRUE(NumberListRows(dc()).empty());
  EXPECT_TRUE(OnlyBackground(canvas));
}

TEST_F(NumberList, TheOldRowIsWipedAndTheNewOneWrittenInTheCurrentTextColour) {
  const ObjRef n = AddNumber(app.store, "AB", 1.5, 0);
  app.settings.NumOfDigits = 1;
  TakeSnapshot(app.store);
  DrawNumberList(dc());
  app.store.objects.Number(n.index).Value = 27.25;
  app.canvas.SetTextColor(kRed);
  DrawNumberList(dc());

  PixelCanvas fresh_canvas(200, 100, &texts);
  HeadlessPlatform fresh_platform(fresh_canvas);
  App fresh(fresh_platform);
  AddNumber(fresh.store, "AB", 27.25, 0);
  fresh.settings.NumOfDigits = 1;
  TakeSnapshot(fresh.store);
  fresh.canvas.SetTextColor(kRed);
  DrawNumberList(DrawContextOf(fresh));
  EXPECT_FALSE(PixelsOf(fresh_canvas, kRed).empty());
  EXPECT_EQ(canvas.Pixels(), fresh_canvas.Pixels());
  EXPECT_EQ(app.canvas.TextColor(), kRed);
}

}  // namespace
}  // namespace zuzever::testing_view
