// zuzever-tool: the headless command-line tool.
#include <iostream>
#include <string>
#include <vector>

#include "tool_commands.h"

int main(int argc, char** argv) {
  std::vector<std::string> args(argv + 1, argv + argc);
  return zuzever::RunTool(args, std::cout, std::cerr);
}
