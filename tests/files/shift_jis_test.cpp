// Our code page 932 table converts exactly as this system's iconv does, over
// every one- and two-byte code and every character of the basic plane, so
// that figure files read and write the same bytes wherever the program runs.
#include <gtest/gtest.h>
#include <iconv.h>

#include <cerrno>
#include <string>

#include "files/shift_jis.h"

namespace zuzever {
namespace {

// The whole input converted by iconv, or where it stopped.
ConvertedText IconvConverted(iconv_t cd, const std::string& input) {
  iconv(cd, nullptr, nullptr, nullptr, nullptr);
  std::string output(input.size() * 4 + 8, '\0');
  char* in = const_cast<char*>(input.data());
  std::size_t in_left = input.size();
  char* out = output.data();
  std::size_t out_left = output.size();
  if (iconv(cd, &in, &in_left, &out, &out_left) == static_cast<std::size_t>(-1)) {
    return {std::nullopt, static_cast<std::size_t>(in - input.data())};
  }
  output.resize(output.size() - out_left);
  return {output, 0};
}

class Iconv {
 public:
  Iconv(const char* to, const char* from) : cd_(iconv_open(to, from)) {}
  ~Iconv() { iconv_close(cd_); }
  ConvertedText operator()(const std::string& input) const { return IconvConverted(cd_, input); }

 private:
  iconv_t cd_;
};

bool Same(const ConvertedText& a, const ConvertedText& b) {
  return a.text == b.text && (a.text || a.bad_offset == b.bad_offset);
}

std::string Utf8Of(char32_t c) {
  std::string text;
  if (c < 0x80) {
    text += static_cast<char>(c);
  } else if (c < 0x800) {
    text += {static_cast<char>(0xC0 | c >> 6), static_cast<char>(0x80 | (c & 0x3F))};
  } else {
    text += {static_cast<char>(0xE0 | c >> 12), static_cast<char>(0x80 | (c >> 6 & 0x3F)),
             static_cast<char>(0x80 | (c & 0x3F))};
  }
  return text;
}

TEST(ShiftJis, DecodesEveryOneAndTwoByteCodeAsIconv) {
  const Iconv iconv_decode("UTF-8", "CP932");
  int differing = 0;
  for (int first = 0; first < 256; ++first) {
    const std::string one(1, static_cast<char>(first));
    if (!Same(ShiftJisToUtf8(one), iconv_decode(one)) && ++differing <= 10) {
      ADD_FAILURE() << "byte " << first;
    }
    for (int second = 0; second < 256; ++second) {
      // With a quote after it, as in a file: an invalid trail byte must not swallow it.
      const std::string two = one + static_cast<char>(second) + "\"";
      if (!Same(ShiftJisToUtf8(two), iconv_decode(two)) && ++differing <= 10) {
        ADD_FAILURE() << "bytes " << first << " " << second;
      }
    }
  }
  EXPECT_EQ(differing, 0);
}

TEST(ShiftJis, EncodesEveryCharacterOfTheBasicPlaneAsIconv) {
  const Iconv iconv_encode("CP932", "UTF-8");
  int differing = 0;
  for (char32_t c = 0; c < 0x10000; ++c) {
    if (c >= 0xD800 && c <= 0xDFFF) continue;
    const std::string text = "a" + Utf8Of(c) + "b";
    if (!Same(Utf8ToShiftJis(text), iconv_encode(text)) && ++differing <= 10) {
      ADD_FAILURE() << "U+" << std::hex << static_cast<int>(c);
    }
  }
  EXPECT_EQ(differing, 0);
}

TEST(ShiftJis, RefusesWhatIsNotUtf8WhereIconvDoes) {
  const Iconv iconv_encode("CP932", "UTF-8");
  const char* const texts[] = {"ab\xC0\x80", "\xE3\x81", "x\xE3\x81y", "\xED\xA0\x80", "\xF0\x9F\x98\x80",
                               "\xF4\x90\x80\x80", "\x80", "\xFF", "ok\xE2\x91\xA0"};
  for (const char* text : texts) {
    EXPECT_TRUE(Same(Utf8ToShiftJis(text), iconv_encode(text))) << text;
  }
}

TEST(ShiftJis, NecAndIbmCharactersRoundTrip) {
  // ① (NEC row 13) and 髙 (IBM extension) name points in classroom files.
  for (const char* name : {"①", "髙", "Ⅹ", "№", "∵", "ｱ", "点A"}) {
    const ConvertedText bytes = Utf8ToShiftJis(name);
    ASSERT_TRUE(bytes.text) << name;
    EXPECT_EQ(ShiftJisToUtf8(*bytes.text).text, std::string(name));
  }
}

}  // namespace
}  // namespace zuzever
