#pragma once
// The figure data report: the file name, the construction list and every
// field of every object, as one text with CR LF line ends.
#include <string>
#include <string_view>

namespace zuzever {

struct FigureStore;

// `file_name` heads the report as the figure's file.
std::string FigureReportText(const FigureStore& store, std::string_view file_name);
// The same text with LF line ends, as the tool prints it.
std::string WithLfLineEnds(std::string_view text);

}  // namespace zuzever
