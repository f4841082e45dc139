#pragma once
// One input of the scenario fuzzer: the bytes are a scenario, played from
// start-up on a small canvas in a folder of the fuzzer's own, so that what
// it saves or renders lands there. Shared by the fuzz target and any
// regression test that replays what it found.
#include <cstddef>
#include <cstdint>

namespace zuzever {

void RunPlayInput(const std::uint8_t* data, std::size_t size);

}  // namespace zuzever
