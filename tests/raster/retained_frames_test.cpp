// A kept surface that draws only where a frame differs from the one it
// shows ends every frame with the pixels of the whole frame drawn anew.
#include <gtest/gtest.h>

#include <algorithm>
#include <functional>
#include <string>
#include <string_view>
#include <vector>

#include "support/pixel_reading.h"

namespace zuzever::testing_view {
namespace {

constexpr int kWidth = 150;
constexpr int kHeight = 100;
constexpr Rgb kInk{0, 0, 255};
constexpr Rgb kGreen{0, 128, 0};

// Every frame drawn whole: the canvas base's own frames, a clear and the
// drawing at once.
class WholeFrames : public Canvas {
 public:
  explicit WholeFrames(TextMaskSource* texts) : pixels(kWidth, kHeight, texts) {}
  int Width() const override { return pixels.Width(); }
  int Height() const override { return pixels.Height(); }
  void Clear(Rgb background) override { pixels.Clear(background); }
  void SetPixel(double x, double y, Rgb colour, int width) override {
    pixels.SetPixel(x, y, colour, width);
  }
  void DrawLine(double x1, double y1, double x2, double y2, Rgb colour, int width,
                LineStyle style) override {
    pixels.DrawLine(x1, y1, x2, y2, colour, width, style);
  }
  void DrawRect(double x1, double y1, double x2, double y2, Rgb colour, int width,
                bool filled) override {
    pixels.DrawRect(x1, y1, x2, y2, colour, width, filled);
  }
  void DrawEllipse(double cx, double cy, double rx, double ry, Rgb colour, int width) override {
    pixels.DrawEllipse(cx, cy, rx, ry, colour, width);
  }
  void DrawText(double x, double y, std::string_view utf8, Rgb colour, double size) override {
    pixels.DrawText(x, y, utf8, colour, size);
  }
  void DrawInto(int layer) override { pixels.DrawInto(layer); }
  void ClearLayer(int layer) override { pixels.ClearLayer(layer); }
  void PaintLayer(int layer) override { pixels.PaintLayer(layer); }

