#include "raster/pixel_canvas.h"

#include <algorithm>
#include <array>
#include <cstring>
#include <string>
#include <utility>

namespace zuzever {

namespace {

// A layer pixel that nothing was drawn on: every colour drawn is opaque,
// so none is this, and no colour gets its number.
constexpr std::uint32_t kUndrawn = 0;
constexpr std::uint8_t kUndrawnNumber = 0;
// Numbers in use in a layer of one colour: the undrawn one and its own.
constexpr int kOneColourUsed = 2;
// Shapes a layer of one colour keeps beyond this many are drawn again.
constexpr std::size_t kMostRemembered = 1 << 15;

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

// Calls paint(x, count) for each block of eight pixels of a row of colour
// numbers that holds a drawn one, and for the row's last few; a block of
// eight undrawn pixels is passed over with one test, as most of a layer is.
template <typename Paint>
[[gnu::always_inline]] inline void PaintDrawnBlocks(const std::uint8_t* from, int width,
                                                    Paint paint) {
  constexpr int kBlock = 8;
  int x = 0;
  for (; x + kBlock <= width; x += kBlock) {
    std::uint64_t block;
    std::memcpy(&block, from + x, sizeof block);
    if (block != 0) paint(x, kBlock);
  }
  if (x < width) paint(x, width - x);
}

// The same for a row of colour numbers.
void PaintNumberRow(const std::uint8_t* __restrict from, std::uint32_t* __restrict to, int width,
                    const std::uint32_t* colours) {
  PaintDrawnBlocks(from, width, [=](int x, int count) {
    const std::uint8_t* __restrict f = from + x;
    std::uint32_t* __restrict t = to + x;
    for (int k = 0; k < count; ++k) {
      if (f[k] != kUndrawnNumber) t[k] = colours[f[k]];
    }
  });
}

// The same for a layer of one colour, as the traces of a kind often are:
// the colour is chosen by a mask, neither looked up nor branched on, as
// traces cross a block at random.
void PaintOneColourRow(const std::uint8_t* __restrict from, std::uint32_t* __restrict to,
                       int width, std::uint32_t colour) {
  PaintDrawnBlocks(from, width, [=](int x, int count) {
    const std::uint8_t* __restrict f = from + x;
    std::uint32_t* __restrict t = to + x;
    for (int k = 0; k < count; ++k) {
      const std::uint32_t drawn = 0u - static_cast<std::uint32_t>(f[k] != kUndrawnNumber);
      t[k] = (colour & drawn) | (t[k] & ~drawn);
    }
  });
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

RecordedShape ShapeOf(RecordedShape::Kind kind, Rgb colour, int pen,
                      std::array<double, 4> place) {
  RecordedShape shape;
  shape.kind = kind;
  shape.x1 = place[0];
  shape.y1 = place[1];
  shape.x2 = place[2];
  shape.y2 = place[3];
  shape.pixel = PixelOf(colour);
  shape.pen = pen;
  return shape;
}

RecordedShape ClearShape(Rgb background) {
  RecordedShape clear;
  clear.pixel = PixelOf(background);
  return clear;
}

RecordedShape PaintLayerShape(int layer) {
  RecordedShape paint;
  paint.kind = RecordedShape::Kind::kPaintLayer;
  paint.layer = layer;
  return paint;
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
  spare_.clear();
  frames_.Resize(width_, height_);
  Clear(kBackground);
}


const PixelMask* PixelCanvas::MaskOf(const RecordedShape& shape) const {
  if (shape.kind != RecordedShape::Kind::kText || texts_ == nullptr) return nullptr;
  return &texts_->Mask(shape.text, shape.font_size);
}

void PixelCanvas::Draw(RecordedShape shape) {
  const PixelMask* mask = MaskOf(shape);
  if (mask != nullptr) shape.mask_digest = MaskDigest(*mask);
  if (IsLayer(target_)) {
    DrawIntoLayer(shape, mask);
  } else if (frames_.Recording()) {
    frames_.Record(std::move(shape));
  } else {
    RasterOnSurface(shape, pixels_.data(), mask);
    frames_.Shown(std::move(shape));
  }
}

void PixelCanvas::RasterOnSurface(const RecordedShape& shape, std::uint32_t* bits,
                                  const PixelMask* mask) {
  BeforePixelLoops();
  RasterShape(PixelTarget<std::uint32_t>{bits, width_, width_, height_}, shape, shape.pixel,
              mask);
}

void PixelCanvas::DrawIntoLayer(const RecordedShape& shape, const PixelMask* mask) {
  BeforePixelLoops();
  Layer& l = SizedLayer(target_);
  if (!l.wide) {
    if (const std::optional<std::uint8_t> number = ColourNumber(l, shape.pixel)) {
      if (l.numbers_used != kOneColourUsed) {
        l.one_colour_shapes.clear();
      } else if (frames_.TracksLayers()) {
        // In one colour the order of the shapes sets no pixel differently.
        // Layers drawn anew keep none: their shapes seldom come again.
        if (l.one_colour_shapes.contains(shape)) return;
        if (l.one_colour_shapes.size() < kMostRemembered) l.one_colour_shapes.insert(shape);
      }
      frames_.LayerDrawn(shape, mask);
      RasterShape(PixelTarget<std::uint8_t>{l.numbers.data(), l.width, l.width, l.height}, shape,
                  *number, mask);
      return;
    }
    Widen(l);
  }
  frames_.LayerDrawn(shape, mask);
  RasterShape(PixelTarget<std::uint32_t>{l.wide_bits.data(), l.width, l.width, l.height}, shape,
              shape.pixel, mask);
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
  FinishFrame();
  const RecordedShape clear = ClearShape(background);
  Fill(pixels_.data(), pixels_.size(), clear.pixel);
  frames_.Shown(clear);
  BeforePixelLoops();
}

void PixelCanvas::SetPixel(double x, double y, Rgb colour, int width) {
  Draw(ShapeOf(RecordedShape::Kind::kPixel, colour, width, {x, y}));
}

void PixelCanvas::DrawLine(double x1, double y1, double x2, double y2, Rgb colour, int width,
                           LineStyle style) {
  RecordedShape line = ShapeOf(RecordedShape::Kind::kLine, colour, width, {x1, y1, x2, y2});
  line.dotted = style == LineStyle::kDotted;
  Draw(std::move(line));
}

void PixelCanvas::DrawRect(double x1, double y1, double x2, double y2, Rgb colour, int width,
                           bool filled) {
  RecordedShape rect = ShapeOf(RecordedShape::Kind::kRect, colour, width, {x1, y1, x2, y2});
  rect.filled = filled;
  Draw(std::move(rect));
}

void PixelCanvas::DrawEllipse(double cx, double cy, double rx, double ry, Rgb colour, int width) {
  Draw(ShapeOf(RecordedShape::Kind::kEllipse, colour, width, {cx, cy, rx, ry}));
}

void PixelCanvas::DrawText(double x, double y, std::string_view utf8, Rgb colour,
                           double font_size) {
  if (texts_ == nullptr) return;
  RecordedShape text = ShapeOf(RecordedShape::Kind::kText, colour, 1, {x, y});
  text.font_size = font_size;
  text.text = utf8;
  Draw(std::move(text));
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
    l.one_colour_shapes.clear();
    frames_.LayerReset();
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
  l.one_colour_shapes.clear();
  frames_.LayerReset();
}

void PixelCanvas::PaintLayer(int layer) {
  if (!IsLayer(layer)) return;
  if (frames_.Recording()) {
    frames_.Record(PaintLayerShape(layer));
    return;
  }
  PaintLayerOn(layer, pixels_.data(), 0, 0, width_, height_);
  frames_.Shown(PaintLayerShape(layer));
}

void PixelCanvas::PaintLayerOn(int layer, std::uint32_t* bits, int left, int top, int right,
                               int bottom) {
  if (pixels_.empty()) return;
  BeforePixelLoops();
  const Layer& l = layers_[static_cast<std::size_t>(layer)];
  if (!HoldsSurfaceSize(l)) return;
  for (int y = top; y < bottom; ++y) {
    const std::ptrdiff_t at = static_cast<std::ptrdiff_t>(y) * l.width + left;
    std::uint32_t* to = bits + at;
    const int width = right - left;
    if (l.wide) {
      PaintRow(l.wide_bits.data() + at, to, width);
    } else if (l.numbers_used == kOneColourUsed) {
      PaintOneColourRow(l.numbers.data() + at, to, width, l.colours[1]);
    } else {
      PaintNumberRow(l.numbers.data() + at, to, width, l.colours.data());
    }
  }
}

void PixelCanvas::BeginFrame(Rgb background) {
  FinishFrame();
  frames_.Begin(ClearShape(background));
}

void PixelCanvas::FinishFrame() {
  if (!frames_.Recording()) return;
  const TileMarks* damage =
      frames_.Finish([&](const RecordedShape& shape) { return MaskOf(shape); });
  if (damage == nullptr) {
    DrawWholeFrame();
  } else if (damage->AnyMarked()) {
    DrawFrameIn(*damage);
  }
}

void PixelCanvas::DrawWholeFrame() {
  const std::vector<RecordedShape>& frame = frames_.Frame();
  Fill(pixels_.data(), pixels_.size(), frame.front().pixel);
  for (auto shape = frame.begin() + 1; shape != frame.end(); ++shape) {
    if (shape->kind == RecordedShape::Kind::kPaintLayer) {
      if (IsLayer(shape->layer)) PaintLayerOn(shape->layer, pixels_.data(), 0, 0, width_, height_);
    } else {
      RasterOnSurface(*shape, pixels_.data(), MaskOf(*shape));
    }
  }
}

void PixelCanvas::DrawFrameIn(const TileMarks& damage) {
  const std::vector<RecordedShape>& frame = frames_.Frame();
  spare_.resize(pixels_.size());
  auto each_run = [&](auto visit) {
    damage.ForEachMarkedRun([&](int left, int top, int right, int bottom) {
      for (int y = top; y < bottom; ++y) {
        visit(static_cast<std::ptrdiff_t>(y) * width_ + left, static_cast<std::size_t>(right - left));
      }
    });
  };
  each_run([&](std::ptrdiff_t at, std::size_t count) { Fill(spare_.data() + at, count, frame.front().pixel); });
  for (auto shape = frame.begin() + 1; shape != frame.end(); ++shape) {
    if (shape->kind == RecordedShape::Kind::kPaintLayer) {
      if (!IsLayer(shape->layer)) continue;
      damage.ForEachMarkedRun([&](int left, int top, int right, int bottom) {
        PaintLayerOn(shape->layer, spare_.data(), left, top, right, bottom);
      });
    } else if (const PixelMask* mask = MaskOf(*shape); damage.Touches(*shape, mask)) {
      RasterOnSurface(*shape, spare_.data(), mask);
    }
  }
  each_run([&](std::ptrdiff_t at, std::size_t count) {
    std::copy_n(spare_.data() + at, count, pixels_.data() + at);
  });
  BeforePixelLoops();
}

}  // namespace zuzever
