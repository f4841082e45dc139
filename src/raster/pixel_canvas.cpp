#include "raster/pixel_canvas.h"

#include <algorithm>
#include <cstring>


namespace zuzever {

namespace {

// A layer pixel that nothing was drawn on: every colour drawn is opaque,
// so none is this, and no colour gets its number.
constexpr std::uint32_t kUndrawn = 0;
constexpr std::uint8_t kUndrawnNumber = 0;
// Numbers in use in a layer of one colour: the undrawn one and its own.
constexpr int kOneColourUsed = 2;

bool IsLayer(int layer) { return layer >= 0 && layer < kLayerCount; }

// The drawn pixels of a layer row onto a surface row. Fixed-size blocks of
// selects, not conditional stores, so that the compiler vectorises them.
void PaintRow(const std::uint32_t* __restrict from, std::uint32_t* __restrict to, int width) {
  constexpr int kBlock = 8;
  int x = 0;
  for (; x + kBlock <= width; x += kBlock) {
    const std::uint32_t* f = from + x;
    std::uint32_t* t = to + x;
    for (int k = 0; k < kBlock; ++k) t[k] = f[k] != kUndrawn ? f[k] : t[k];
  }
  for (; x < width; ++x) to[x] = from[x] != kUndrawn ? from[x] : to[x];
}

// The same for a row of colour numbers; a block of eight undrawn pixels is
// passed over with one test, as most of a layer is.
void PaintNumberRow(const std::uint8_t* __restrict from, std::uint32_t* __restrict to, int width,
                    const std::uint32_t* colours) {
  constexpr int kBlock = 8;
  int x = 0;
  for (; x + kBlock <= width; x += kBlock) {
    std::uint64_t block;
    std::memcpy(&block, from + x, sizeof block);
    if (block == 0) continue;
    for (int k = x; k < x + kBlock; ++k) {
      if (from[k] != kUndrawnNumber) to[k] = colours[from[k]];
    }
  }
  for (; x < width; ++x) {
    if (from[x] != kUndrawnNumber) to[x] = colours[from[x]];
  }
}

// The same for a layer of one colour, as the traces of a kind often are:
// the colour is chosen by a mask, neither looked up nor branched on, as
// traces cross a block at random.
void PaintOneColourRow(const std::uint8_t* __restrict from, std::uint32_t* __restrict to,
                       int width, std::uint32_t colour) {
  constexpr int kBlock = 8;
  int x = 0;
  for (; x + kBlock <= width; x += kBlock) {
    std::uint64_t block;
    std::memcpy(&block, from + x, sizeof block);
    if (block == 0) continue;
    const std::uint8_t* f = from + x;
    std::uint32_t* t = to + x;
    for (int k = 0; k < kBlock; ++k) {
      const std::uint32_t drawn = 0u - static_cast<std::uint32_t>(f[k] != kUndrawnNumber);
      t[k] = (colour & drawn) | (t[k] & ~drawn);
    }
  }
  for (; x < width; ++x) to[x] = from[x] != kUndrawnNumber ? colour : to[x];
}

// In fixed-size blocks for the same reason: a plain loop of stores is not
// vectorised, and a clear of a window's surface costs several times more.
void Fill(std::uint32_t* to, std::size_t count, std::uint32_t pixel) {
  constexpr std::size_t kBlock = 8;
  std::size_t i = 0;
  for (; i + kBlock <= count; i += kBlock) {
    for (std::size_t k = 0; k < kBlock; ++k) to[i + k] = pixel;
  }
  for (; i < count; ++i) to[i] = pixel;
}

}  // namespace

PixelCanvas::PixelCanvas(int width, int height, TextMaskSource* texts) : texts_(texts) {
  Resize(width, height);
}

void PixelCanvas::Resize(int width, int height) {
  width_ = std::max(width, 0);
  height_ = std::max(height, 0);
  // An empty surface of either side has no pixels at all.
  if (width_ == 0 || height_ == 0) width_ = height_ = 0;
  // Emptied first, so that a larger surface copies nothing over; its pixels
  // are set once, by the clear.
  pixels_.clear();
  pixels_.resize(static_cast<std::size_t>(width_) * static_cast<std::size_t>(height_));
  Clear(kBackground);
}

template <typename Draw>
void PixelCanvas::DrawWith(Rgb colour, Draw draw) {
  BeforePixelLoops();
  const std::uint32_t pixel = PixelOf(colour);
  if (!IsLayer(target_)) {
    draw(PixelTarget<std::uint32_t>{pixels_.data(), width_, width_, height_}, pixel);
    return;
  }
  Layer& l = SizedLayer(target_);
  if (!l.wide) {
    if (const std::optional<std::uint8_t> number = ColourNumber(l, pixel)) {
      draw(PixelTarget<std::uint8_t>{l.numbers.data(), l.width, l.width, l.height}, *number);
      return;
    }
    Widen(l);
  }
  draw(PixelTarget<std::uint32_t>{l.wide_bits.data(), l.width, l.width, l.height}, pixel);
}

std::optional<std::uint8_t> PixelCanvas::ColourNumber(Layer& layer, std::uint32_t colour) {
  const auto first = layer.colours.begin() + 1;
  const auto used = layer.colours.begin() + layer.numbers_used;
  auto found = std::find(first, used, colour);
  if (found == used) {
    if (used == layer.colours.end()) return std::nullopt;
    *found = colour;
    ++layer.numbers_used;
  }
  return static_cast<std::uint8_t>(found - layer.colours.begin());
}

void PixelCanvas::Widen(Layer& layer) {
  layer.wide_bits.resize(layer.numbers.size());
  std::transform(layer.numbers.begin(), layer.numbers.end(), layer.wide_bits.begin(),
                 [&](std::uint8_t n) { return layer.colours[n]; });
  layer.wide = true;
}

void PixelCanvas::Clear(Rgb background) {
  Fill(pixels_.data(), pixels_.size(), PixelOf(background));
  BeforePixelLoops();
}

void PixelCanvas::SetPixel(double x, double y, Rgb colour, int width) {
  DrawWith(colour, [&](auto target, auto pixel) { RasterPixel(target, x, y, pixel, width); });
}

void PixelCanvas::DrawLine(double x1, double y1, double x2, double y2, Rgb colour, int width,
                           LineStyle style) {
  DrawWith(colour, [&](auto target, auto pixel) {
    RasterLine(target, x1, y1, x2, y2, pixel, width, style == LineStyle::kDotted);
  });
}

void PixelCanvas::DrawRect(double x1, double y1, double x2, double y2, Rgb colour, int width,
                           bool filled) {
  DrawWith(colour, [&](auto target, auto pixel) {
    RasterRect(target, x1, y1, x2, y2, pixel, width, filled);
  });
}

void PixelCanvas::DrawEllipse(double cx, double cy, double rx, double ry, Rgb colour, int width) {
  DrawWith(colour,
           [&](auto target, auto pixel) { RasterEllipse(target, cx, cy, rx, ry, pixel, width); });
}

void PixelCanvas::DrawText(double x, double y, std::string_view utf8, Rgb colour,
                           double font_size) {
  if (texts_ == nullptr) return;
  const PixelMask& mask = texts_->Mask(utf8, font_size);
  DrawWith(colour, [&](auto target, auto pixel) { RasterMask(target, x, y, mask, pixel); });
}

bool PixelCanvas::HoldsSurfaceSize(const Layer& layer) const {
  return layer.width == width_ && layer.height == height_;
}

PixelCanvas::Layer& PixelCanvas::SizedLayer(int layer) {
  Layer& l = layers_[static_cast<std::size_t>(layer)];
  if (!HoldsSurfaceSize(l)) {
    l.width = width_;
    l.height = height_;
    l.numbers.assign(static_cast<std::size_t>(l.width) * static_cast<std::size_t>(l.height),
                     kUndrawnNumber);
    l.numbers_used = 1;
    l.wide = false;
  }
  return l;
}

void PixelCanvas::DrawInto(int layer) { target_ = IsLayer(layer) ? layer : kSurface; }

void PixelCanvas::ClearLayer(int layer) {
  if (!IsLayer(layer)) return;
  // Sized again, and so emptied, when next drawn into; until then painting
  // it costs nothing.
  Layer& l = layers_[static_cast<std::size_t>(layer)];
  l.width = 0;
  l.height = 0;
}

void PixelCanvas::PaintLayer(int layer) {
  if (!IsLayer(layer) || pixels_.empty()) return;
  BeforePixelLoops();
  const Layer& l = layers_[static_cast<std::size_t>(layer)];
  if (!HoldsSurfaceSize(l)) return;
  for (int y = 0; y < l.height; ++y) {
    const std::ptrdiff_t row = static_cast<std::ptrdiff_t>(y) * l.width;
    std::uint32_t* to = pixels_.data() + row;
    if (l.wide) {
      PaintRow(l.wide_bits.data() + row, to, l.width);
    } else if (l.numbers_used == kOneColourUsed) {
      PaintOneColourRow(l.numbers.data() + row, to, l.width, l.colours[1]);
    } else {
      PaintNumberRow(l.numbers.data() + row, to, l.width, l.colours.data());
    }
  }
}

}  // namespace zuzever
