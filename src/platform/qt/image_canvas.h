#pragma once
// The pixel surface on a QImage. Shapes are rasterised by our own aliased
// routines and texts are drawn from pixel masks, so that only the colours
// asked for ever appear and drawing again in the background colour erases
// exactly. Text needs a QGuiApplication; without one texts are left out.
#include <QImage>
#include <array>
#include <cstdint>
#include <optional>
#include <vector>

#include "platform/canvas.h"
#include "platform/qt/text_masks.h"
#include "raster/pixel_raster.h"

namespace zuzever {

class ImageCanvas : public Canvas {
 public:
  ImageCanvas(int width, int height);
  // A new image of the given size (negative counts as 0), in the background.
  void Resize(int width, int height);
  const QImage& Image() const { return image_; }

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

 private:
  // A layer holds colour numbers, a quarter of the memory of colours, so
  // that a redraw of many traces stays in the cache. Should more colours
  // than numbers be drawn into it, it holds the colours themselves.
  struct Layer {
    int width = 0;
    int height = 0;
    std::vector<std::uint8_t> numbers;         // its memory is kept for the next size
    std::array<std::uint32_t, 256> colours{};  // of each number in use
    int numbers_used = 1;                      // 0 is undrawn
    bool wide = false;
    std::vector<std::uint32_t> wide_bits;
  };

  // Calls draw(target, pixel) with the pixels to write to, the chosen layer
  // or the image, detached from any copy made of it, and the colour as
  // they hold it.
  template <typename Draw>
  void DrawWith(Rgb colour, Draw draw);
  PixelTarget<std::uint32_t> SurfaceTarget();
  // The number of a colour in the layer, given one if it has none yet;
  // none when all are given.
  static std::optional<std::uint8_t> ColourNumber(Layer& layer, std::uint32_t colour);
  // Makes the layer hold colours, those drawn so far kept.
  static void Widen(Layer& layer);
  // The layer at the image's size; one of another size starts empty.
  Layer& SizedLayer(int layer);
  bool HoldsImageSize(const Layer& layer) const;

  QImage image_;
  // The image's size, asked for on every drawing call.
  int width_ = 0;
  int height_ = 0;
  TextMasks masks_;
  std::array<Layer, kLayerCount> layers_;
  int target_ = kSurface;
};

}  // namespace zuzever
