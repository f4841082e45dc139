#pragma once
// Aliased rasterisation into a 32-bit pixel buffer. Positions are pixels as
// doubles; pixel (i, j) covers [i, i+1) x [j, j+1), so a position lands on
// the pixel of its floor. Every operation clips in double before it turns a
// coordinate into an integer, so far-away or huge coordinates cost nothing,
// and non-finite ones draw nothing. A pen of width w is a w x w square.
// The same call always sets the same pixels: drawing again in another colour
// covers exactly what was drawn.
#include <cstddef>
#include <cstdint>
#include <vector>

namespace zuzever {

struct PixelTarget {
  std::uint32_t* bits = nullptr;
  std::ptrdiff_t stride = 0;  // pixels per row
  int width = 0;
  int height = 0;
};

// Set pixels of a text, as runs in rows, relative to the text's top-left
// corner.
struct PixelMask {
  struct Run {
    int x;
    int y;
    int length;
  };
  std::vector<Run> runs;
};

void RasterPixel(const PixelTarget& target, double x, double y, std::uint32_t colour, int pen);
// Both end pixels included. Dotted lines set every third pixel along the
// longer axis, counted from the canvas edge, so a line drawn in parts or
// clipped differently keeps its dots in place.
void RasterLine(const PixelTarget& target, double x1, double y1, double x2, double y2,
                std::uint32_t colour, int pen, bool dotted);
void RasterRect(const PixelTarget& target, double x1, double y1, double x2, double y2,
                std::uint32_t colour, int pen, bool filled);
// The outline is closed: each of its pixels touches the next at an edge or
// a corner. One of centre or radii beyond 1e12 pixels is not drawn: no
// pixel of it could be placed right.
void RasterEllipse(const PixelTarget& target, double cx, double cy, double rx, double ry,
                   std::uint32_t colour, int pen);
void RasterMask(const PixelTarget& target, double x, double y, const PixelMask& mask,
                std::uint32_t colour);

}  // namespace zuzever
