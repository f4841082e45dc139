#include "raster/sweep_chunk.h"

#include <algorithm>

#include "raster/ellipse_sweep.h"

namespace zuzever::raster {

namespace {

// Runs of this many indices vectorise without a remainder loop; the
// arrays have room for the entries past `count` that this fills too.
constexpr int kRun = 16;
static_assert(kSweepChunk % kRun == 0);

constexpr double kFar = 1 << 30;

}  // namespace

// Built once for each vector width where there are several; the square
// root is correctly rounded and nothing is fused at any width, so every one
// gives the same numbers.
#if defined(__x86_64__)
#define ZUZEVER_EACH_VECTOR_WIDTH __attribute__((target_clones("avx512f", "avx2", "default")))
#else
#define ZUZEVER_EACH_VECTOR_WIDTH
#endif

ZUZEVER_EACH_VECTOR_WIDTH void FillSweepChunk(
    SweepChunk& chunk, int first, int count, double centre_less_half, double r, double scale,
    double centre) {
  for (int run = 0; run < count; run += kRun) {
    for (int k = run; k < run + kRun; ++k) {
      const double offset = OffsetAt((first + k) - centre_less_half, r, scale);
      chunk.offsets[k] = offset;
      chunk.near[k] = static_cast<std::int32_t>(std::clamp(centre - offset, -kFar, kFar));
      chunk.far[k] = static_cast<std::int32_t>(std::clamp(centre + offset, -kFar, kFar));
    }
  }
}

}  // namespace zuzever::raster
