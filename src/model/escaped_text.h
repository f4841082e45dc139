#pragma once
// Text from outside (file names, fields of a file, arguments) made safe to
// show in a message: a terminal or a message box shows it, never obeys it.
#include <string>
#include <string_view>

namespace zuzever {

// Control characters written out: "\r", "\n", "\t", "\xNN" for the other C0
// characters, DEL and bytes that are not UTF-8, "\u00NN" for C1 controls.
// Valid UTF-8 text, Japanese included, and backslashes are kept as they are,
// so escaping an escaped text changes nothing.
std::string EscapedText(std::string_view text);

}  // namespace zuzever
