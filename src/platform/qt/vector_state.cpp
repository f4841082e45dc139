#include "platform/qt/vector_state.h"

namespace zuzever {

// Not inline: across a call no register holds a live upper half.
void ClearUpperVectorHalves() {
#if defined(__x86_64__) || defined(__i386__)
  static const bool has_avx = __builtin_cpu_supports("avx");
  if (has_avx) asm volatile("vzeroupper");
#endif
}

}  // namespace zuzever
