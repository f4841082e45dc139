// The list of computed numbers: which numbers, their rows' texts and places,
// and that each row's old text is wiped before the new one is written.
#include "drawing_fixture.h"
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
  app.NumOfDigits = 2;
  AddNumber(app, "AB", std::sqrt(10.0));
  AddNumber(app, "typed longest", 5, kTrue);
  AddNumber(app, "∠ABC", -45.678);
  AddNumber(app, "", 0.5, 7);  // typed as well
  AddNumber(app, "  C", 2);
  const auto rows = NumberListRows(app);
  EXPECT_EQ(Texts(rows), (std::vector<std::string>{" 1:AB            =  3.16",
                                                   " 3:∠ABC          = -45.67",
                                                   " 5:C             =  2"}));
  EXPECT_EQ(rows[1].index, 3);
}

TEST_F(NumberList, RowShowsNameAndValueWithItsDigitsCutNotRounded) {
  AddNumber(app, "AB", std::sqrt(10.0));
  app.NumOfDigits = 2;
  EXPECT_EQ(NumberListRows(app)[0].text, " 1:AB =  3.16");
  app.NumOfDigits = 0;
  EXPECT_EQ(NumberListRows(app)[0].text, " 1:AB =  3.");
}

TEST_F(NumberList, TheLastNumberIsLowestOneRowAndFortyOnePixelsAboveTheBottom) {
  for (const char* name : {"a", "b", "c"}) AddNumber(app, name, 1);
  const auto rows = NumberListRows(app);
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
  AddNumber(app, "x", 3, kTrue);
  DrawNumberList(app);
  EXPECT_TRUE(NumberListRows(app).empty());
  EXPECT_TRUE(OnlyBackground(canvas));
}

TEST_F(NumberList, TheOldRowIsWipedAndTheNewOneWrittenInTheCurrentTextColour) {
  const ObjRef n = AddNumber(app, "AB", 1.5);
  app.NumOfDigits = 1;
  TakeSnapshot(app.store);
  DrawNumberList(app);
  app.store.Objects.Number(n.index).Value = 27.25;
  app.canvas.SetTextColor(kRed);
  DrawNumberList(app);

  ImageCanvas fresh_canvas(200, 100);
  HeadlessPlatform fresh_platform(fresh_canvas);
  App fresh(fresh_platform);
  AddNumber(fresh, "AB", 27.25);
  fresh.NumOfDigits = 1;
  TakeSnapshot(fresh.store);
  fresh.canvas.SetTextColor(kRed);
  DrawNumberList(fresh);
  EXPECT_FALSE(PixelsOf(fresh_canvas, kRed).empty());
  EXPECT_EQ(canvas.Image(), fresh_canvas.Image());
  EXPECT_EQ(app.canvas.TextColor(), kRed);
}

}  // namespace
}  // namespace zuzever::testing_view