  PixelCanvas pixels;
};

// A figure with a line and a text that move with t, shapes that stay, as
// most of a figure does, traces in a layer of one colour and one of two,
// painted over it all.
void DrawFrame(Canvas& canvas, double t, Rgb background) {
  canvas.BeginFrame(background);
  for (int i = 0; i < 24; ++i) canvas.DrawEllipse(6 * i + 3, 70 + i % 5, 2, 2, kBlack, 1);
  canvas.DrawRect(100, 60, 140, 90, kGreen, 1, true);
  canvas.DrawLine(0, 10 + t, 149, 80 - t, kBlack, 1, LineStyle::kSolid);
  canvas.DrawEllipse(75, 50, 30, 20, kRed, 2);
  canvas.DrawText(5 + t, 5, "N" + std::to_string(static_cast<int>(t)), kInk, 9);
  canvas.DrawLine(10, 90, 140, 95, kInk, 3, LineStyle::kDotted);
  canvas.DrawInto(0);
  canvas.DrawEllipse(60 + t, 40, 10, 10, kInk, 1);
  canvas.DrawInto(1);
  canvas.DrawLine(20, 20 + t, 130, 30, static_cast<int>(t) % 2 == 0 ? kRed : kGreen, 1,
                  LineStyle::kSolid);
  canvas.DrawInto(kSurface);
  for (int layer = 0; layer < kLayerCount; ++layer) canvas.PaintLayer(layer);
  canvas.FinishFrame();
}

TEST(RetainedFrames, EveryFrameEndsAsTheWholeFrameDrawnAnew) {
  ByteMasks masks;
  PixelCanvas kept(kWidth, kHeight, &masks);
  WholeFrames whole(&masks);
  auto both = [&](auto draw) {
    draw(static_cast<Canvas&>(kept));
    draw(static_cast<Canvas&>(whole));
  };
  for (int step = 0; step < 24; ++step) {
    const double t = step * 1.7;
    SCOPED_TRACE("step " + std::to_string(step));
    if (step == 5) both([](Canvas& c) { c.SetPixel(140, 5, kRed, 3); });  // a mark between frames
    if (step == 8) both([](Canvas& c) { c.ClearLayer(1); });
    if (step == 11) {
      both([](Canvas& c) {
        c.DrawInto(2);
        c.DrawLine(0, 99, 149, 0, kBlack, 2, LineStyle::kSolid);
        c.DrawInto(kSurface);
      });
    }
    if (step == 14) both([](Canvas& c) { c.DrawText(70, 70, "X", kInk, 9); });
    if (step == 17) {
      kept.Resize(kWidth, kHeight);
      whole.pixels.Resize(kWidth, kHeight);
    }
    const Rgb background = step == 20 ? kFill : kBackground;
    both([&](Canvas& c) { DrawFrame(c, t, background); });
    ASSERT_EQ(kept.Pixels(), whole.pixels.Pixels());
  }
}

TEST(RetainedFrames, AFrameLeftUnfinishedIsDrawnBeforeTheNextClear) {
  PixelCanvas kept(kWidth, kHeight);
  kept.BeginFrame(kBackground);
  kept.DrawLine(0, 0, 149, 99, kInk, 1, LineStyle::kSolid);
  kept.Clear(kFill);
  EXPECT_TRUE(PixelsOf(kept, kInk).empty());
  kept.BeginFrame(kBackground);
  kept.DrawLine(0, 0, 149, 99, kInk, 1, LineStyle::kSolid);
  kept.FinishFrame();
  EXPECT_FALSE(PixelsOf(kept, kInk).empty());
}

// The pixels where two canvases of the same size differ, row by row.
std::vector<PixelPos> PixelsDiffering(const PixelCanvas& one, const PixelCanvas& other) {
  std::vector<PixelPos> differing;
  for (int y = 0; y < one.Height(); ++y) {
    for (int x = 0; x < one.Width(); ++x) {
      if (PixelAt(one, x, y) != PixelAt(other, x, y)) differing.emplace_back(x, y);
    }
  }
  return differing;
}

// A figure as data, so that a case can change one thing about it.
struct FigureShape {
  enum class Kind { kLine, kDottedLine, kEllipse, kFilledRect, kMark, kText };
  Kind kind;
  double a, b, c, d;  // as the canvas call takes them; x y of a mark or a text
  Rgb colour;
  int pen = 1;
  const char* text = "";
};
using Figure = std::vector<FigureShape>;

// Overlapping shapes, so that their order and colours decide pixels.
const Figure kFigure = {
    {FigureShape::Kind::kLine, 10, 10, 140, 60, kBlack},
    {FigureShape::Kind::kFilledRect, 40, 20, 80, 50, kGreen},
    {FigureShape::Kind::kEllipse, 75, 40, 30, 20, kRed, 2},
    {FigureShape::Kind::kText, 50, 30, 0, 0, kInk, 1, "Ab"},
    {FigureShape::Kind::kMark, 120, 15, 0, 0, kRed, 3},
    {FigureShape::Kind::kDottedLine, 10, 90, 140, 85, kInk, 3},
};

void DrawShape(Canvas& canvas, const FigureShape& s) {
  switch (s.kind) {
    case FigureShape::Kind::kLine:
    case FigureShape::Kind::kDottedLine:
      canvas.DrawLine(s.a, s.b, s.c, s.d, s.colour, s.pen,
                      s.kind == FigureShape::Kind::kLine ? LineStyle::kSolid : LineStyle::kDotted);
      break;
    case FigureShape::Kind::kEllipse:
      canvas.DrawEllipse(s.a, s.b, s.c, s.d, s.colour, s.pen);
      break;
    case FigureShape::Kind::kFilledRect:
      canvas.DrawRect(s.a, s.b, s.c, s.d, s.colour, s.pen, true);
      break;
    case FigureShape::Kind::kMark:
      canvas.SetPixel(s.a, s.b, s.colour, s.pen);
      break;
    case FigureShape::Kind::kText:
      canvas.DrawText(s.a, s.b, s.text, s.colour, 9);
      break;
  }
}

// Many shapes that stay ahead of the figure, as most of a figure does, so
// that a change to the figure is drawn only where it differs.
void DrawFigure(Canvas& canvas, const Figure& figure) {
  for (int i = 0; i < 48; ++i) canvas.DrawEllipse(6 * (i % 24) + 3, 94 - 4 * (i / 24), 1, 1, kBlack, 1);
  for (const FigureShape& shape : figure) DrawShape(canvas, shape);
}

void DrawFigureFrame(Canvas& canvas, const Figure& figure) {
  canvas.BeginFrame(kBackground);
  DrawFigure(canvas, figure);
  canvas.FinishFrame();
}

TEST(RetainedFrames, AChangedFigureAndTheOneBeforeItAgainAreDrawnAsIfWhole) {
  struct Case {
    const char* change;
    std::function<void(Figure&)> apply;
  };
  const FigureShape extra{FigureShape::Kind::kLine, 0, 0, 149, 99, kInk, 2};
  const Case cases[] = {
      {"a line's colour", [](Figure& f) { f[0].colour = kRed; }},
      {"a filled rectangle's colour", [](Figure& f) { f[1].colour = kInk; }},
      {"an ellipse's colour", [](Figure& f) { f[2].colour = kGreen; }},
      {"a text's colour", [](Figure& f) { f[3].colour = kRed; }},
      {"a mark's colour", [](Figure& f) { f[4].colour = kInk; }},
      {"an ellipse's pen", [](Figure& f) { f[2].pen = 1; }},
      {"a dotted line made solid", [](Figure& f) { f[5].kind = FigureShape::Kind::kLine; }},
      {"a shape inserted", [&](Figure& f) { f.insert(f.begin() + 2, extra); }},
      {"a shape added last", [&](Figure& f) { f.push_back(extra); }},
      {"a shape removed", [](Figure& f) { f.erase(f.begin() + 1); }},
      {"the last shape removed", [](Figure& f) { f.pop_back(); }},
      {"two shapes swapped", [](Figure& f) { std::swap(f[0], f[1]); }},
      {"a shape moved last", [](Figure& f) { std::rotate(f.begin() + 1, f.begin() + 2, f.end()); }},
  };
  ByteMasks masks;
  for (const Case& c : cases) {
    SCOPED_TRACE(c.change);
    Figure changed = kFigure;
    c.apply(changed);
    PixelCanvas kept(kWidth, kHeight, &masks);
    WholeFrames whole(&masks);
    // The change, and then undone.
    for (const Figure& figure : {kFigure, changed, kFigure}) {
      DrawFigureFrame(kept, figure);
      DrawFigureFrame(whole, figure);
      EXPECT_EQ(PixelsDiffering(kept, whole.pixels), std::vector<PixelPos>{});
    }
  }
}

// A font that arrives after the first frames, as the page's may: until it
// is ready every text's mask is empty.
class LateFont : public TextMaskSource {
 public:
  const PixelMask& Mask(std::string_view utf8, double font_size) override {
    return ready ? font_.Mask(utf8, font_size) : none_;
  }
  bool ready = false;

 private:
  ByteMasks font_;
  PixelMask none_;
};

// The figure's text on the surface and a trace's text in a layer that is
// kept from frame to frame.
void DrawFrameWithTrace(Canvas& canvas) {
  canvas.DrawInto(0);
  canvas.DrawText(90, 60, "T", kRed, 9);
  canvas.DrawInto(kSurface);
  canvas.BeginFrame(kBackground);
  DrawFigure(canvas, kFigure);
  canvas.PaintLayer(0);
  canvas.FinishFrame();
}

TEST(RetainedFrames, TextsDrawnBeforeTheFontWasReadyAreDrawnAgainWhenItIs) {
  LateFont late;
  PixelCanvas kept(kWidth, kHeight, &late);
  // The first frame is drawn whole and leaves the layer's shapes unkept:
  // the second is the one kept without the font.
  for (bool ready : {false, false, true}) {
    late.ready = ready;
    DrawFrameWithTrace(kept);
  }
  ByteMasks font;
  PixelCanvas always(kWidth, kHeight, &font);
  DrawFrameWithTrace(always);
  EXPECT_EQ(PixelsDiffering(kept, always), std::vector<PixelPos>{});
}

}  // namespace
}  // namespace zuzever::testing_view
