#pragma once
// A persistent pixel surface. Coordinates are pixels from the top-left corner
// and may lie anywhere, far outside included (it clips; non-finite ones draw
// nothing); pixel (i, j) covers [i, i+1) x [j, j+1). Lines include both end
// pixels; a width w draws with a w x w square. Drawing is never
// anti-aliased, so drawing an object again in the background colour erases
// it exactly.
#include <cstdint>
#include <string_view>

namespace zuzever {

struct Rgb {
  std::uint8_t r = 0;
  std::uint8_t g = 0;
  std::uint8_t b = 0;
  friend bool operator==(const Rgb&, const Rgb&) = default;
};

// Objects are drawn in logical colours 0 to 15 of a palette.
constexpr int kPaletteColours = 16;

// The canvas background, light grey: drawing in it erases.
constexpr Rgb kBackground{192, 192, 192};

enum class LineStyle { kSolid, kDotted };

constexpr int kLayerCount = 3;
constexpr int kSurface = -1;  // where drawing goes when no layer is chosen

class Canvas {
 public:
  virtual ~Canvas() = default;
  virtual int Width() const = 0;
  virtual int Height() const = 0;
  // Device pixels per pixel of a screen that shows more than one per
  // pixel: a surface that draws at that resolution says so.
  virtual double PixelRatio() const { return 1; }
  virtual void Clear(Rgb background) = 0;
  virtual void SetPixel(double x, double y, Rgb colour, int width) = 0;
  virtual void DrawLine(double x1, double y1, double x2, double y2, Rgb colour, int width,
                        LineStyle style) = 0;
  virtual void DrawRect(double x1, double y1, double x2, double y2, Rgb colour, int width,
                        bool filled) = 0;
  virtual void DrawEllipse(double cx, double cy, double rx, double ry, Rgb colour, int width) = 0;
  // Text with its top-left corner at (x, y), no background box.
  virtual void DrawText(double x, double y, std::string_view utf8, Rgb colour, double font_size) = 0;
  // A filled disc around the pixel of (cx, cy), the same pixels whatever
  // the pen: rows of the pixels whose centres lie within half a pixel past
  // the radius.
  virtual void DrawDisc(double cx, double cy, int radius, Rgb colour);

  // Where the drawing operations above other than Clear draw from now on:
  // layer 0 .. kLayerCount - 1, or the surface (kSurface or any other
  // number). Clear always fills the surface.
  virtual void DrawInto(int layer) = 0;
  // Both do nothing for a number that names no layer.
  virtual void ClearLayer(int layer) = 0;
  virtual void PaintLayer(int layer) = 0;

  // A whole frame: a clear, the drawing, then FinishFrame. A surface that
  // keeps what it shows may hold the drawing back until FinishFrame and
  // then set only the pixels where the frame differs from the one before.
  virtual void BeginFrame(Rgb background) { Clear(background); }
  virtual void FinishFrame() {}
};

// A canvas that has a size and keeps nothing: for runs that need no pixels.
class NullCanvas : public Canvas {
 public:
  NullCanvas(int width, int height) : width_(width), height_(height) {}
  void Resize(int width, int height) { width_ = width; height_ = height; }
  int Width() const override { return width_; }
  int Height() const override { return height_; }
  void Clear(Rgb) override {}
  void SetPixel(double, double, Rgb, int) override {}
  void DrawLine(double, double, double, double, Rgb, int, LineStyle) override {}
  void DrawRect(double, double, double, double, Rgb, int, bool) override {}
  void DrawEllipse(double, double, double, double, Rgb, int) override {}
  void DrawText(double, double, std::string_view, Rgb, double) override {}
  void DrawInto(int) override {}
  void ClearLayer(int) override {}
  void PaintLayer(int) override {}

 private:
  int width_;
  int height_;
};

}  // namespace zuzever
