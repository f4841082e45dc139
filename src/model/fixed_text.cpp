#include "model/fixed_text.h"

namespace zuzever {
namespace {

bool IsContinuationByte(char c) { return (static_cast<unsigned char>(c) & 0xC0) == 0x80; }

// Byte length of the first `count` characters.
std::size_t BytesOfChars(std::string_view text, int count) {
  std::size_t pos = 0;
  for (int seen = 0; pos < text.size() && seen < count; ++seen) pos = NextCharStart(text, pos);
  return pos;
}

}  // namespace

std::size_t NextCharStart(std::string_view text, std::size_t pos) {
  if (pos >= text.size()) return text.size();
  ++pos;
  while (pos < text.size() && IsContinuationByte(text[pos])) ++pos;
  return pos;
}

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
  if (have < width) field.append(static_cast<std::size_t>(width - have), ' ');
  return field;
}

std::string TrimRight(std::string_view text) {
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
