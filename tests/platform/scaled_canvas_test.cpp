/*
 * Tests ScaledCanvas, which passes each drawing call to a device canvas at a pixel ratio while
 * reporting the core's size. DeviceSide gives a device side length from pixels and ratio, and
 * DevicePen a device pen width. DeviceCalls records every call the device receives as text, and
 * Expected builds the same texts for the comparison.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "platform/scaled_canvas.h"

namespace zuzever {
namespace {

TEST(ScaledCanvas, DeviceSidesCoverThePixelsAndPensStayEqual) {
  const struct {
    int pixels;
    double ratio;
    int side;
  } sides[] = {{401, 1, 401}, {401, 2, 802}, {401, 1.5, 602}, {10, 1.1, 11}, {0, 2, 0}, {-3, 2, 0}};
  for (const auto& c : sides) EXPECT_EQ(DeviceSide(c.pixels, c.ratio), c.side) << c.pixels << " " << c.ratio;
  const struct {
    int width;
    double ratio;
    int pen;
  } pens[] = {{1, 1, 1}, {1, 1.25, 1}, {1, 1.5, 2}, {2, 1.5, 3}, {1, 2, 2}, {3, 2, 6}, {0, 2, 1}};
  for (const auto& c : pens) EXPECT_EQ(DevicePen(c.width, c.ratio), c.pen) << c.width << " " << c.ratio;
}

// Each call as the device surface received it: its numbers in order.
class DeviceCalls : public NullCanvas {
 public:
  // The size is large enough that no scaled call in these tests falls off it.
  DeviceCalls() : NullCanvas(1000, 1000) {}
  void Clear(Rgb) override { Add("clear", {}); }
  void SetPixel(double x, double y, Rgb, int width) override { Add("pixel", {x, y, 1.0 * width}); }
  void DrawLine(double x1, double y1, double x2, double y2, Rgb, int width, LineStyle) override {
    Add("line", {x1, y1, x2, y2, 1.0 * width});
  }
  void DrawRect(double x1, double y1, double x2, double y2, Rgb, int width, bool) override {
    Add("rect", {x1, y1, x2, y2, 1.0 * width});
  }
  void DrawEllipse(double cx, double cy, double rx, double ry, Rgb, int width) override {
    Add("ellipse", {cx, cy, rx, ry, 1.0 * width});
  }
  void DrawText(double x, double y, std::string_view utf8, Rgb, double size) override {
    Add("text " + std::string(utf8), {x, y, size});
  }
  void DrawDisc(double cx, double cy, int radius, Rgb) override {
    Add("disc", {cx, cy, 1.0 * radius});
  }
  void DrawInto(int layer) override { Add("into", {1.0 * layer}); }
  void PaintLayer(int layer) override { Add("paint", {1.0 * layer}); }

  std::vector<std::string> calls;

 private:
  // Numbers are formatted with std::to_string, so Expected must format its numbers the same way
  // for the strings to match.
  void Add(const std::string& what, const std::vector<double>& numbers) {
    std::string call = what;
    for (double n : numbers) call += " " + std::to_string(n);
    calls.push_back(call);
  }
};

// The same fixed sequence of calls at each ratio, returned as the device recorded them.
std::vector<std::string> DrawnAt(double ratio) {
  DeviceCalls device;
  ScaledCanvas canvas(device, 40, 30, ratio);
  canvas.Clear(kBackground);
  canvas.DrawInto(1);
  canvas.SetPixel(3.25, 4, {}, 1);
  canvas.DrawLine(1, 2, 10.5, 20, {}, 2, LineStyle::kDotted);
  canvas.DrawRect(1, 2, 3, 4, {}, 1, true);
  canvas.DrawEllipse(10, 11, 5, 6, {}, 1);
  canvas.DrawText(7, 8, "A", {}, 9);
  canvas.DrawDisc(5, 6, 2, {});
  canvas.PaintLayer(1);
  return device.calls;
}

// names is in the order of DrawnAt's calls, and k pairs each number list with the next name.
std::vector<std::string> Expected(std::initializer_list<std::vector<double>> numbers) {
  const char* const names[] = {"clear", "into", "pixel", "line", "rect", "ellipse", "text A",
                               "disc", "paint"};
  std::vector<std::string> calls;
  std::size_t k = 0;
  for (const std::vector<double>& n : numbers) {
    std::string call = names[k++];
    for (double v : n) call += " " + std::to_string(v);
    calls.push_back(call);
  }
  return calls;
}

// Positions, radii and fonts are multiplied by the ratio, pens rounded;
// the surface's size in pixels stays the core's.
TEST(ScaledCanvas, DrawsEveryCallAtTheDeviceResolution) {
  EXPECT_EQ(DrawnAt(1), Expected({{}, {1}, {3.25, 4, 1}, {1, 2, 10.5, 20, 2}, {1, 2, 3, 4, 1},
                                  {10, 11, 5, 6, 1}, {7, 8, 9}, {5, 6, 2}, {1}}));
  // At 1.5: the pixel at 3.25 goes to 4.875, and pen widths 1 and 2 become 2 and 3. Font 9 becomes
  // 13.5 and disc radius 2 becomes 3. Layer numbers pass unscaled, and clear carries no numbers.
  EXPECT_EQ(DrawnAt(1.5), Expected({{}, {1}, {4.875, 6, 2}, {1.5, 3, 15.75, 30, 3},
                                    {1.5, 3, 4.5, 6, 2}, {15, 16.5, 7.5, 9, 2}, {10.5, 12, 13.5},
                                    {7.5, 9, 3}, {1}}));
  DeviceCalls device;
  const ScaledCanvas canvas(device, 40, 30, 2);
  // Width and Height are the core's 40 by 30, not the device's.
  EXPECT_EQ(canvas.Width(), 40);
  EXPECT_EQ(canvas.Height(), 30);
  EXPECT_EQ(canvas.PixelRatio(), 2);
}

}  // namespace
}  // namespace zuzever
