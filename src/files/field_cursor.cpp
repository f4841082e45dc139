/*
 * Splits the file into lines once, then hands out fields in order. It keeps the index of the
 * current line and the position within it, so each Next resumes where the last one stopped.
 * RemainingLines gives what follows the fields read, for trailing lines that are not fields.
 */
#include "files/field_cursor.h"

#include "model/escaped_text.h"

namespace zuzever {
namespace {

bool IsBlank(char c) { return c == ' ' || c == '\t'; }

std::string_view TrimBlanks(std::string_view text) {
  while (!text.empty() && IsBlank(text.front())) text.remove_prefix(1);
  while (!text.empty() && IsBlank(text.back())) text.remove_suffix(1);
  return text;
}

}  // namespace

// Splits at LF and drops one CR before it, so "1\r\n2" gives "1" and "2". A final LF adds no empty
// line, and an empty text gives no lines, so the cursor starts at its end.
FieldCursor::FieldCursor(std::string_view text) {
  std::size_t start = 0;
  while (start < text.size()) {
    std::size_t end = text.find('\n', start);
    if (end == std::string_view::npos) end = text.size();
    std::string_view line = text.substr(start, end - start);
    if (!line.empty() && line.back() == '\r') line.remove_suffix(1);
    lines_.emplace_back(line);
    start = end + 1;
  }
}

bool FieldCursor::Next(FileField& field, std::string& error) {
  error.clear();
  if (AtEnd()) return false;
  const std::string_view line = lines_[line_];
  field = FileField{};
  field.line = Line();
  std::size_t p = pos_;
  while (p < line.size() && IsBlank(line[p])) ++p;
  std::size_t end = 0;  // position of the separating comma, or the line's size
  // After the closing quote, only blanks and then a comma or the line end may follow.
  if (p < line.size() && line[p] == '"') {
    const std::size_t close = line.find('"', p + 1);
    if (close == std::string_view::npos) {
      error = "quoted text without its closing quote";
      return false;
    }
    field.quoted = true;
    field.text = std::string(line.substr(p + 1, close - p - 1));
    end = close + 1;
    while (end < line.size() && IsBlank(line[end])) ++end;
    if (end < line.size() && line[end] != ',') {
      error = "unexpected text after a quoted text: \"" + EscapedText(line.substr(end)) + "\"";
      return false;
    }
  } else {
    end = line.find(',', p);
    if (end == std::string_view::npos) end = line.size();
    field.text = std::string(TrimBlanks(line.substr(p, end - p)));
  }
  // A trailing comma keeps the cursor on the line: "1," gives "1", then an empty field, then moves
  // to the next line.
  if (end < line.size()) {
    pos_ = end + 1;  // the field after the comma, possibly empty
  } else {
    ++line_;
    pos_ = 0;
  }
  return true;
}

std::vector<FileField> FieldCursor::RemainingLines() const {
  std::vector<FileField> rest;
  for (std::size_t i = line_; i < lines_.size(); ++i) {
    // Only the current line starts at pos_. Line numbers are 1-based.
    const std::size_t from = i == line_ ? pos_ : 0;
    rest.push_back(FileField{lines_[i].substr(from), false, static_cast<int>(i) + 1});
  }
  return rest;
}

}  // namespace zuzever
