/*
 * Marks, on a grid of tiles over the canvas, every tile that a recorded shape's pixels can reach,
 * and tests whether a shape reaches any tile already marked. ForEachSpan turns each shape kind
 * into runs of tile columns, one row of tiles at a time, and Mark fills those runs while Touches
 * reads them. Bounds are widened by the pen's reach, so the marks cover the pixels the raster may
 * set. Resize must come first, since it sizes the grid; Add with marks of another size marks every
 * tile.
 */
#include "raster/tile_marks.h"

#include <cmath>
#include <initializer_list>
#include <utility>

#include "raster/shape_bounds.h"

namespace zuzever {

namespace {

// How far from its ideal outline a shape's pixels may lie: the walk's and
// the sweep's rounding, the pen, and a pixel to spare.
double ReachOf(int pen) { return std::clamp(pen, 1, kLargestPen) + 2.0; }

bool Finite(std::initializer_list<double> values) {
  return std::all_of(values.begin(), values.end(), [](double v) { return std::isfinite(v); });
}

// Beyond this radius an outline's rows are not worked out: its box is
// taken instead.
constexpr double kBandedEllipse = 1e5;

}  // namespace

// Negative sizes count as zero and give an empty grid. The counts round up, so a partial tile at
// the right or bottom edge still gets a mark; resizing also clears all marks.
void TileMarks::Resize(int width, int height) {
  width_ = std::max(width, 0);
  height_ = std::max(height, 0);
  columns_ = (width_ + kTileWidth - 1) / kTileWidth;
  rows_ = (height_ + kTileHeight - 1) / kTileHeight;
  marks_.assign(static_cast<std::size_t>(columns_) * static_cast<std::size_t>(rows_), 0);
}

void TileMarks::UnmarkAll() { std::fill(marks_.begin(), marks_.end(), 0); }

void TileMarks::MarkAll() { std::fill(marks_.begin(), marks_.end(), 1); }

bool TileMarks::AnyMarked() const {
  return std::any_of(marks_.begin(), marks_.end(), [](std::uint8_t m) { return m != 0; });
}

// Marks of another grid size cannot be matched tile by tile, so every tile is marked instead.
void TileMarks::Add(const TileMarks& other) {
  if (other.marks_.size() != marks_.size()) {
    MarkAll();
    return;
  }
  for (std::size_t i = 0; i < marks_.size(); ++i) marks_[i] |= other.marks_[i];
}

void TileMarks::Mark(const RecordedShape& shape, const PixelMask* mask) {
  // Every span reaches here through ColumnSpan, which keeps the row and both columns on the grid.
  ForEachSpan(shape, mask, [&](int row, int first, int last) {
    std::uint8_t* marks = marks_.data() + static_cast<std::ptrdiff_t>(row) * columns_;
    std::fill(marks + first, marks + last + 1, 1);
  });
}

bool TileMarks::Touches(const RecordedShape& shape, const PixelMask* mask) const {
  bool touches = false;
  // Spans are still visited after a hit, but the || skips the scan once touches is true.
  ForEachSpan(shape, mask, [&](int row, int first, int last) {
    const std::uint8_t* marks = RowMarks(row);
    touches = touches || std::any_of(marks + first, marks + last + 1,
                                     [](std::uint8_t m) { return m != 0; });
  });
  return touches;
}

// Clamping before the cast keeps the conversion to int in range for any finite top, however far
// away it is.
int TileMarks::FirstRow(double top) const {
  return static_cast<int>(std::clamp(top, 0.0, static_cast<double>(height_))) / kTileHeight;
}

// A bottom above the canvas, or NaN, gives -1, so a loop starting at FirstRow runs no row. The cap
// keeps the last row on the grid.
int TileMarks::LastRow(double bottom) const {
  if (!(bottom >= 0)) return -1;
  return static_cast<int>(std::min(bottom, height_ - 1.0)) / kTileHeight;
}

template <typename Span>
void TileMarks::ColumnSpan(int row, double left, double right, Span span) const {
  // The negated tests also drop NaN bounds. With width 200, left -10 and right 70 give the columns
  // from 0 to 70 / kTileWidth.
  if (!(right >= 0) || !(left < width_) || row < 0 || row >= rows_) return;
  span(row, static_cast<int>(std::max(left, 0.0)) / kTileWidth,
       static_cast<int>(std::min(right, width_ - 1.0)) / kTileWidth);
}

template <typename Span>
void TileMarks::BoxSpans(double left, double top, double right, double bottom, Span span) const {
  for (int row = FirstRow(top), last = LastRow(bottom); row <= last; ++row) {
    ColumnSpan(row, left, right, span);
  }
}

template <typename Span>
void TileMarks::LineSpans(double x1, double y1, double x2, double y2, int pen, Span span) const {
  if (!Finite({x1, y1, x2, y2})) return;
  pen = std::clamp(pen, 1, kLargestPen);
  // The raster's own cut, so that the ends are those it walks between.
  if (!ClipSegment(x1, y1, x2, y2, LineBox(width_, height_, pen))) return;
  // With the ends ordered top to bottom, x_at can interpolate for rising y.
  if (y1 > y2) {
    std::swap(x1, x2);
    std::swap(y1, y2);
  }
  // A pen of 1 gives a reach of 3 pixels, and a pen of 10 gives 12.
  const double reach = ReachOf(pen);
  // A flat segment has no slope to follow, so the loop takes both of its ends directly.
  auto x_at = [&](double y) { return y2 > y1 ? x1 + (x2 - x1) * ((y - y1) / (y2 - y1)) : x1; };
  for (int row = FirstRow(y1 - reach), last = LastRow(y2 + reach); row <= last; ++row) {
    // The line's x-range is taken over the row's band, padded by the reach above and below and
    // clamped to the segment's ends. That range is then widened by the reach on both sides.
    double from = x_at(std::clamp(row * kTileHeight - reach, y1, y2));
    double to = x_at(std::clamp((row + 1.0) * kTileHeight + reach, y1, y2));
    if (y2 == y1) {
      from = x1;
      to = x2;
    }
    ColumnSpan(row, std::min(from, to) - reach, std::max(from, to) + reach, span);
  }
}

template <typename Span>
void TileMarks::EllipseSpans(double cx, double cy, double rx, double ry, int pen,
                             Span span) const {
  // Negative radii and non-finite values mark nothing.
  if (!Finite({cx, cy, rx, ry}) || rx < 0 || ry < 0) return;
  // An outline beyond kLargestEllipse is not drawn, so it marks no tiles.
  if (std::max({std::abs(cx), std::abs(cy), rx, ry}) > kLargestEllipse) return;
  const double reach = ReachOf(pen);
  // Below one pixel of radius, or beyond kBandedEllipse, the padded bounding box is marked instead
  // of bands.
  if (rx < 1 || ry < 1 || std::max(rx, ry) > kBandedEllipse) {
    BoxSpans(cx - rx - reach, cy - ry - reach, cx + rx + reach, cy + ry + reach, span);
    return;
  }
  // Half the outline's width at a height t from the centre.
  auto half_width = [&](double t) { return rx * std::sqrt(std::max(0.0, 1 - (t / ry) * (t / ry))); };
  for (int row = FirstRow(cy - ry - reach), last = LastRow(cy + ry + reach); row <= last; ++row) {
    // The row's band, padded by the reach, measured as heights from the centre and clamped to the
    // outline's height.
    const double top = std::clamp(row * kTileHeight - reach - cy, -ry, ry);
    const double bottom = std::clamp((row + 1.0) * kTileHeight + reach - cy, -ry, ry);
    // The band's height closest to the centre gives the outline's widest point there, and its
    // farthest height gives the narrowest. A band that spans the centre has nearest = 0, so widest
    // = rx.
    const double nearest = top <= 0 && bottom >= 0 ? 0 : std::min(std::abs(top), std::abs(bottom));
    const double widest = half_width(nearest);
    const double narrowest = half_width(std::max(std::abs(top), std::abs(bottom)));
    // One span on each side of the centre, so the ellipse's inside stays unmarked. The two spans
    // overlap where narrowest is within the reach of the centre.
    ColumnSpan(row, cx - widest - reach, cx - narrowest + reach, span);
    ColumnSpan(row, cx + narrowest - reach, cx + widest + reach, span);
  }
}

template <typename Span>
void TileMarks::ForEachSpan(const RecordedShape& shape, const PixelMask* mask, Span span) const {
  using Kind = RecordedShape::Kind;
  const double reach = ReachOf(shape.pen);
  switch (shape.kind) {
    case Kind::kPixel:
      if (Finite({shape.x1, shape.y1})) {
        BoxSpans(shape.x1 - reach, shape.y1 - reach, shape.x1 + reach, shape.y1 + reach, span);
      }
      break;
    case Kind::kLine:
      LineSpans(shape.x1, shape.y1, shape.x2, shape.y2, shape.pen, span);
      break;
    case Kind::kRect: {
      if (!Finite({shape.x1, shape.y1, shape.x2, shape.y2})) break;
      const double left = std::min(shape.x1, shape.x2) - reach;
      const double right = std::max(shape.x1, shape.x2) + reach;
      const double top = std::min(shape.y1, shape.y2) - reach;
      const double bottom = std::max(shape.y1, shape.y2) + reach;
      if (shape.filled) {
        BoxSpans(left, top, right, bottom, span);
      } else {
        // An outlined rectangle marks only four strips, each 2 * reach wide, along its edges, so
        // its inside stays unmarked.
        BoxSpans(left, top, right, top + 2 * reach, span);
        BoxSpans(left, bottom - 2 * reach, right, bottom, span);
        BoxSpans(left, top, left + 2 * reach, bottom, span);
        BoxSpans(right - 2 * reach, top, right, bottom, span);
      }
      break;
    }
    case Kind::kEllipse:
      EllipseSpans(shape.x1, shape.y1, shape.x2, shape.y2, shape.pen, span);
      break;
    case Kind::kText: {
      if (mask == nullptr || !Finite({shape.x1, shape.y1})) break;
      // The raster places a position on the pixel of its floor, so the mask's runs start there.
      // Each run marks its one pixel row from its first pixel to its last.
      const double left = std::floor(shape.x1);
      const double top = std::floor(shape.y1);
      for (const PixelMask::Run& run : mask->runs) {
        const double row = top + run.y;
        BoxSpans(left + run.x, row, left + run.x + run.length - 1, row, span);
      }
      break;
    }
    case Kind::kClear:
    case Kind::kPaintLayer:
      // A clear or a layer paint counts as covering the whole canvas.
      BoxSpans(0, 0, width_, height_, span);
      break;
  }
}

}  // namespace zuzever
