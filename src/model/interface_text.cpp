/*
 * Keeps one installed translator in a function-local static and passes every interface text
 * through it, showing the Japanese source when no translator is set or it answers with an empty
 * text. WithArgs fills the %1 to %9 markers of a text after translation, and WithoutAccessKey
 * strips Qt access-key marks from a caption.
 */
#include "model/interface_text.h"

#include <vector>

namespace zuzever {

namespace {

// Built on first use, so SetTextTranslator and Translate share it without depending on the order
// in which namespace-scope objects are initialised.
TextTranslator& InstalledTranslator() {
  static TextTranslator translator;
  return translator;
}

}  // namespace

void SetTextTranslator(TextTranslator translator) { InstalledTranslator() = std::move(translator); }

std::string Translate(const char* context, const char* source) {
  const TextTranslator& translator = InstalledTranslator();
  if (!translator) return source;
  std::string translated = translator(context, source);
  // An empty answer means the translator has no text for this source, so the source itself is
  // shown.
  return translated.empty() ? std::string(source) : translated;
}

std::string TranslateMarked(const char* context, std::string_view marked) {
  // A string_view need not end in a null byte, so it is copied to get a C string for Translate.
  return Translate(context, std::string(marked).c_str());
}

std::string WithArgs(std::string_view text, std::initializer_list<std::string_view> args) {
  const std::vector<std::string_view> values(args);
  std::string result;
  for (std::size_t i = 0; i < text.size(); ++i) {
    const bool marker =
        text[i] == '%' && i + 1 < text.size() && text[i + 1] >= '1' && text[i + 1] <= '9';
    // A non-marker maps to values.size(), which fails the next test, so one comparison covers both
    // cases; a marker past the given arguments, such as %3 with two, also stays in the text as it
    // is.
    const std::size_t arg = marker ? static_cast<std::size_t>(text[i + 1] - '1') : values.size();
    if (arg < values.size()) {
      result.append(values[arg]);
      // Skips the digit of the marker as well.
      ++i;
    } else {
      result.push_back(text[i]);
    }
  }
  return result;
}

std::string WithoutAccessKey(std::string_view caption) {
  std::string result;
  for (std::size_t i = 0; i < caption.size(); ++i) {
    // Matches "(&X)" where X is not "&": at the "(" of "保存する(&S)" the four bytes are dropped,
    // leaving "保存する"; the i + 3 test keeps caption[i + 3] in range.
    const bool key_in_brackets = caption.substr(i, 2) == "(&" && i + 3 < caption.size() &&
                                 caption[i + 3] == ')' && caption[i + 2] != '&';
    if (key_in_brackets) {
      i += 3;
      continue;
    }
    // A lone "&" is dropped and the byte after it kept, so "&&" gives "&" and "&Save" gives
    // "Save"; an "&" at the very end is kept.
    if (caption[i] == '&' && i + 1 < caption.size()) ++i;
    result.push_back(caption[i]);
  }
  return result;
}

}  // namespace zuzever
