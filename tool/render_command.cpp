#include "render_command.h"

namespace zuzever {

int RunRenderCommand(const std::vector<std::string>&, std::ostream&, std::ostream& err) {
  err << "zuzever-tool: render is not available yet\n";
  return 2;
}

}  // namespace zuzever
