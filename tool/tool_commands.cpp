#include "tool_commands.h"

namespace zuzever {

int RunTool(const std::vector<std::string>&, std::ostream&, std::ostream& err) {
  err << "usage: zuzever-tool report|check|render FILE\n";
  return 2;
}

}  // namespace zuzever
