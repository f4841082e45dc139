#include "files/shift_jis.h"

#include <algorithm>
#include <cstdint>
#include <tuple>
#include <vector>

#include "files/shift_jis_table.h"

namespace zuzever {
namespace {

using shift_jis::kNone;

void AppendUtf8(std::string& text, std::uint32_t c) {
  if (c < 0x80) {
    text += static_cast<char>(c);
  } else if (c < 0x800) {
    text += static_cast<char>(0xC0 | c >> 6);
    text += static_cast<char>(0x80 | (c & 0x3F));
  } else {
    text += static_cast<char>(0xE0 | c >> 12);
    text += static_cast<char>(0x80 | (c >> 6 & 0x3F));
    text += static_cast<char>(0x80 | (c & 0x3F));
  }
}

// The character of the pair, kNone when it stands for none.
std::uint16_t PairCharacter(unsigned char lead, unsigned char trail) {
  const std::uint16_t row = shift_jis::kLeadRow[lead];
  if (row == kNone || trail < shift_jis::kFirstTrail || trail > shift_jis::kLastTrail) return kNone;
  return shift_jis::kDoubleByte[row][trail - shift_jis::kFirstTrail];
}

struct Utf8Char {
  std::uint32_t code_point = 0;
  std::size_t length = 0;  // 0: not a whole, well-formed character
};

// Overlong forms, surrogates and code points past U+10FFFF are not
// characters.
Utf8Char NextUtf8(std::string_view text, std::size_t at) {
  const auto byte = [&](std::size_t i) { return static_cast<unsigned char>(text[i]); };
  const unsigned char first = byte(at);
  if (first < 0x80) return {first, 1};
  std::size_t length = 0;
  std::uint32_t c = 0;
  std::uint32_t least = 0;
  if (first >= 0xC2 && first <= 0xDF) {
    length = 2, c = first & 0x1F, least = 0x80;
  } else if (first >= 0xE0 && first <= 0xEF) {
    length = 3, c = first & 0x0F, least = 0x800;
  } else if (first >= 0xF0 && first <= 0xF4) {
    length = 4, c = first & 0x07, least = 0x10000;
  } else {
    return {};
  }
  if (text.size() - at < length) return {};
  for (std::size_t i = 1; i < length; ++i) {
    if ((byte(at + i) & 0xC0) != 0x80) return {};
    c = c << 6 | (byte(at + i) & 0x3F);
  }
  if (c < least || c > 0x10FFFF || (c >= 0xD800 && c <= 0xDFFF)) return {};
  return {c, length};
}

// Of the codes that stand for one character, the lowest outside NEC's
// selection of IBM's characters (lead bytes 0xED and 0xEE), whose IBM
// codes come later, as code page 932 writes it.
bool Preferred(const shift_jis::Encoding& a, const shift_jis::Encoding& b) {
  const auto nec_selected = [](std::uint16_t code) {
    return code >> 8 == 0xED || code >> 8 == 0xEE;
  };
  return std::tuple(a.character, nec_selected(a.code), a.code) <
         std::tuple(b.character, nec_selected(b.code), b.code);
}

// Every character that has a code, by character, made from the decoding
// tables when first needed rather than kept as a second table.
std::vector<shift_jis::Encoding> MakeEncodings() {
  std::vector<shift_jis::Encoding> encodings(shift_jis::kExtraEncodings,
                                             shift_jis::kExtraEncodings + shift_jis::kExtraEncodingCount);
  const auto add = [&](std::uint16_t c, int code) {
    if (c != kNone) encodings.push_back({c, static_cast<std::uint16_t>(code)});
  };
  for (int byte = 0; byte < 256; ++byte) add(shift_jis::kSingleByte[byte], byte);
  for (int lead = 0; lead < 256; ++lead) {
    if (shift_jis::kLeadRow[lead] == kNone) continue;
    for (int trail = shift_jis::kFirstTrail; trail <= shift_jis::kLastTrail; ++trail) {
      add(PairCharacter(static_cast<unsigned char>(lead), static_cast<unsigned char>(trail)),
          lead << 8 | trail);
    }
  }
  std::sort(encodings.begin(), encodings.end(), Preferred);
  const auto same = [](const shift_jis::Encoding& a, const shift_jis::Encoding& b) {
    return a.character == b.character;
  };
  encodings.erase(std::unique(encodings.begin(), encodings.end(), same), encodings.end());
  return encodings;
}

// The code of a character, kNone when it has none.
std::uint16_t CodeOf(std::uint32_t c) {
  static const std::vector<shift_jis::Encoding> encodings = MakeEncodings();
  const auto found = std::lower_bound(
      encodings.begin(), encodings.end(), c,
      [](const shift_jis::Encoding& e, std::uint32_t wanted) { return e.character < wanted; });
  return found != encodings.end() && found->character == c ? found->code : kNone;
}

}  // namespace

ConvertedText ShiftJisToUtf8(std::string_view shift_jis) {
  std::string text;
  text.reserve(shift_jis.size() * 2);
  for (std::size_t i = 0; i < shift_jis.size();) {
    const auto byte = static_cast<unsigned char>(shift_jis[i]);
    std::uint16_t c = shift_jis::kSingleByte[byte];
    std::size_t length = 1;
    if (c == kNone && i + 1 < shift_jis.size()) {
      c = PairCharacter(byte, static_cast<unsigned char>(shift_jis[i + 1]));
      length = 2;
    }
    if (c == kNone) return {std::nullopt, i};
    AppendUtf8(text, c);
    i += length;
  }
  return {std::move(text), 0};
}

ConvertedText Utf8ToShiftJis(std::string_view utf8) {
  std::string bytes;
  bytes.reserve(utf8.size());
  for (std::size_t i = 0; i < utf8.size();) {
    const Utf8Char c = NextUtf8(utf8, i);
    const std::uint16_t code = c.length == 0 ? kNone : CodeOf(c.code_point);
    if (code == kNone) return {std::nullopt, i};
    if (code > 0xFF) bytes += static_cast<char>(code >> 8);
    bytes += static_cast<char>(code & 0xFF);
    i += c.length;
  }
  return {std::move(bytes), 0};
}

}  // namespace zuzever
