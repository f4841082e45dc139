#pragma once
// Fields of a construction file in reading order: a comma and a line end both
// end a field, blanks around unquoted fields are ignored, and a quoted field
// runs to the next double quote on its line.
#include <string>
#include <string_view>
#include <vector>

namespace zuzever {

struct FileField {
  std::string text;
  bool quoted = false;
  int line = 0;  // 1-based
};

class FieldCursor {
 public:
  // `text` is the whole file in UTF-8; CR LF and LF both end a line.
  explicit FieldCursor(std::string_view text);

  bool AtEnd() const { return line_ >= lines_.size(); }
  // Line number of the next field (one past the last line at the end).
  int Line() const { return static_cast<int>(line_) + 1; }
  // False at the end of the text or when the field is malformed; `error`
  // then says why (empty at the end).
  bool Next(FileField& field, std::string& error);
  // What follows the fields read so far, line by line, with line numbers.
  std::vector<FileField> RemainingLines() const;

 private:
  std::vector<std::string> lines_;
  std::size_t line_ = 0;
  std::size_t pos_ = 0;
};

}  // namespace zuzever
