#pragma once
// Fixed-width text fields: widths are counted in characters (UTF-8 code
// points), never in bytes, so a Japanese name is never cut mid-character.
#include <string>
#include <string_view>

namespace zuzever {

// Number of characters (code points) in a UTF-8 text.
int CharCount(std::string_view text);

// Left-aligned in a field of `width` characters: cut or padded with blanks.
std::string FixedText(std::string_view text, int width);

// Columns a text takes in the canvas font: ASCII and half-width katakana
// take one, every other character two. Every character a figure file can
// hold is one of these.
int DisplayWidth(std::string_view text);
// Left-aligned in a field of `columns` columns: cut before the first
// character that would pass it, then padded with blanks.
std::string FixedColumns(std::string_view text, int columns);

std::string TrimRight(std::string_view text);
std::string TrimLeft(std::string_view text);
std::string Trim(std::string_view text);
// ASCII letters raised to capitals, whatever the locale; other bytes, those
// of Japanese characters among them, stay as they are.
std::string UpperAscii(std::string_view text);

// Byte position just after the character that starts at byte `pos`.
std::size_t NextCharStart(std::string_view text, std::size_t pos);

// First `count` characters of a UTF-8 text (the whole text if shorter).
std::string LeftChars(std::string_view text, int count);

}  // namespace zuzever
