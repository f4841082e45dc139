// The vector surface leaves out and cuts shapes where the pixel surface
// does, and places dots of dotted lines on the dots of the pixel surface.
#include <cmath>
#include <functional>
#include <limits>
#include <memory>
#include <set>

#include "support/drawing_fixture.h"
#include "platform/qt/image_canvas.h"
#include "support/svg_picture.h"
#include "vector/svg_canvas.h"
#include "vector/svg_picture.h"

namespace zuzever::testing_view {
namespace {

// Both surfaces are made this size, so shapes and pixels can be compared coordinate for
// coordinate.
constexpr int kWidth = 40;
constexpr int kHeight = 30;
// Used as a coordinate, radius or font size that is no number, which both surfaces must leave out.
constexpr double kNaN = std::numeric_limits<double>::quiet_NaN();

using Drawing = std::function<void(Canvas&)>;

// Draws one Drawing on the SVG surface and on the pixel surface, so each case can set the two
// results side by side.
class VectorCanvasTest : public ::testing::Test {
 protected:
  // The shapes drawn after the background.
  static std::vector<SvgShape> Svg(const Drawing& draw) {
    // The drawing is wrapped so that a Clear to the background comes first, and ReadSvgText parses
    // the written document back into shapes.
    const SvgPicture picture = ReadSvgText(SvgDocument({kWidth, kHeight, 1, [&](Canvas& canvas) {
                                                          canvas.Clear(kBackground);
                                                          draw(canvas);
                                                        },
                                                        std::nullopt}));
    // An empty error means the document parsed, so the shapes can be trusted for the checks that
    // follow.
    EXPECT_EQ(picture.error, "");
    // Guards begin() + 1 against a picture with no shapes at all.
    if (picture.shapes.empty()) return {};
    // The first shape is the background from Clear and is dropped, so an empty result means
    // nothing else was drawn.
    return {picture.shapes.begin() + 1, picture.shapes.end()};
  }

