// The pixel surface: where shapes land, that drawing again in the
// background erases them exactly, and that far or broken coordinates are
// harmless.
#include <gtest/gtest.h>

#include <cmath>
#include <cstdlib>
#include <limits>
#include <set>
#include <utility>

#include "support/outline_shape.h"
#include "support/pixel_reading.h"

namespace zuzever::testing_view {
namespace {

// A blue ink that differs from the background, so PixelsOf finds only what was drawn.
constexpr Rgb kInk{0, 0, 255};
constexpr double kInf = std::numeric_limits<double>::infinity();
constexpr double kNaN = std::numeric_limits<double>::quiet_NaN();

// The pixels from column from to column to, both included, on row y, in increasing x, the order
// PixelsOf reports.
std::vector<PixelPos> Row(int y, int from, int to) {
  std::vector<PixelPos> row;
  for (int x = from; x <= to; ++x) row.emplace_back(x, y);
  return row;
}

TEST(PixelCanvas, LineSetsBothEndPixelsAndNothingBeyond) {
  PixelCanvas canvas(20, 10);
  // Ends floor to columns 2 and 12; both y values floor to row 3.
  canvas.DrawLine(2.5, 3.5, 12.9, 3.2, kInk, 1, LineStyle::kSolid);
  EXPECT_EQ(PixelsOf(canvas, kInk), Row(3, 2, 12));
}

// Bresenham's walk, a pixel a step, always from the lower end of the longer
// axis: what a thin solid line sets, however it is filled.
std::set<PixelPos> WalkedPixels(int x0, int y0, int x1, int y1) {
  // A line is flat when its x extent is at least its y extent; otherwise the axes are swapped so
  // the loop always steps along the longer one, and they are swapped back when each pixel is
  // stored.
  const bool flat = std::abs(x1 - x0) >= std::abs(y1 - y0);
  if (!flat) {
    std::swap(x0, y0);
    std::swap(x1, y1);
  }
  // Starting from the lower end makes a line and its reverse give the same set.
  if (x0 > x1) {
    std::swap(x0, x1);
    std::swap(y0, y1);
  }
  const int dx = x1 - x0;
  const int dy = std::abs(y1 - y0);
  std::set<PixelPos> pixels;
  // err starts at half the major length and loses dy each step; when it goes below zero the minor
  // coordinate steps toward y1 and dx is added back. For dx 4 and dy 1 the rows are y0, y0, y0,
  // y0+1, y0+1.
  for (int x = x0, y = y0, err = dx / 2; x <= x1; ++x) {
    pixels.insert(flat ? PixelPos{x, y} : PixelPos{y, x});
    err -= dy;
    if (err < 0) {
      y += y1 >= y0 ? 1 : -1;
      err += dx;
    }
  }
  return pixels;
}

TEST(PixelCanvas, ThinLinesSetThePixelsOfAStepByStepWalk) {
  constexpr int kWidth = 9;
  constexpr int kHeight = 7;
  // Every pair of pixels of a 9 by 7 canvas, a pixel to itself included; adding 0.5 puts the ends
  // on pixel centres.
  for (int from = 0; from < kWidth * kHeight; ++from) {
    for (int to = 0; to < kWidth * kHeight; ++to) {
      const int x0 = from % kWidth, y0 = from / kWidth, x1 = to % kWidth, y1 = to / kWidth;
      PixelCanvas canvas(kWidth, kHeight);
      canvas.DrawLine(x0 + 0.5, y0 + 0.5, x1 + 0.5, y1 + 0.5, kInk, 1, LineStyle::kSolid);
      const std::vector<PixelPos> set = PixelsOf(canvas, kInk);
      ASSERT_EQ(std::set<PixelPos>(set.begin(), set.end()), WalkedPixels(x0, y0, x1, y1))
          << x0 << "," << y0 << " to " << x1 << "," << y1;
    }
  }
}

TEST(PixelCanvas, PositionsLandOnThePixelOfTheirFloor) {
  PixelCanvas canvas(10, 10);
  // 3.99 floors to column 3; -0.01 floors to column -1, off the canvas, so it sets nothing.
  canvas.SetPixel(3.99, 4.0, kInk, 1);
  canvas.SetPixel(-0.01, 5, kInk, 1);  // left of the canvas
  EXPECT_EQ(PixelsOf(canvas, kInk), (std::vector<PixelPos>{{3, 4}}));
}

TEST(PixelCanvas, ALineAndItsReverseSetTheSamePixels) {
  PixelCanvas canvas(30, 20);
  canvas.DrawLine(1.2, 1.7, 27.4, 12.1, kInk, 1, LineStyle::kSolid);
  // Columns 1 to 27 after flooring, one pixel per column since the line is flat: 27 pixels.
  EXPECT_EQ(PixelsOf(canvas, kInk).size(), 27u);
  // Drawing the reverse in the background leaves nothing, so it covered every pixel of the forward
  // line.
  canvas.DrawLine(27.4, 12.1, 1.2, 1.7, kBackground, 1, LineStyle::kSolid);
  EXPECT_TRUE(OnlyBackground(canvas));
}

TEST(PixelCanvas, FarAndBrokenCoordinatesAreClippedOrIgnored) {
  struct Case {
    double x1, y1, x2, y2;
    std::vector<PixelPos> expected;
  };
  const std::vector<Case> cases = {
      {-1e300, 5.5, 1e300, 5.5, Row(5, 0, 19)},
      {-1e9, 3.5, 1e9, 3.5, Row(3, 0, 19)},
      {1e12, 0, 1e12 + 5, 3, {}},
      {-1e308, 0.5, 1e308, 0.5, Row(0, 0, 19)},  // longer than a double holds
      {kNaN, 1, 5, 5, {}},
      {0, 1, kInf, 1, {}},
  };
  for (const Case& c : cases) {
    PixelCanvas canvas(20, 10);
    canvas.DrawLine(c.x1, c.y1, c.x2, c.y2, kInk, 1, LineStyle::kSolid);
    // A dotted, 4-wide line is drawn over the solid one; where nothing is expected, neither may
    // set a pixel, and otherwise the canvas is cleared and only the solid line is checked.
    canvas.DrawLine(c.x1, c.y1, c.x2, c.y2, kInk, 4, LineStyle::kDotted);
    if (c.expected.empty()) {
      EXPECT_TRUE(OnlyBackground(canvas)) << c.x1 << " " << c.x2;
    } else {
      canvas.Clear(kBackground);
      canvas.DrawLine(c.x1, c.y1, c.x2, c.y2, kInk, 1, LineStyle::kSolid);
      EXPECT_EQ(PixelsOf(canvas, kInk), c.expected) << c.x1 << " " << c.x2;
    }
  }
  // A canvas given masks, as text drawing is used here; a NaN, infinite or far coordinate in each
  // call must leave only the background.
  ByteMasks masks;
  PixelCanvas canvas(20, 10, &masks);
  canvas.SetPixel(kNaN, 1, kInk, 1);
  canvas.DrawRect(-1e300, kNaN, 5, 5, kInk, 1, true);
  canvas.DrawEllipse(5, 5, kInf, 2, kInk, 1);
  canvas.DrawText(1e15, 0, "A", kInk, 9);
  EXPECT_TRUE(OnlyBackground(canvas));
}

TEST(PixelCanvas, DottedLinesKeepEveryThirdPixelAlongTheLongerAxis) {
  PixelCanvas canvas(20, 10);
  // The kept pixels are those whose coordinate along the longer axis is a multiple of three:
  // columns 0, 3 and on to 18 on row 2, although the line starts at -50, and rows 0, 3, 6 and 9 in
  // column 7.
  canvas.DrawLine(-50, 2, 70, 2, kInk, 1, LineStyle::kDotted);
  canvas.DrawLine(7, 0, 7, 9.9, kInk, 1, LineStyle::kDotted);
  std::vector<PixelPos> expected;
  for (int y = 0; y < 10; ++y) {
    for (int x = 0; x < 20; ++x) {
      if ((y == 2 && x % 3 == 0) || (x == 7 && y % 3 == 0)) expected.emplace_back(x, y);
    }
  }
  EXPECT_EQ(PixelsOf(canvas, kInk), expected);
}

TEST(PixelCanvas, PenWidthIsASquareAroundEachPixel) {
  PixelCanvas canvas(20, 10);
  // A 3-wide pen puts a 3 by 3 square on each pixel of columns 5 to 10 of row 5, giving columns 4
  // to 11 and rows 4 to 6.
  canvas.DrawLine(5, 5, 10, 5, kInk, 3, LineStyle::kSolid);
  std::vector<PixelPos> expected;
  for (int y = 4; y <= 6; ++y) {
    for (int x = 4; x <= 11; ++x) expected.emplace_back(x, y);
  }
  EXPECT_EQ(PixelsOf(canvas, kInk), expected);
  // A 2-wide pen at pixel 15,2 covers columns 15 and 16 and rows 2 and 3, and nothing to the left
  // or above.
  canvas.SetPixel(15.5, 2.5, kInk, 2);  // an even pen reaches right and down
  EXPECT_EQ(PixelAt(canvas, 16, 3), kInk);
  EXPECT_EQ(PixelAt(canvas, 14, 1), kBackground);
}

TEST(PixelCanvas, RectanglesIncludeBothCorners) {
  PixelCanvas canvas(12, 12);
  // The corners are given in reverse and floor to 2,3 and 8,7, a 7 by 5 box whose outline is two
  // rows of 7 and two columns of 3.
  canvas.DrawRect(8.5, 7.5, 2.5, 3.5, kInk, 1, false);
  EXPECT_EQ(PixelsOf(canvas, kInk).size(), 2u * 7 + 2u * 3);
  EXPECT_EQ(PixelAt(canvas, 5, 5), kBackground);
  // Filled, the same box sets all 35 pixels, the outline already drawn included.
  canvas.DrawRect(2.5, 3.5, 8.5, 7.5, kInk, 1, true);
  EXPECT_EQ(PixelsOf(canvas, kInk).size(), 7u * 5);
  // A fill far beyond every edge covers all 144 pixels of the 12 by 12 canvas.
  canvas.DrawRect(-1e300, -1e300, 1e300, 1e300, kInk, 1, true);
  EXPECT_EQ(PixelsOf(canvas, kInk).size(), 144u);
}

TEST(PixelCanvas, CirclesAreSymmetricAboutAPixelCentre) {
  PixelCanvas canvas(41, 31);
  // The centre is that of pixel 20,15, so radius 10 reaches columns 10 and 30 and rows 5 and 25
  // exactly.
  canvas.DrawEllipse(20.5, 15.5, 10, 10, kInk, 1);
  const std::vector<PixelPos> drawn = PixelsOf(canvas, kInk);
  const std::set<PixelPos> set(drawn.begin(), drawn.end());
  for (const PixelPos& p : {PixelPos{30, 15}, PixelPos{10, 15}, PixelPos{20, 5}, PixelPos{20, 25}}) {
    EXPECT_TRUE(set.count(p)) << p.first << "," << p.second;
  }
  EXPECT_FALSE(set.count({31, 15}));
  EXPECT_FALSE(set.count({20, 15}));
  for (const auto& [x, y] : drawn) {
    // Three symmetries around pixel 20,15: mirroring across its column, across its row, and
    // swapping the offsets from it along the two axes.
    EXPECT_TRUE(set.count({40 - x, y}) && set.count({x, 30 - y}) && set.count({y + 5, x - 5}))
        << x << "," << y;
  }
  // Every pixel of the outline touches two others: no gaps.
  for (const auto& [x, y] : drawn) {
    int neighbours = 0;
    for (int dy = -1; dy <= 1; ++dy) {
      for (int dx = -1; dx <= 1; ++dx) neighbours += (dx || dy) && set.count({x + dx, y + dy});
    }
    EXPECT_GE(neighbours, 2) << x << "," << y;
  }
  // Drawing over in the background erases every pixel of the circle.
  canvas.DrawEllipse(20.5, 15.5, 10, 10, kBackground, 1);
  EXPECT_TRUE(OnlyBackground(canvas));
}

// Wherever the centre lies in its pixel, whatever the radius and pen, and
// with the slightly unequal radii that a canvas of not quite square pixels
// gives, a circle is one closed piece, and drawing it again in the
// background colour erases it.
TEST(PixelCanvas, CircleOutlinesAreClosedForEveryRadius) {
  struct Case {
    std::vector<double> radii;
    std::vector<std::pair<double, double>> offsets;  // of the centre within its pixel
    std::vector<int> pens;
  };
  std::vector<double> every_radius;
  // Whole radii from 1 to 150, then some fractional ones, 0.5 among them.
  for (int r = 1; r <= 150; ++r) every_radius.push_back(r);
  for (double r : {0.5, 1.25, 1.5, 2.5, 3.3, 4.75, 7.0175, 10.5, 33.3, 70.7, 99.99, 141.42}) {
    every_radius.push_back(r);
  }
  std::vector<double> some_radii;
  // With the thicker pens only every seventh radius is tried, each 0.3 past a whole number.
  for (int r = 1; r <= 150; r += 7) some_radii.push_back(r + 0.3);
  const Case cases[] = {
      {every_radius, {{0.5, 0.5}, {0, 0}, {0.37, 0.62}, {0.91, 0.1}}, {1}},
      {some_radii, {{0, 0}, {0.37, 0.62}}, {2, 3, 5}},
  };
  // The second radius is scaled by this ratio, so the two radii are slightly unequal.
  constexpr double kPixelAspect = (301.0 / 15) / (401.0 / 20);  // default canvas
  for (const Case& c : cases) {
    for (int pen : c.pens) {
      for (const auto& [dx, dy] : c.offsets) {
        for (double aspect : {1.0, kPixelAspect}) {
          for (double r : c.radii) {
            // The canvas reaches 3 pixels plus the pen beyond the radius on each side, and its
            // middle pixel, half,half, holds the centre before the offset.
            const int half = static_cast<int>(r) + 3 + pen;
            PixelCanvas canvas(2 * half + 1, 2 * half + 1);
            const double cx = half + dx;
            const double cy = half + dy;
            canvas.DrawEllipse(cx, cy, r, r * aspect, kInk, pen);
            const std::string where = "radius " + std::to_string(r) + " pen " +
                                      std::to_string(pen) + " centre " + std::to_string(cx) + "," +
                                      std::to_string(cy) + " aspect " + std::to_string(aspect);
            // The ink must form one connected piece, and ClosedAround must hold for the centre
            // pixel.
            ASSERT_EQ(PiecesOf(canvas, kInk), 1) << where;
            const PixelPos centre{static_cast<int>(cx), static_cast<int>(cy)};
            ASSERT_TRUE(ClosedAround(canvas, centre)) << where;
            canvas.DrawEllipse(cx, cy, r, r * aspect, kBackground, pen);
            // Redrawing in the background leaves no inked piece.
            ASSERT_EQ(PiecesOf(canvas, kInk), 0) << where;  // erased
          }
        }
      }
    }
  }
}

// Copies a rectangle out of the canvas's pixels row by row; rows are Width pixels long, top row
// first.
SurfaceBuffer<std::uint32_t> Part(const PixelCanvas& canvas, int left, int top, int width,
                                  int height) {
  SurfaceBuffer<std::uint32_t> part;
  for (int y = top; y < top + height; ++y) {
    // Start of row y in the row-major pixel buffer.
    const auto row = canvas.Pixels().begin() + y * canvas.Width();
    part.insert(part.end(), row + left, row + left + width);
  }
  return part;
}

// A canvas shows of an outline exactly what a larger canvas shows in the
// same place, wherever the outline crosses its edges; positions within the
// pixels are exact, so both canvases place every pixel alike.
TEST(PixelCanvas, AnOutlineCutByTheEdgesSetsThePixelsOfTheWholeOne) {
  constexpr int kWidth = 64;
  constexpr int kHeight = 48;
  constexpr int kMargin = 64;
  // Centres beyond each edge, just beyond it, over the middle, and beyond two corners.
  const std::pair<double, double> centres[] = {
      {32.25, 70.75}, {32.25, -20.5}, {90.5, 24.25}, {-30.75, 24.25},  // beyond each edge
      {32.25, 52.5},  {32.25, -4.25}, {66.5, 24.25}, {-3.75, 24.25},   // just beyond
      {32.25, 24.25}, {70.75, 60.5},  {-10.25, -8.75},                 // over all, corners
  };
  for (const auto& [cx, cy] : centres) {
    for (const auto& [rx, ry] : {std::pair{30.5, 30.5}, std::pair{40.25, 12.75}}) {
      for (int pen : {1, 3}) {
        PixelCanvas cut(kWidth, kHeight);
        // The larger canvas adds 64 pixels on every side, so the compared part lies away from its
        // edges.
        PixelCanvas whole(kWidth + 2 * kMargin, kHeight + 2 * kMargin);
        cut.DrawEllipse(cx, cy, rx, ry, kInk, pen);
        // The centre moves by a whole 64 pixels, so its position within its pixel is the same on
        // both canvases.
        whole.DrawEllipse(cx + kMargin, cy + kMargin, rx, ry, kInk, pen);
        EXPECT_EQ(cut.Pixels(), Part(whole, kMargin, kMargin, kWidth, kHeight)) << "centre " << cx << "," << cy << " radii " << rx << ","
                                     << ry << " pen " << pen;
      }
    }
  }
}

TEST(PixelCanvas, HugeCirclesCostOnlyTheirVisiblePart) {
  PixelCanvas canvas(41, 31);
  // Radius of ten million pixels whose top passes through row 15.
  canvas.DrawEllipse(20.5, 15.5 + 1e7, 1e7, 1e7, kInk, 1);
  EXPECT_EQ(PixelsOf(canvas, kInk), Row(15, 0, 40));
  canvas.Clear(kBackground);
  canvas.DrawEllipse(-1e300, 0, 1e300, 1e300, kInk, 1);  // too large to place a pixel
  EXPECT_TRUE(OnlyBackground(canvas));
  // A radius of 0 gives a single row, which the 3-wide pen makes three rows deep: 24 pixels.
  canvas.DrawEllipse(5, 5, 3, 0, kInk, 3);  // flat: a row, thick
  EXPECT_EQ(PixelsOf(canvas, kInk).size(), 8u * 3);
  canvas.Clear(kBackground);
  // A radius under one pixel still sets the pixel holding the centre.
  canvas.DrawEllipse(5, 5, 0.3, 0.3, kInk, 1);  // tiny: its centre pixel
  EXPECT_EQ(PixelAt(canvas, 5, 5), kInk);
}

TEST(PixelCanvas, ANewSizeStartsInTheBackgroundAndNoSizeDrawsNothing) {
  ByteMasks masks;
  PixelCanvas canvas(0, 0, &masks);
  // On a canvas of no size every draw and the clear do nothing.
  canvas.DrawLine(0, 0, 10, 10, kInk, 1, LineStyle::kSolid);
  canvas.DrawEllipse(0, 0, 3, 3, kInk, 2);
  canvas.DrawText(0, 0, "A", kInk, 9);
  canvas.Clear(kInk);
  EXPECT_EQ(canvas.Width(), 0);
  // A negative width is refused and the width stays 0.
  canvas.Resize(-5, 3);
  EXPECT_EQ(canvas.Width(), 0);
  // The new size starts in the background, and drawing works again.
  canvas.Resize(4, 3);
  EXPECT_TRUE(OnlyBackground(canvas));
  canvas.SetPixel(1, 1, kInk, 1);
  EXPECT_EQ(PixelAt(canvas, 1, 1), kInk);
}

TEST(PixelCanvas, ALayerKeepsItsPixelsAndPaintsOnlyThoseTheLastDrawnWinning) {
  PixelCanvas canvas(20, 10);
  canvas.Clear(kFill);
  // Drawing now goes into layer 1; the surface keeps its fill until the layer is painted.
  canvas.DrawInto(1);
  canvas.DrawLine(0, 2, 19, 2, kInk, 1, LineStyle::kSolid);
  // Black and the background colour are stored in the layer as colours, so painting sets them too.
  canvas.DrawLine(5, 0, 5, 9, kBlack, 1, LineStyle::kSolid);  // black is a colour, not "nothing"
  canvas.DrawRect(10, 5, 12, 7, kBackground, 1, true);
  EXPECT_TRUE(PixelsOtherThan(canvas, kFill).empty());
  canvas.DrawInto(kSurface);
  canvas.SetPixel(0, 0, kRed, 1);
  // Painting copies only the pixels drawn into the layer, the last drawn winning where they
  // overlap; unset pixels keep the surface, red at 0,0 included.
  canvas.PaintLayer(1);
  canvas.PaintLayer(1);  // painting again changes nothing
  PixelCanvas direct(20, 10);
  direct.Clear(kFill);
  direct.SetPixel(0, 0, kRed, 1);
  direct.DrawLine(0, 2, 19, 2, kInk, 1, LineStyle::kSolid);
  direct.DrawLine(5, 0, 5, 9, kBlack, 1, LineStyle::kSolid);
  direct.DrawRect(10, 5, 12, 7, kBackground, 1, true);
  EXPECT_EQ(canvas.Pixels(), direct.Pixels());
  EXPECT_EQ(PixelAt(canvas, 5, 2), kBlack);
  // The filled rectangle covers columns 10 to 12 and rows 5 to 7, 9 pixels in the background
  // colour.
  EXPECT_EQ(PixelsOf(canvas, kBackground).size(), 9u);
}

TEST(PixelCanvas, LayersAreSeparateAndClearedLayersPaintNothing) {
  ByteMasks masks;
  PixelCanvas canvas(20, 10, &masks);
  canvas.DrawInto(0);
  canvas.DrawEllipse(10, 5, 4, 4, kInk, 2);
  canvas.DrawText(1, 1, "AB", kInk, 9);
  canvas.DrawInto(2);
  canvas.SetPixel(3, 3, kRed, 1);
  // Clearing layer 0 drops the circle and the text drawn into it.
  canvas.ClearLayer(0);
  canvas.DrawInto(kSurface);
  canvas.PaintLayer(0);
  canvas.PaintLayer(1);  // never drawn into
  EXPECT_TRUE(OnlyBackground(canvas));
  canvas.PaintLayer(2);
  EXPECT_EQ(PixelsOtherThan(canvas, kBackground), (std::vector<PixelPos>{{3, 3}}));
  // Only the pixel drawn after the clear is painted, not what was cleared.
  canvas.DrawInto(0);  // drawn into again after the clear: only what is new
  canvas.SetPixel(4, 4, kInk, 1);
  canvas.DrawInto(kSurface);
  canvas.PaintLayer(0);
  EXPECT_EQ(PixelsOf(canvas, kInk), (std::vector<PixelPos>{{4, 4}}));
}

TEST(PixelCanvas, LayerNumbersOutOfRangeMeanTheSurfaceOrNothing) {
  PixelCanvas canvas(10, 10);
  int x = 0;
  // The layer count itself, a negative number and a large one: drawing with them goes to the
  // surface, and clearing or painting them does nothing.
  for (int layer : {kLayerCount, -7, 1000}) {
    canvas.DrawInto(layer);
    canvas.SetPixel(x++, 1, kInk, 1);
    canvas.ClearLayer(layer);
    canvas.PaintLayer(layer);
  }
  // Each of the three SetPixel calls landed on the surface, at columns 0, 1 and 2.
  EXPECT_EQ(PixelsOf(canvas, kInk), Row(1, 0, 2));
}

TEST(PixelCanvas, ALayerDrawnAtAnotherSizeIsEmptyUntilTheSizeComesBack) {
  PixelCanvas canvas(10, 10);
  canvas.DrawInto(0);
  canvas.SetPixel(2, 2, kInk, 1);
  canvas.DrawInto(kSurface);
  canvas.Resize(12, 10);
  canvas.PaintLayer(0);
  // Painted at 12 by 10, the layer drawn at 10 by 10 sets nothing.
  EXPECT_TRUE(OnlyBackground(canvas));
  canvas.Resize(10, 10);
  canvas.PaintLayer(0);
  // Back at 10 by 10, the kept pixel paints again.
  EXPECT_EQ(PixelsOf(canvas, kInk), (std::vector<PixelPos>{{2, 2}}));
  canvas.Resize(12, 10);
  // Drawing into the layer at the new size leaves only what is drawn now; the pixel at 2,2 is
  // gone.
  canvas.DrawInto(0);
  canvas.SetPixel(5, 5, kInk, 1);
  canvas.DrawInto(kSurface);
  canvas.PaintLayer(0);
  EXPECT_EQ(PixelsOf(canvas, kInk), (std::vector<PixelPos>{{5, 5}}));
}

// Painted over a drawn surface, a layer of one colour and one of two leave
// what drawing the same on the surface would, in whole blocks of pixels
// and in a row's last few.
TEST(PixelCanvas, ALayerOfOneOrTwoColoursPaintsAsDrawingOnTheSurface) {
  // The circle is in ink, making a layer of one colour, or in red, making one of two.
  for (const Rgb second : {kInk, kRed}) {
    PixelCanvas layered(21, 9);
    PixelCanvas direct(21, 9);
    for (PixelCanvas* canvas : {&layered, &direct}) {
      // The surface first gets a black line and a filled block, so painting must leave them
      // wherever the layer has nothing.
      canvas->DrawLine(0, 4, 20, 4, kBlack, 1, LineStyle::kSolid);
      canvas->DrawRect(14, 0, 20, 8, kFill, 1, true);
    }
    layered.DrawInto(0);
    for (PixelCanvas* canvas : {&layered, &direct}) {
      canvas->DrawLine(0, 0, 20, 8, kInk, 1, LineStyle::kSolid);
      canvas->DrawEllipse(17, 4, 3, 3, second, 1);
    }
    layered.DrawInto(kSurface);
    layered.PaintLayer(0);
    EXPECT_EQ(layered.Pixels(), direct.Pixels());
  }
}

// A layer keeps up to 255 colours as numbers; a 256th and more make it
// keep the colours themselves, and everything drawn before stays.
TEST(PixelCanvas, ALayerOfMoreColoursThanNumbersPaintsThemAll) {
  constexpr int kColours = 300;
  PixelCanvas layered(kColours, 3);
  PixelCanvas direct(kColours, 3);
  layered.DrawInto(1);
  for (PixelCanvas* canvas : {&layered, &direct}) {
    canvas->DrawLine(0, 0, kColours - 1, 0, kInk, 1, LineStyle::kSolid);
    for (int x = 0; x < kColours; ++x) {
      // Each column gets its own colour: column 257 is 1,1,7, unlike column 1's 1,0,7.
      const Rgb colour{static_cast<std::uint8_t>(x % 256), static_cast<std::uint8_t>(x / 256), 7};
      canvas->SetPixel(x, 1, colour, 1);
      // Every pixel of row 1 and alternate pixels of rows 0 and 2 get these colours; on row 0 they
      // overwrite the ink line at even columns only.
      canvas->SetPixel(x, x % 2 == 0 ? 0 : 2, colour, 1);
    }
  }
  layered.DrawInto(kSurface);
  layered.PaintLayer(1);
  EXPECT_EQ(layered.Pixels(), direct.Pixels());
}

}  // namespace
}  // namespace zuzever::testing_view
