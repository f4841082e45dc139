#pragma once
// One input of the figure fuzzer: the first bytes choose the display
// switches, the rest is a construction file. The file is loaded as the load
// command loads it, reported and drawn on a small canvas. Shared by the
// fuzz target and the regression test that replays the inputs it found.
#include <cstddef>
#include <cstdint>

namespace zuzever {

// Bytes before the file: the switches (axis, labels, locus) and the digits.
constexpr std::size_t kFigureInputSwitchBytes = 2;

void RunFigureInput(const std::uint8_t* data, std::size_t size);

}  // namespace zuzever
