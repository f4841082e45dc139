#pragma once
// Which tiles of a surface a set of shapes may have set pixels in, worked
// out from the shapes' outlines, not their pixels. Marks err towards too
// many: every pixel a shape sets lies in a tile it marks.
#include <algorithm>
#include <cstdint>
#include <vector>

#include "raster/pixel_raster.h"
#include "raster/recorded_shape.h"

namespace zuzever {

class TileMarks {
 public:
  static constexpr int kTileWidth = 16;
  static constexpr int kTileHeight = 8;

  // Tiles over width x height pixels, none marked.
  void Resize(int width, int height);
  void UnmarkAll();
  void MarkAll();
  bool AnyMarked() const;
  // Marks what the other, of the same size, has marked.
  void Add(const TileMarks& other);

  // A text's shape needs its mask; without one it sets no pixel.
  void Mark(const RecordedShape& shape, const PixelMask* mask);
  bool Touches(const RecordedShape& shape, const PixelMask* mask) const;

  // visit(left, top, right, bottom) for each run of marked tiles along a
  // row of tiles: the pixels [left, right) x [top, bottom), on the surface.
  template <typename Visit>
  void ForEachMarkedRun(Visit visit) const {
    for (int row = 0; row < rows_; ++row) {
      const std::uint8_t* marks = RowMarks(row);
      const int top = row * kTileHeight;
      const int bottom = std::min(top + kTileHeight, height_);
      for (int c = 0; c < columns_;) {
        if (marks[c] == 0) {
          ++c;
          continue;
        }
        const int first = c;
        while (c < columns_ && marks[c] != 0) ++c;
        visit(first * kTileWidth, top, std::min(c * kTileWidth, width_), bottom);
      }
    }
  }

 private:
  // span(row, first, last) for the tiles, from column first to last, of
  // each row of tiles the shape may set pixels in.
  template <typename Span>
  void ForEachSpan(const RecordedShape& shape, const PixelMask* mask, Span span) const;
  // The same for the pixels between two columns, in the rows of tiles of
  // the pixel rows top..bottom, as far as they lie on the surface.
  template <typename Span>
  void BoxSpans(double left, double top, double right, double bottom, Span span) const;
  template <typename Span>
  void ColumnSpan(int row, double left, double right, Span span) const;
  template <typename Span>
  void LineSpans(double x1, double y1, double x2, double y2, int pen, Span span) const;
  template <typename Span>
  void EllipseSpans(double cx, double cy, double rx, double ry, int pen, Span span) const;
  int FirstRow(double top) const;
  int LastRow(double bottom) const;
  const std::uint8_t* RowMarks(int row) const {
    return marks_.data() + static_cast<std::ptrdiff_t>(row) * columns_;
  }

  int width_ = 0;
  int height_ = 0;
  int columns_ = 0;
  int rows_ = 0;
  std::vector<std::uint8_t> marks_;
};

}  // namespace zuzever
