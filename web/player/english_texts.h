#pragma once
// The English texts of the interface without Qt's translator: the same
// translations, looked up by context and Japanese text.
#include <cstddef>
#include <string>

namespace zuzever {

struct EnglishText {
  const char* context;
  const char* source;
  const char* translation;
};

// Sorted by context, then source, byte by byte.
extern const EnglishText kEnglishTexts[];
extern const std::size_t kEnglishTextCount;

// The translation, empty when there is none.
std::string EnglishTextOf(const char* context, const char* source);

}  // namespace zuzever
