#include "files/shift_jis.h"

#include <iconv.h>

#include <cerrno>

namespace zuzever {
namespace {

constexpr const char* kShiftJis = "CP932";
constexpr const char* kUtf8 = "UTF-8";

// Converts the whole input or reports where it stopped; an incomplete
// character at the end counts as unconvertible.
ConvertedText Convert(std::string_view input, const char* to, const char* from) {
  iconv_t cd = iconv_open(to, from);
  if (cd == reinterpret_cast<iconv_t>(-1)) return {std::nullopt, 0};
  std::string output(input.size() * 2 + 16, '\0');
  char* in = const_cast<char*>(input.data());
  std::size_t in_left = input.size();
  std::size_t produced = 0;
  ConvertedText result;
  while (in_left > 0) {
    char* out = output.data() + produced;
    std::size_t out_left = output.size() - produced;
    const std::size_t rc = iconv(cd, &in, &in_left, &out, &out_left);
    produced = output.size() - out_left;
    if (rc != static_cast<std::size_t>(-1)) continue;
    if (errno == E2BIG) {
      output.resize(output.size() * 2);
      continue;
    }
    result.bad_offset = static_cast<std::size_t>(in - input.data());
    iconv_close(cd);
    return result;
  }
  iconv_close(cd);
  output.resize(produced);
  result.text = std::move(output);
  return result;
}

}  // namespace

ConvertedText ShiftJisToUtf8(std::string_view shift_jis) { return Convert(shift_jis, kUtf8, kShiftJis); }

ConvertedText Utf8ToShiftJis(std::string_view utf8) { return Convert(utf8, kShiftJis, kUtf8); }

}  // namespace zuzever
