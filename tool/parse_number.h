#pragma once
// A whole word read as a number, in the C locale.
#include <charconv>
#include <optional>
#include <string_view>

#include "model/number_chars.h"

namespace zuzever {

// Empty unless all of `text` is one number of type T.
template <typename T>
std::optional<T> ParseNumber(std::string_view text) {
  T value{};
  const char* end = text.data() + text.size();
  const auto [stop, error] = NumberFromChars(text.data(), end, value);
  if (error != std::errc() || stop != end) return std::nullopt;
  return value;
}

}  // namespace zuzever
