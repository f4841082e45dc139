#include "raster/surface_allocator.h"

#include <sys/mman.h>

namespace zuzever {

void OfferHugePages(void* from, std::size_t bytes) {
#ifdef MADV_HUGEPAGE
  // Only advice: where the kernel has no huge pages, small ones serve.
  madvise(from, bytes, MADV_HUGEPAGE);
#else
  (void)from;
  (void)bytes;
#endif
}

}  // namespace zuzever
