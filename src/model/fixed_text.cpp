/*
 * Measures and cuts UTF-8 text by characters and by display columns without a library decoder. A
 * character starts at any byte that is not a continuation byte, and NextCharStart steps from one
 * start to the next. FixedText pads or cuts to a count of characters; FixedColumns does the same
 * to a count of columns, where ASCII and half-width katakana take one column and everything else
 * two. The Trim and UpperAscii helpers touch only the ASCII blank and ASCII letters.
 */
#include "model/fixed_text.h"

namespace zuzever {
namespace {

bool IsContinuationByte(char c) { return (static_cast<unsigned char>(c) & 0xC0) == 0x80; }

// Byte length of the first `count` characters.
std::size_t BytesOfChars(std::string_view text, int count) {
  std::size_t pos = 0;
  // Stops at the end of the text, so asking for more characters than exist returns the full
  // length.
  for (int seen = 0; pos < text.size() && seen < count; ++seen) pos = NextCharStart(text, pos);
  return pos;
}

// The code point of the character that starts at byte `pos`; a stray
// continuation byte counts as itself.
char32_t CodePointAt(std::string_view text, std::size_t pos) {
  const auto lead = static_cast<unsigned char>(text[pos]);
  if (lead < 0x80) return lead;
  // High bits of the lead give the number of continuation bytes, and the mask keeps its payload
  // bits: for lead E3, extra is 2, the mask is 0x0F and the start value is 3.
  const int extra = lead >= 0xF0 ? 3 : lead >= 0xE0 ? 2 : lead >= 0xC0 ? 1 : 0;
  char32_t code = lead & (0x3F >> extra);
  // Stops at the end of the text, so a cut sequence yields a code from the bytes present.
  for (int k = 1; k <= extra && pos + k < text.size(); ++k) {
    code = (code << 6) | (static_cast<unsigned char>(text[pos + k]) & 0x3F);
  }
  return code;
}

constexpr char32_t kHalfWidthKatakanaFirst = 0xFF61;
constexpr char32_t kHalfWidthKatakanaLast = 0xFF9F;

int ColumnsOf(char32_t c) {
  // "ｱ" (U+FF71) takes one column, "ア" takes two.
  const bool half = c < 0x80 || (c >= kHalfWidthKatakanaFirst && c <= kHalfWidthKatakanaLast);
  return half ? 1 : 2;
}

}  // namespace

int DisplayWidth(std::string_view text) {
  int columns = 0;
  for (std::size_t pos = 0; pos < text.size(); pos = NextCharStart(text, pos)) {
    columns += ColumnsOf(CodePointAt(text, pos));
  }
  return columns;
}

std::string FixedColumns(std::string_view text, int columns) {
  std::size_t end = 0;
  int used = 0;
  while (end < text.size()) {
    const int next = ColumnsOf(CodePointAt(text, end));
    // A wide character that would overrun is left out whole and the gap filled with blanks: "aア"
    // into 2 columns gives "a ".
    if (used + next > columns) break;
    used += next;
    end = NextCharStart(text, end);
  }
  std::string field(text.substr(0, end));
  if (used < columns) field.append(static_cast<std::size_t>(columns - used), ' ');
  return field;
}

std::size_t NextCharStart(std::string_view text, std::size_t pos) {
  if (pos >= text.size()) return text.size();
  ++pos;
  while (pos < text.size() && IsContinuationByte(text[pos])) ++pos;
  return pos;
}

// Counts lead bytes, matching how NextCharStart splits characters.
int CharCount(std::string_view text) {
  int count = 0;
  for (char c : text) {
    if (!IsContinuationByte(c)) ++count;
  }
  return count;
}

std::string LeftChars(std::string_view text, int count) {
  if (count <= 0) return {};
  return std::string(text.substr(0, BytesOfChars(text, count)));
}

std::string FixedText(std::string_view text, int width) {
  std::string field = LeftChars(text, width);
  const int have = CharCount(field);
  // Pads by characters, not columns, so a field of wide characters spans more columns than width.
  if (have < width) field.append(static_cast<std::size_t>(width - have), ' ');
  return field;
}

std::string TrimRight(std::string_view text) {
  // Only the ASCII blank is trimmed; tabs and full-width spaces stay.
  const auto end = text.find_last_not_of(' ');
  return end == std::string_view::npos ? std::string() : std::string(text.substr(0, end + 1));
}

std::string TrimLeft(std::string_view text) {
  const auto start = text.find_first_not_of(' ');
  return start == std::string_view::npos ? std::string() : std::string(text.substr(start));
}

std::string Trim(std::string_view text) { return TrimLeft(TrimRight(text)); }

std::string UpperAscii(std::string_view text) {
  std::string upper(text);
  for (char& c : upper) {
    if (c >= 'a' && c <= 'z') c = static_cast<char>(c - 'a' + 'A');
  }
  return upper;
}

}  // namespace zuzever
