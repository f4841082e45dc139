#pragma once
// Where the outline of an ellipse crosses a run of the columns (or rows)
// it is swept along: the offsets of the sweep, and the pixels on either
// side of the centre line, worked out side by side in the widest vectors
// the processor has.
#include <cstdint>

namespace zuzever::raster {

constexpr int kSweepChunk = 256;

struct SweepChunk {
  alignas(64) double offsets[kSweepChunk];
  // The positions centre - offset and centre + offset truncated toward
  // zero, which is their floor where they are not negative; positions
  // beyond 2^30 pixels become 2^30 (or -2^30) first.
  alignas(64) std::int32_t near[kSweepChunk];
  alignas(64) std::int32_t far[kSweepChunk];
};

// Fills the first `count` entries (at most kSweepChunk) for the indices
// from `first` on: the offset of index i is OffsetAt(i - centre_less_half,
// r, scale) to the last bit, whichever vectors work it out.
void FillSweepChunk(SweepChunk& chunk, int first, int count, double centre_less_half, double r,
                    double scale, double centre);

}  // namespace zuzever::raster
