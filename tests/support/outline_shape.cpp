#include "support/outline_shape.h"

#include <vector>

namespace zuzever::testing_view {

namespace {

// Which pixels of the canvas have the colour, read once, inside a frame of
// one pixel that has it too when `framed` (so that all of the canvas edge
// is reached from one place).
class ColourGrid {
 public:
  ColourGrid(const PixelCanvas& canvas, Rgb colour, bool framed)
      : width_(canvas.Width() + 2),
        cells_(static_cast<std::size_t>(width_ * (canvas.Height() + 2)), framed) {
    const std::uint32_t wanted = PixelOf(colour);
    for (int y = 0; y < canvas.Height(); ++y) {
      const std::uint32_t* line = canvas.Pixels().data() + y * canvas.Width();
      unsigned char* row = &cells_[Index(0, y)];
      for (int x = 0; x < width_ - 2; ++x) row[x] = line[x] == wanted;
    }
  }

  std::size_t Size() const { return cells_.size(); }
  std::size_t Index(int x, int y) const { return static_cast<std::size_t>((y + 1) * width_ + x + 1); }
  bool Has(std::size_t i) const { return cells_[i] != 0; }

  // Removes the cells reachable from cell `start` by steps to the sides, and
  // with `corners` also diagonally. The frame is never left: its cells are
  // either all set, or unset and so never stepped over.
  void TakePiece(std::size_t start, bool corners) {
    const std::ptrdiff_t w = width_;
    const std::ptrdiff_t sides[] = {1, -1, w, -w};
    const std::ptrdiff_t diagonals[] = {w + 1, w - 1, -w + 1, -w - 1};
    std::vector<std::size_t> todo{start};
    cells_[start] = 0;
    while (!todo.empty()) {
      const std::size_t p = todo.back();
      todo.pop_back();
      auto step = [&](std::ptrdiff_t d) {
        const std::ptrdiff_t next = static_cast<std::ptrdiff_t>(p) + d;
        if (next < 0 || next >= static_cast<std::ptrdiff_t>(cells_.size()) || !cells_[next]) return;
        cells_[next] = 0;
        todo.push_back(static_cast<std::size_t>(next));
      };
      for (std::ptrdiff_t d : sides) step(d);
      if (corners) {
        for (std::ptrdiff_t d : diagonals) step(d);
      }
    }
  }

 private:
  int width_;
  std::vector<unsigned char> cells_;  // 1 where the colour is
};

}  // namespace

int PiecesOf(const PixelCanvas& canvas, Rgb colour) {
  ColourGrid grid(canvas, colour, false);
  int pieces = 0;
  for (std::size_t i = 0; i < grid.Size(); ++i) {
    if (!grid.Has(i)) continue;
    ++pieces;
    grid.TakePiece(i, true);
  }
  return pieces;
}

bool ClosedAround(const PixelCanvas& canvas, PixelPos inside) {
  ColourGrid background(canvas, kBackground, true);
  const std::size_t place = background.Index(inside.first, inside.second);
  if (!background.Has(place)) return true;
  background.TakePiece(0, false);  // all that the edge reaches
  return background.Has(place);
}

}  // namespace zuzever::testing_view
