#pragma once
// Canvas sizes asked for on the command line ("--size WxH") and in
// scenarios ("resize W H").
#include <optional>
#include <string>
#include <string_view>

#include "tool_support.h"

namespace zuzever {

constexpr int kLargestCanvasSide = 10000;

struct CanvasSize {
  int width = kDefaultCanvasWidth;
  int height = kDefaultCanvasHeight;
};

// "WxH"; empty unless both sides lie from 1 to kLargestCanvasSide.
std::optional<CanvasSize> ParseCanvasSize(std::string_view text);
// The sides given as two words.
std::optional<CanvasSize> ParseCanvasSides(std::string_view width, std::string_view height);
// The rule the parsers apply, for messages.
std::string CanvasSideRule();

}  // namespace zuzever
