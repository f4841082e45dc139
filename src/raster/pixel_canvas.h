#pragma once
// The pixel surface in memory: rows of 0xffRRGGBB colours. Shapes are
// rasterised by our own aliased routines and texts are drawn from pixel
// masks, so that only the colours asked for ever appear and drawing again in
// the background colour erases exactly. Without a mask source texts are
// left out.
#include <array>
#include <cstdint>
#include <optional>
#include <unordered_set>
#include <vector>

#include "platform/canvas.h"
#include "raster/pixel_raster.h"
#include "raster/recorded_shape.h"
#include "raster/retained_frames.h"
#include "raster/surface_allocator.h"
#include "raster/text_mask_source.h"

namespace zuzever {

constexpr std::uint32_t PixelOf(Rgb c) {
  return 0xff000000u | static_cast<std::uint32_t>(c.r) << 16 |
         static_cast<std::uint32_t>(c.g) << 8 | c.b;
}

template <typename Pixel>
using SurfaceBuffer = std::vector<Pixel, SurfaceAllocator<Pixel>>;

class PixelCanvas : public Canvas {
 public:
  // The masks, when given, must outlive the canvas.
  PixelCanvas(int width, int height, TextMaskSource* texts = nullptr);
  // A new surface of the given size (negative counts as 0), in the background.
  void Resize(int width, int height);
  // Width() pixels a row, the top row first.
  const SurfaceBuffer<std::uint32_t>& Pixels() const { return pixels_; }

  int Width() const override { return width_; }
  int Height() const override { return height_; }
  void Clear(Rgb background) override;
  void SetPixel(double x, double y, Rgb colour, int width) override;
  void DrawLine(double x1, double y1, double x2, double y2, Rgb colour, int width,
                LineStyle style) override;
  void DrawRect(double x1, double y1, double x2, double y2, Rgb colour, int width,
                bool filled) override;
  void DrawEllipse(double cx, double cy, double rx, double ry, Rgb colour, int width) override;
  void DrawText(double x, double y, std::string_view utf8, Rgb colour, double font_size) override;
  void DrawInto(int layer) override;
  void ClearLayer(int layer) override;
  void PaintLayer(int layer) override;
  // The frame's drawing on the surface is held back until FinishFrame,
  // which sets the pixels only in the tiles where it differs from what the
  // surface shows; drawing into layers is done at once.
  void BeginFrame(Rgb background) override;
  void FinishFrame() override;

 protected:
  // Before each of the canvas's own pixel loops: a canvas whose pixels
  // other code works on too puts right what that code left.
  virtual void BeforePixelLoops() {}

 private:
  // A layer holds colour numbers, a quarter of the memory of colours, so
  // that a redraw of many traces stays in the cache. Should more colours
  // than numbers be drawn into it, it holds the colours themselves.
  struct Layer {
    int width = 0;
    int height = 0;
    SurfaceBuffer<std::uint8_t> numbers;       // its memory is kept for the next size
    std::array<std::uint32_t, 256> colours{};  // of each number in use
    int numbers_used = 1;                      // 0 is undrawn
    bool wide = false;
    SurfaceBuffer<std::uint32_t> wide_bits;
    // While it holds one colour, the shapes drawn into it: drawing one
    // again would change no pixel.
    std::unordered_set<RecordedShape, RecordedShapeHash> one_colour_shapes;
  };

  // Draws the shape on the chosen layer or the surface, or records it for
  // the frame.
  void Draw(RecordedShape shape);
  // A text with its mask.
  void DrawIntoLayer(const RecordedShape& shape, const PixelMask* mask);
  // On the surface's pixels or the spare ones, as they are laid out; a
  // text with its mask.
  void RasterOnSurface(const RecordedShape& shape, std::uint32_t* bits, const PixelMask* mask);
  // The layer's pixels in [left, right) x [top, bottom).
  void PaintLayerOn(int layer, std::uint32_t* bits, int left, int top, int right, int bottom);
  const PixelMask* MaskOf(const RecordedShape& shape) const;
  // The frame just recorded, drawn whole on the surface, or in the tiles
  // marked on the spare pixels and then copied.
  void DrawWholeFrame();
  void DrawFrameIn(const TileMarks& damage);
  // The number of a colour in the layer, given one if it has none yet;
  // none when all are given.
  static std::optional<std::uint8_t> ColourNumber(Layer& layer, std::uint32_t colour);
  // Makes the layer hold colours, those drawn so far kept.
  static void Widen(Layer& layer);
  // The layer at the surface's size; one of another size starts empty.
  Layer& SizedLayer(int layer);
  bool HoldsSurfaceSize(const Layer& layer) const;

  SurfaceBuffer<std::uint32_t> pixels_;
  SurfaceBuffer<std::uint32_t> spare_;  // where a frame's changed tiles are drawn
  RetainedFrames frames_;
  int width_ = 0;
  int height_ = 0;
  TextMaskSource* texts_;
  std::array<Layer, kLayerCount> layers_;
  int target_ = kSurface;
};

}  // namespace zuzever
