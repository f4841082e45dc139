#pragma once
// The figure data report: the file name, the construction list and every
// field of every object, as one text with CR LF line ends.
#include <string>
#include <string_view>

namespace zuzever {

struct App;

std::string FigureReportText(const App& app);
// The same text with LF line ends, as the tool prints it.
std::string WithLfLineEnds(std::string_view text);

}  // namespace zuzever
