#pragma once
// The text of a construction file for a figure, in the current layout.
#include <string>
#include <string_view>

#include "files/file_result.h"
#include "model/figure_store.h"

namespace zuzever {

// UTF-8 with CR LF line ends, ready for conversion to Shift_JIS. Fails, with
// `text` untouched, when a text of the figure cannot be stored: a double
// quote or a line break, or a character that Shift_JIS lacks.
FileResult ConstructionFileText(const FigureStore& store, std::string& text);
// Why the text cannot stand in a quoted field of the file, or empty.
std::string StorageProblem(std::string_view text);

}  // namespace zuzever