  // No Clear here: the cases check a brand-new ImageCanvas with OnlyBackground, so it must start
  // out all background.
  static std::unique_ptr<ImageCanvas> Png(const Drawing& draw) {
    auto canvas = std::make_unique<ImageCanvas>(kWidth, kHeight);
    draw(*canvas);
    return canvas;
  }
};

TEST_F(VectorCanvasTest, LeavesOutWhatThePixelSurfaceDoesNotDraw) {
  struct Case {
    const char* name;
    Drawing draw;
  };
  const std::vector<Case> cases = {
      {"line wholly left of the canvas",
       [](Canvas& c) { c.DrawLine(-9, 2, -1, 20, kBlack, 1, LineStyle::kSolid); }},
      {"line on the far edge",
       [](Canvas& c) { c.DrawLine(kWidth, 0, kWidth, kHeight, kBlack, 1, LineStyle::kSolid); }},
      {"line with no end",
       [](Canvas& c) { c.DrawLine(kNaN, 2, 5, 5, kBlack, 1, LineStyle::kSolid); }},
      {"line in the background colour",
       [](Canvas& c) { c.DrawLine(0, 0, 20, 20, kBackground, 1, LineStyle::kSolid); }},
      {"circle far below", [](Canvas& c) { c.DrawEllipse(20, 90, 10, 10, kBlack, 1); }},
      {"circle beyond any pixel", [](Canvas& c) { c.DrawEllipse(20, 15, 2e12, 2e12, kBlack, 1); }},
      {"circle of no radius", [](Canvas& c) { c.DrawEllipse(20, 15, kNaN, 3, kBlack, 1); }},
      {"pixel beyond the corner", [](Canvas& c) { c.SetPixel(kWidth + 2, -3, kBlack, 1); }},
      {"rectangle far right", [](Canvas& c) { c.DrawRect(50, 0, 60, 10, kBlack, 1, true); }},
      {"text below the canvas", [](Canvas& c) { c.DrawText(2, kHeight, "A", kBlack, 9); }},
      {"text of no size", [](Canvas& c) { c.DrawText(2, 2, "A", kBlack, kNaN); }},
      {"text in the background colour", [](Canvas& c) { c.DrawText(2, 2, "A", kBackground, 9); }},
  };
  // Each case must leave both surfaces blank, so neither may draw what the other leaves out.
  for (const Case& c : cases) {
    EXPECT_TRUE(OnlyBackground(*Png(c.draw))) << c.name;
    EXPECT_TRUE(Svg(c.draw).empty()) << c.name;
  }
}

// The first line has slope 20/80 = 0.25. Cut at x = 0 it gives y = 5 + 20 * 0.25 = 10, and at x =
// 40 it gives y = 5 + 60 * 0.25 = 20, which the checks below expect.
TEST_F(VectorCanvasTest, CutsLinesAtTheCanvasEdgeAndDrawsTinyCirclesAsAPixel) {
  const std::vector<SvgShape> shapes = Svg([](Canvas& c) {
    c.DrawLine(-20, 5, 60, 25, kBlack, 1, LineStyle::kSolid);
    c.DrawLine(kWidth + 2, 0, kWidth + 2, kHeight, kBlack, 3, LineStyle::kSolid);
    c.DrawEllipse(10, 12, 0.4, 0.3, kBlack, 1);
  });
  ASSERT_EQ(shapes.size(), 3u);
  ASSERT_EQ(shapes[0].tag, "polyline");
  ASSERT_EQ(shapes[0].numbers.size(), 4u);
  EXPECT_NEAR(shapes[0].numbers[0], 0, 1e-3);
  EXPECT_NEAR(shapes[0].numbers[1], 10, 1e-3);
  EXPECT_NEAR(shapes[0].numbers[2], kWidth, 1e-3);
  EXPECT_NEAR(shapes[0].numbers[3], 20, 1e-3);
  // A wide pen reaches onto the canvas from beyond its edge.
  EXPECT_EQ(shapes[1].tag, "polyline");
  EXPECT_EQ(shapes[2].tag, "rect");
  // A 0.4 by 0.3 ellipse at (10, 12) becomes one 1 by 1 rect whose corner is half a pixel up and
  // left of the centre.
  EXPECT_EQ(shapes[2].numbers, (std::vector<double>{9.5, 11.5, 1, 1}));
}

// Along the longer axis: where each dash of the picture starts, and where
// the pixel surface set a dot.
std::set<int> DashStarts(const SvgShape& line) {
  // The numbers are x1, y1, x2 and y2 of a two-point polyline; dashes holds dash length, gap and
  // offset.
  const std::vector<double>& p = line.numbers;
  const bool along_x = std::abs(p[2] - p[0]) >= std::abs(p[3] - p[1]);
  const double start = along_x ? p[0] : p[1];
  const double end = along_x ? p[2] : p[3];
  // The line's length over its extent along the axis, at least 1. Dividing by it turns lengths
  // along the line into distances along the axis; a horizontal line has 1.
  const double stretch = std::hypot(p[2] - p[0], p[3] - p[1]) / std::abs(end - start);
  const double period = (line.dashes.at(0) + line.dashes.at(1)) / stretch;
  // The dash pattern starts the offset before the line's start, so the first dash may begin off
  // the line.
  const double first = start - line.dashes.at(2) / stretch;
  const double dir = end >= start ? 1 : -1;
  EXPECT_NEAR(line.dashes[0] / stretch, 1, 1e-3) << "a dash is a pixel long along the axis";
  std::set<int> starts;
  // A dash that covers part of an end's pixel counts, as that pixel is set.
  // The file holds six digits: a dash start is a pixel edge to within them.
  constexpr double kDigitsSlack = 1e-2;
  // dir makes the same loop walk lines drawn in either direction along the axis.
  for (double m = first; dir * (m - end) <= 0; m += dir * period) {
    // Dashes starting less than a pixel before start are kept, since they still cover the start
    // pixel.
    if (dir * (m - start) > -1) starts.insert(static_cast<int>(std::floor(m + kDigitsSlack)));
  }
  return starts;
}

// Keeps only the coordinate along the longer axis of each black pixel, to match the numbers
// DashStarts yields.
std::set<int> DotPixels(const PixelCanvas& canvas, bool along_x) {
  std::set<int> dots;
  for (const auto& [x, y] : PixelsOf(canvas, kBlack)) dots.insert(along_x ? x : y);
  return dots;
}

TEST_F(VectorCanvasTest, DotsOfDottedLinesLieOnTheDotsOfThePixelSurface) {
  struct Case {
    double x1, y1, x2, y2;
  };
  // Covers both directions along each axis, two diagonals and a line starting off the canvas at x
  // = -8.
  const std::vector<Case> cases = {
      {5.5, 10, 30.2, 10}, {12, 28, 12, 3.4}, {2.5, 1, 35.5, 20}, {37, 2, 4.2, 27}, {-8, 4, 20, 4}};
  for (const Case& c : cases) {
    const Drawing draw = [&](Canvas& canvas) {
      canvas.DrawLine(c.x1, c.y1, c.x2, c.y2, kBlack, 1, LineStyle::kDotted);
    };
    const std::vector<SvgShape> shapes = Svg(draw);
    ASSERT_EQ(shapes.size(), 1u);
    ASSERT_TRUE(shapes[0].dashed);
    // Uses the same axis rule as DashStarts, so the two sets hold the same coordinate.
    const bool along_x = std::abs(c.x2 - c.x1) >= std::abs(c.y2 - c.y1);
    EXPECT_EQ(DashStarts(shapes[0]), DotPixels(*Png(draw), along_x))
        << c.x1 << ", " << c.y1 << " to " << c.x2 << ", " << c.y2;
  }
}

// The SVG surface writes each shape as it is drawn, whatever the layer. The ellipse drawn into
// layer 1 sits between the line and the text, and ClearLayer and PaintLayer add no shapes, which
// leaves exactly three.
TEST_F(VectorCanvasTest, LayersAreDrawnStraightIntoThePictureInTheOrderDrawn) {
  const std::vector<SvgShape> shapes = Svg([](Canvas& c) {
    c.DrawLine(0, 1, 10, 1, kBlack, 1, LineStyle::kSolid);
    c.DrawInto(1);
    c.DrawEllipse(20, 15, 5, 5, kRed, 1);
    c.DrawInto(kSurface);
    c.ClearLayer(1);
    c.PaintLayer(1);
    c.DrawText(3, 3, "P", kRed, 9);
  });
  ASSERT_EQ(shapes.size(), 3u);
  EXPECT_EQ(shapes[0].tag, "polyline");
  EXPECT_EQ(shapes[1].tag, "ellipse");
  EXPECT_EQ(shapes[1].colour, kRed);
  EXPECT_EQ(shapes[2].text, "P");
}

// Markup characters come back as drawn. A control byte and each byte of a malformed UTF-8 sequence
// read back as one U+FFFD each, while 0x7F is kept.
TEST_F(VectorCanvasTest, TextsOfAnyBytesStayWellFormedInTheCanvasFontAndNoOther) {
  struct Case {
    std::string drawn, read;
  };
  const std::vector<Case> cases = {
      {"A<B & \"C\">", "A<B & \"C\">"},
      {"中点  = 3.", "中点  = 3."},
      {"a\x01" "b\x7f", "a\uFFFDb\x7f"},
      {"\xE4\xB8x", "\uFFFD\uFFFDx"},
      {"\xED\xA0\x80", "\uFFFD\uFFFD\uFFFD"},
      {"\xC0\xAF", "\uFFFD\uFFFD"},
  };
  for (const Case& c : cases) {
    const std::vector<SvgShape> shapes = Svg([&](Canvas& canvas) { canvas.DrawText(2, 2, c.drawn, kRed, 9); });
    ASSERT_EQ(shapes.size(), 1u) << c.drawn;
    EXPECT_EQ(shapes[0].text, c.read);
    // Every text gets this one font family whatever its characters.
    EXPECT_EQ(shapes[0].font_family, "IPAGothic, monospace");
    EXPECT_EQ(shapes[0].colour, kRed);
  }
}

// Results below half of the fourth decimal print as "0" with no sign, and large values are written
// out with no exponent.
TEST(SvgNumber, RoundsToFourDecimalsWithThePointAndNoTrailingZeros) {
  struct Case {
    double value;
    const char* text;
  };
  const std::vector<Case> cases = {{0, "0"},           {-0.00001, "0"},      {1.5, "1.5"},
                                   {-3.25, "-3.25"},   {2.00006, "2.0001"},  {-0.5, "-0.5"},
                                   {400, "400"},       {1e12, "1000000000000"}, {0.1 + 0.2, "0.3"}};
  for (const Case& c : cases) EXPECT_EQ(SvgNumber(c.value), c.text) << c.value;
}

}  // namespace
}  // namespace zuzever::testing_view
