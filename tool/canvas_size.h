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

// The `size` of a subcommand's options from "--size WxH"; the reason the
// value cannot be used, or empty.
template <typename Options>
std::string SetCanvasSize(Options& options, const std::string& value) {
  const auto size = ParseCanvasSize(value);
  if (!size) return "size \"" + value + "\" is not WxH with " + CanvasSideRule();
  options.size = *size;
  return "";
}

}  // namespace zuzever
