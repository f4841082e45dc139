#pragma once
// Aliased rasterisation into a buffer of 32-bit colours or of 8-bit colour
// numbers. Positions are pixels as doubles; pixel (i, j) covers
// [i, i+1) x [j, j+1), so a position lands on the pixel of its floor. Every operation clips in double before it turns a
// coordinate into an integer, so far-away or huge coordinates cost nothing,
// and non-finite ones draw nothing. A pen of width w is a w x w square.
// The same call always sets the same pixels: drawing again in another colour
// covers exactly what was drawn.
#include <cstddef>
#include <cstdint>
#include <vector>

namespace zuzever {

template <typename Pixel>
struct PixelTarget {
  Pixel* bits = nullptr;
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

template <typename Pixel>
void RasterPixel(const PixelTarget<Pixel>& target, double x, double y, Pixel colour, int pen);
// Both end pixels included. Dotted lines set every third pixel along the
// longer axis, counted from the canvas edge, so a line drawn in parts or
// clipped differently keeps its dots in place.
template <typename Pixel>
void RasterLine(const PixelTarget<Pixel>& target, double x1, double y1, double x2, double y2,
                Pixel colour, int pen, bool dotted);
template <typename Pixel>
void RasterRect(const PixelTarget<Pixel>& target, double x1, double y1, double x2, double y2,
                Pixel colour, int pen, bool filled);
// The outline is closed: each of its pixels touches the next at an edge or
// a corner. One of centre or radii beyond 1e12 pixels is not drawn: no
// pixel of it could be placed right.
template <typename Pixel>
void RasterEllipse(const PixelTarget<Pixel>& target, double cx, double cy, double rx, double ry,
                   Pixel colour, int pen);
template <typename Pixel>
void RasterMask(const PixelTarget<Pixel>& target, double x, double y, const PixelMask& mask,
                Pixel colour);

}  // namespace zuzever
