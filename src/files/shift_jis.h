#pragma once
// Conversion between the program's UTF-8 and the Shift_JIS (code page 932)
// of construction files.
#include <cstddef>
#include <optional>
#include <string>
#include <string_view>

namespace zuzever {

struct ConvertedText {
  std::optional<std::string> text;  // empty when the input cannot be converted
  std::size_t bad_offset = 0;       // byte offset of the first unconvertible input
};

ConvertedText ShiftJisToUtf8(std::string_view shift_jis);
ConvertedText Utf8ToShiftJis(std::string_view utf8);

}  // namespace zuzever
