// A kept surface that draws only where a frame differs from the one it
// shows ends every frame with the pixels of the whole frame drawn anew.
#include <gtest/gtest.h>

#include <string>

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

}  // namespace
}  // namespace zuzever::testing_view
