/*
 * Escapes a byte string for display in one left-to-right pass. Printable ASCII and well-formed
 * UTF-8 pass through, while C0 controls, DEL, C1 controls and bytes that do not start a valid
 * sequence become escapes. Utf8Sequence decodes and checks one sequence at a time, so a bad byte
 * is escaped alone and the scan resumes at the next byte.
 */
#include "model/escaped_text.h"

namespace zuzever {
namespace {

constexpr char kHexDigits[] = "0123456789abcdef";
constexpr unsigned char kDelete = 0x7F;
constexpr unsigned char kFirstPrintable = 0x20;
constexpr char32_t kFirstC1 = 0x80;
constexpr char32_t kLastC1 = 0x9F;

// Two lowercase hex digits of the low eight bits; higher bits are dropped.
std::string Hex(unsigned value) {
  return {kHexDigits[(value >> 4) & 0xF], kHexDigits[value & 0xF]};
}

std::string EscapedByte(unsigned char byte) {
  switch (byte) {
    case '\r': return "\\r";
    case '\n': return "\\n";
    case '\t': return "\\t";
    default: return "\\x" + Hex(byte);
  }
}

bool IsContinuation(unsigned char byte) { return (byte & 0xC0) == 0x80; }

// Length of the well-formed UTF-8 sequence that starts at `pos` and its code
// point; 0 when the bytes there are not one (overlong, surrogate, cut short).
std::size_t Utf8Sequence(std::string_view text, std::size_t pos, char32_t& code) {
  const auto lead = static_cast<unsigned char>(text[pos]);
  std::size_t length = 0;
  char32_t smallest = 0;
  if ((lead & 0xE0) == 0xC0) {
    length = 2, code = lead & 0x1F, smallest = 0x80;
  } else if ((lead & 0xF0) == 0xE0) {
    length = 3, code = lead & 0x0F, smallest = 0x800;
  } else if ((lead & 0xF8) == 0xF0) {
    length = 4, code = lead & 0x07, smallest = 0x10000;
  } else {
    return 0;
  }
  // A sequence cut off by the end of the text is rejected rather than read past it.
  if (pos + length > text.size()) return 0;
  for (std::size_t i = 1; i < length; ++i) {
    const auto byte = static_cast<unsigned char>(text[pos + i]);
    if (!IsContinuation(byte)) return 0;
    code = (code << 6) | (byte & 0x3F);
  }
  const bool surrogate = code >= 0xD800 && code <= 0xDFFF;
  // C0 80 decodes to 0, below the smallest value 0x80, so it is rejected as overlong.
  if (code < smallest || surrogate || code > 0x10FFFF) return 0;
  return length;
}

}  // namespace

std::string EscapedText(std::string_view text) {
  std::string escaped;
  escaped.reserve(text.size());
  for (std::size_t pos = 0; pos < text.size();) {
    const auto byte = static_cast<unsigned char>(text[pos]);
    if (byte < kFirstC1) {
      if (byte < kFirstPrintable || byte == kDelete) {
        escaped += EscapedByte(byte);
      } else {
        escaped += static_cast<char>(byte);
      }
      ++pos;
      continue;
    }
    char32_t code = 0;
    const std::size_t length = Utf8Sequence(text, pos, code);
    // A stray continuation byte or bad lead escapes only itself; the following bytes are each
    // examined again on their own.
    if (length == 0) {
      escaped += EscapedByte(byte);
      ++pos;
    } else if (code >= kFirstC1 && code <= kLastC1) {
      escaped += "\\u00" + Hex(static_cast<unsigned>(code));
      pos += length;
    } else {
      escaped.append(text.substr(pos, length));
      pos += length;
    }
  }
  return escaped;
}

}  // namespace zuzever
