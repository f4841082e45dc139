#pragma once
// The texts the user reads in the window are written in Japanese, the
// program's own language, and pass through the translator of the chosen
// interface language where they are shown. Figure data (files, the report,
// object names, number labels, construction codes) never does.
#include <functional>
#include <initializer_list>
#include <string>
#include <string_view>

// Marks a text that is kept in a table and translated later, in the same
// context, for the translation tools; it stands for the text itself.
#define TEXT_NOOP(context, text) text

namespace zuzever {

// The translation of `source` in `context`; empty when there is none.
using TextTranslator = std::function<std::string(const char* context, const char* source)>;

// No translator (the default) shows the Japanese texts.
void SetTextTranslator(TextTranslator translator);

// `source` in the interface language.
std::string Translate(const char* context, const char* source);
// The same for a text marked with TEXT_NOOP in `context`.
std::string TranslateMarked(const char* context, std::string_view marked);

// `text` with %1 to %9 replaced by the arguments, so that a translation may
// put them in its own order.
std::string WithArgs(std::string_view text, std::initializer_list<std::string_view> args);

// A caption of a button or a menu marks its access key as Qt does,
// "保存する(&S)" or "&Save" ("&&" is a plain "&"); this is the caption
// without the mark, as a screen without access keys shows it.
std::string WithoutAccessKey(std::string_view caption);

}  // namespace zuzever
