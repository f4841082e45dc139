// libFuzzer entry point of the figure fuzzer.
#include <cstddef>
#include <cstdint>

#include "figure_input.h"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  zuzever::RunFigureInput(data, size);
  return 0;
}
