// libFuzzer entry point of the scenario fuzzer.
#include <cstddef>
#include <cstdint>

#include "play_input.h"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  zuzever::RunPlayInput(data, size);
  return 0;
}
