#pragma once
// `zuzever-tool render`: draws a figure file to a PNG, PPM, SVG or PDF file.
#include <ostream>
#include <string>
#include <vector>

namespace zuzever {

// args are the words after "render".
int RunRenderCommand(const std::vector<std::string>& args, std::ostream& out, std::ostream& err);

}  // namespace zuzever
