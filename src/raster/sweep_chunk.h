#pragma once
// Where the outline of an ellipse crosses a run of the columns (or rows)
// it is swept along: the offsets of the sweep, and the pixels on either
// side of the centre line, worked out side by side in the widest vectors
// the processor has.
#include <algorithm>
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

// Calls use(start, chunk, count) for the runs of indices from first to
// last, each at most kSweepChunk long, with the chunk filled for them.
template <typename Use>
[[gnu::always_inline]] inline void ForEachSweepChunk(int first, int last, double centre_less_half,
                                                     double r, double scale, double centre,
                                                     Use use) {
  SweepChunk chunk;
  for (int start = first; start <= last; start += kSweepChunk) {
    const int count = std::min(kSweepChunk, last - start + 1);
    FillSweepChunk(chunk, start, count, centre_less_half, r, scale, centre);
    use(start, chunk, count);
  }
}

}  // namespace zuzever::raster
