#pragma once
// The subcommands of zuzever-tool, callable in-process by the tests.
#include <ostream>
#include <string>
#include <vector>

namespace zuzever {

// Exit status: 0 success, 1 input that could not be used, 2 wrong usage.
int RunTool(const std::vector<std::string>& args, std::ostream& out, std::ostream& err);

}  // namespace zuzever
