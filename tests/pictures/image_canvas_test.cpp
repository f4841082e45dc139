// The pixel surface with the canvas font: texts in one colour that erase
// exactly, and the image the window and the PNG files are made from.
#include <QImage>

#include "platform/qt/image_canvas.h"
#include "support/drawing_fixture.h"

namespace zuzever::testing_view {
namespace {

constexpr Rgb kInk{0, 0, 255};

TEST(ImageCanvas, TextUsesOnlyItsColourAndErasesExactly) {
  ImageCanvas canvas(80, 30);
  for (const char* text : {"AB = 3.16", "点B", "∠ABC"}) {
    canvas.DrawText(2.5, 3.5, text, kInk, 9);
    const auto drawn = PixelsOf(canvas, kInk);
    EXPECT_GT(drawn.size(), 10u) << text;
    EXPECT_EQ(PixelsOtherThan(canvas, kBackground), drawn) << text;
    for (const auto& [x, y] : drawn) EXPECT_TRUE(x >= 2 && y >= 3) << text;
    canvas.DrawText(2.5, 3.5, text, kBackground, 9);
    EXPECT_TRUE(OnlyBackground(canvas)) << text;
  }
}

// The image is the canvas's own pixels, not a copy, at 96 dots an inch,
// whatever size the canvas has had.
TEST(ImageCanvas, TheImageShowsWhatWasDrawnAtEverySize) {
  ImageCanvas canvas(6, 4);
  for (const auto& [width, height] : {std::pair{6, 4}, {0, 3}, {9, 7}, {2, 2}}) {
    canvas.Resize(width, height);
    canvas.SetPixel(1, 1, kInk, 1);
    const QImage& image = canvas.Image();
    ASSERT_EQ(image.size(), QSize(canvas.Width(), canvas.Height()));
    if (image.isNull()) continue;
    EXPECT_EQ(image.format(), QImage::Format_RGB32);
    EXPECT_EQ(image.dotsPerMeterX(), kDotsPerMeter);
    EXPECT_EQ(image.dotsPerMeterY(), kDotsPerMeter);
    EXPECT_EQ(image.pixel(1, 1), qRgb(kInk.r, kInk.g, kInk.b));
    EXPECT_EQ(image.pixel(0, 1), qRgb(kBackground.r, kBackground.g, kBackground.b));
    canvas.SetPixel(0, 1, kInk, 1);  // shown without asking for the image again
    EXPECT_EQ(image.pixel(0, 1), qRgb(kInk.r, kInk.g, kInk.b));
  }
}

}  // namespace
}  // namespace zuzever::testing_view
