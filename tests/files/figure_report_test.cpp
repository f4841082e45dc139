/*
 * Tests the plain-text figure report: FigureReportText renders a store and file name as CR LF
 * lines ending in "以上". ReportLines splits that text so whole reports can be compared line by
 * line. The expected lines show the number format: a leading blank for values that are not
 * negative, and no 0 before the point. They also show each slot printed as kind: index.
 */
#include <gtest/gtest.h>

#include <sstream>
#include <vector>

#include "files/figure_report.h"
#include "support/file_fixtures.h"

namespace zuzever {
namespace {

using namespace testing_files;

std::vector<std::string> ReportLines(const FileFigure& figure) {
  const std::string text = FigureReportText(figure.store, figure.CurrentFile);
  // Every report must end with the closing line, even an empty one.
  EXPECT_TRUE(text.ends_with("以上\r\n"));
  std::vector<std::string> lines;
  std::size_t start = 0;
  while (start < text.size()) {
    const std::size_t end = text.find("\r\n", start);
    EXPECT_NE(end, std::string::npos) << "every line ends with CR LF";
    // Stops on a missing CR LF so the loop cannot run forever after the failure is reported.
    if (end == std::string::npos) break;
    lines.push_back(text.substr(start, end - start));
    start = end + 2;
  }
  return lines;
}

TEST(FigureReport, EmptyFigure) {
  FileFigure t;
  const std::vector<std::string> expected = {
      "FileName : untitled", "作図手続き数 :  0", "----------", "----------", "----------",
      "幾何的対象の数", "数   :  0", "点   :  0", "直線 :  0", "円   :  0", "", "----------",
      "----------", "----------", "----------", "----------", "以上"};
  EXPECT_EQ(ReportLines(t), expected);
}

TEST(FigureReport, EveryKindOfObjectWithItsFields) {
  FileFigure t;
  FigureStore& store = t.store;
  AddFreePoint(store, 2.5, -1);
  // The second step is built by hand: a distance from points 1 and 2 into number 1, reported below
  // as "in :  1: 1 ,  1: 2" and "out:  0: 1", so kind 0 is number and kind 1 is point.
  ConstStep& step = store.Step(++store.LMCT);
  step.Code = FixedText("ND2P", kCodeWidth);
  step.Inputs[1] = {kPointKind, 1};
  step.Inputs[2] = {kPointKind, 2};
  step.Outputs[1] = {kNumberKind, 1};
  // Counts in kind order: numbers, points, lines, circles, the same order as the report's count
  // block.
  store.NumOfObj = {1, 2, 1, 1};
  store.objects.Number(1) = GeoNumber{-0.5, kTrue, FixedText("AB", kNumberNameWidth), 0,
                                      FixedText("A+1", kFormulaWidth)};
  GeoPoint& b = store.objects.Point(2);
  b.X = 0;
  b.Y = 2;
  b.BoundKind = 2;
  b.BoundIndex = 1;
  b.Parameter = -0.5;
  b.Marker = 1;
  // A chk of -2 is printed as is, so the report does not reduce it to a flag.
  b.chk = -2;
  b.Color = 12;
  b.LocusColor = 4;
  store.objects.Line(1) = GeoLine{0, 0, 1, -1, kTrue, kSegment, 0.6, -0.8, 7, 0, FixedText("1", kObjectNameWidth)};
  store.objects.Circle(1) = GeoCircle{-1, 0.25, 3, 0, 7, 0, FixedText("円c", kObjectNameWidth)};

  const std::vector<std::string> expected = {
      "FileName : untitled",
      "作図手続き数 :  2",
      "----------",
      " 1:PNEW (新しい点を取る)",
      " 2:ND2P (距離(2点))",
      "----------",
      " 1:PNEW (新しい点を取る)",
      "in :  0: 0 ,  0: 0 ,  0: 0 ,  0: 0 ,  0: 0 , ",
      "out:  1: 1 ,  0: 0 ,  0: 0 ,  0: 0 ,  0: 0 , ",
      " 2:ND2P (距離(2点))",
      "in :  1: 1 ,  1: 2 ,  0: 0 ,  0: 0 ,  0: 0 , ",
      "out:  0: 1 ,  0: 0 ,  0: 0 ,  0: 0 ,  0: 0 , ",
      "----------",
      "幾何的対象の数",
      "数   :  1",
      "点   :  2",
      "直線 :  1",
      "円   :  1",
      "",
      "----------",
      "",
      "名前     : AB" + std::string(38, ' '),
      "値       : -.5",
      "独立/従属:  0",
      "チェック : -1",
      "数式表示 : A+1" + std::string(67, ' '),
      "----------",
      "",
      "名前     : A         ",
      "座標     :  2.5,-1",
      "種類     :  0",
      "独立/従属: -1",
      "束縛状態 :  0, 0 0",
      "チェック : -1",
      "色       :  7",
      "軌跡の色  :  0",
      "",
      "名前     : B         ",
      "座標     :  0, 2",
      "種類     :  1",
      "独立/従属:  0",
      "束縛状態 :  2, 1-.5",
      "チェック : -2",
      "色       :  12",
      "軌跡の色  :  4",
      "----------",
      "",
      "名前     : 1         ",
      "( 0, 0) -( 1,-1)",
      "方向     :  .6,-.8",
      "種類     :  1",
      "チェック : -1",
      "色       :  7",
      "軌跡の色  :  0",
      "----------",
      "",
      "名前     : 円c        ",
      "中心 (-1, .25), 半径:  3",
      "チェック :  0",
      "色       :  7",
      "軌跡の色  :  0",
      "----------",
      "以上",
  };
  EXPECT_EQ(ReportLines(t), expected);
}

TEST(FigureReport, LfLineEndsForTheTool) {
  // Only CR LF pairs become LF; the lone CR in "c\rd" is kept.
  EXPECT_EQ(WithLfLineEnds("a\r\nb\r\n\r\nc\rd\n"), "a\nb\n\nc\rd\n");
}

}  // namespace
}  // namespace zuzever
