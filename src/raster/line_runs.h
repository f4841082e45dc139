#pragma once
// Fast paths of the one reference walk, Walk in pixel_steps.h: the same
// pixels, taken a run at a time along the longer axis, so that a run is
// filled without a test per pixel. Tests hold each to Walk by name.
#include <algorithm>
#include <cstddef>
#include <cstdlib>
#include <utility>

#include "raster/pixel_steps.h"

namespace zuzever::raster {

template <bool kFlat, typename Pixel>
[[gnu::always_inline]] inline void FillRun(Pixel* at, int count, Pixel colour,
                                           std::ptrdiff_t stride) {
  if constexpr (kFlat) {
    FillRow(at, count, colour);
  } else {
    for (int k = 0; k < count; ++k) at[k * stride] = colour;
  }
}

// The pixels that Walk sets for a solid line of pen 1 lying on the canvas,
// set a run at a time: along the longer axis the shorter one steps only
// every `major / minor` pixels or one more, so the runs are filled without
// a test per pixel. Runs between the first and the last fill `shortest`
// pixels, the same count each time so that no branch is mispredicted, and
// set the one more pixel through a pointer chosen without a branch.
template <bool kFlat, typename Pixel>
void FillRuns(Pixel* at, std::ptrdiff_t across, int major, int minor, Pixel colour,
              std::ptrdiff_t stride) {
  const std::ptrdiff_t along = kFlat ? 1 : stride;
  int left = major + 1;
  if (minor == 0) {
    FillRun<kFlat>(at, left, colour, stride);
    return;
  }
  const int shortest = major / minor;
  int err = major / 2;
  int run = err / minor + 1;
  auto next_run = [&] {
    left -= run;
    at += run * along + across;
    err += major - run * minor;
  };
  run = std::min(run, left);
  FillRun<kFlat>(at, run, colour, stride);
  if (left == run) return;
  next_run();
  Pixel spare;
  while (left > shortest + 1) {
    const bool longer = err >= shortest * minor;
    FillRun<kFlat>(at, shortest, colour, stride);
    *(longer ? at + shortest * along : &spare) = colour;
    run = shortest + longer;
    next_run();
  }
  for (;;) {
    run = std::min(err >= shortest * minor ? shortest + 1 : shortest, left);
    FillRun<kFlat>(at, run, colour, stride);
    if (left == run) return;
    next_run();
  }
}

// A line's end pixels in the order Walk takes them: from the lower end of
// the longer axis.
struct WalkEnds {
  int x0, y0, x1, y1;
  int dx, dy;  // how far apart along each axis
  bool flat;   // the longer axis is x
};

inline WalkEnds OrderedEnds(int x0, int y0, int x1, int y1) {
  const int dx = std::abs(x1 - x0);
  const int dy = std::abs(y1 - y0);
  const bool flat = dx >= dy;
  if (flat ? x0 > x1 : y0 > y1) {
    std::swap(x0, x1);
    std::swap(y0, y1);
  }
  return {x0, y0, x1, y1, dx, dy, flat};
}

// What Walk sets from one end to the other, both on the canvas.
template <typename Pixel>
void FillThinLine(const PixelTarget<Pixel>& t, const WalkEnds& w, Pixel colour) {
  Pixel* start = t.bits + w.y0 * t.stride + w.x0;
  if (w.flat) {
    FillRuns<true>(start, w.y1 >= w.y0 ? t.stride : -t.stride, w.dx, w.dy, colour, t.stride);
  } else {
    FillRuns<false>(start, w.x1 >= w.x0 ? 1 : -1, w.dy, w.dx, colour, t.stride);
  }
}

// Calls run(length) for each run of pixels that Walk sets along the longer
// axis between steps of the shorter one, in order.
template <typename Run>
[[gnu::always_inline]] inline void WalkRuns(int major, int minor, Run run) {
  int left = major + 1;
  if (minor == 0) {
    run(left);
    return;
  }
  const int shortest = major / minor;
  int err = major / 2;
  int length = std::min(err / minor + 1, left);
  for (;;) {
    run(length);
    left -= length;
    if (left == 0) return;
    err += major - length * minor;
    length = std::min(err >= shortest * minor ? shortest + 1 : shortest, left);
  }
}

}  // namespace zuzever::raster
