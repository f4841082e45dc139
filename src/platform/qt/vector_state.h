#pragma once

namespace zuzever {

// Qt's routines can return with the upper halves of the AVX registers
// still in use. Until they are cleared every SSE instruction that follows
// waits on them, and drawing runs several times slower. The image canvas
// calls it before its own pixel loops; it does nothing where there is no
// AVX.
void ClearUpperVectorHalves();

}  // namespace zuzever
