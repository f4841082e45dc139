#include "platform/qt/vector_state.h"

namespace zuzever {

// Not inline: across a call no register holds a live upper half.
void ClearUpperVectorHalves() {
#if defined(__x86_64__)
  static const bool has_avx = __builtin_cpu_supports("avx");
  // Named as changed, so that no compiler keeps a value in them across it.
  if (has_avx) {
    asm volatile("vzeroupper" ::: "xmm0", "xmm1", "xmm2", "xmm3", "xmm4", "xmm5", "xmm6", "xmm7",
                 "xmm8", "xmm9", "xmm10", "xmm11", "xmm12", "xmm13", "xmm14", "xmm15");
  }
#endif
}

}  // namespace zuzever
