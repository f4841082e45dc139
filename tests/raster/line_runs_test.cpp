// The run walkers are fast paths of Walk, the one reference walk: each must
// take exactly its pixels, for every slope and direction.
#include <gtest/gtest.h>

#include <climits>
#include <cstdint>
#include <set>
#include <utility>
#include <vector>

#include "raster/line_runs.h"

namespace zuzever::raster {
namespace {

using Pixels = std::set<std::pair<int, int>>;

constexpr int kSide = 41;
constexpr int kCentre = 20;

Pixels Walked(int x0, int y0, int x1, int y1) {
  Pixels pixels;
  Walk(x0, y0, x1, y1, [&](int x, int y, int) { pixels.emplace(x, y); });
  return pixels;
}

// From the centre of a small canvas to every pixel of it, so that every
// slope, octant and length up to the canvas's half comes up.
TEST(LineRuns, FillThinLineSetsThePixelsOfWalk) {
  std::vector<std::uint8_t> bits(kSide * kSide);
  const PixelTarget<std::uint8_t> target{bits.data(), kSide, kSide, kSide};
  for (int x = 0; x < kSide; ++x) {
    for (int y = 0; y < kSide; ++y) {
      std::fill(bits.begin(), bits.end(), 0);
      FillThinLine(target, OrderedEnds(kCentre, kCentre, x, y), std::uint8_t{1});
      Pixels set;
      for (int i = 0; i < kSide * kSide; ++i) {
        if (bits[static_cast<std::size_t>(i)] != 0) set.emplace(i % kSide, i / kSide);
      }
      ASSERT_EQ(set, Walked(kCentre, kCentre, x, y)) << "to " << x << "," << y;
    }
  }
}

TEST(LineRuns, WalkRunsGivesTheRunsOfWalk) {
  for (int major = 0; major <= 2 * kSide; ++major) {
    for (int minor = 0; minor <= major; ++minor) {
      std::vector<int> walked;
      int row = INT_MIN;
      Walk(0, 0, major, minor, [&](int, int y, int) {
        if (y != row) walked.push_back(0);
        row = y;
        ++walked.back();
      });
      std::vector<int> runs;
      WalkRuns(major, minor, [&](int length) { runs.push_back(length); });
      ASSERT_EQ(runs, walked) << major << " by " << minor;
    }
  }
}

}  // namespace
}  // namespace zuzever::raster
