// zuzever-tool: the headless command-line tool.
#include <csignal>
#include <iostream>
#include <string>
#include <vector>

#include "tool_commands.h"

int main(int argc, char** argv) {
  // A save past the file-size limit fails with a message, as in the program.
  std::signal(SIGXFSZ, SIG_IGN);
  std::vector<std::string> args(argv + 1, argv + argc);
  return zuzever::RunTool(args, std::cout, std::cerr);
}
