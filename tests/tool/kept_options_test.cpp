// The options the desktop keeps between runs are the desktop's own: play
// starts from the values of start-up and leaves the settings file alone.
#include <gtest/gtest.h>

#include <cstdlib>
#include <filesystem>
#include <sstream>

#include "support/file_fixtures.h"
#include "tool_commands.h"

namespace zuzever {
namespace {

using namespace testing_files;

TEST(Play, NeitherReadsNorWritesTheDesktopsKeptOptions) {
  ScratchFolder folder;
  const std::string config = folder.File("config");
  std::filesystem::create_directories(config + "/zuzever");
  const std::string settings = config + "/zuzever/zuzever.conf";
  const std::string kept = "[options]\naxes=true\ndigits=5\npenWidth=4\n";
  WriteBytes(settings, kept);
  WriteBytes(folder.File("run.scn"), "print settings\nmenu mnuOAxis\nmenu mnuExit\n");
  const char* home = std::getenv("XDG_CONFIG_HOME");
  const std::string previous = home != nullptr ? home : "";
  ::setenv("XDG_CONFIG_HOME", config.c_str(), 1);
  std::ostringstream out, err;
  const int status = RunTool({"play", folder.File("run.scn")}, out, err);
  if (home != nullptr) {
    ::setenv("XDG_CONFIG_HOME", previous.c_str(), 1);
  } else {
    ::unsetenv("XDG_CONFIG_HOME");
  }
  EXPECT_EQ(status, 0) << err.str();
  for (const char* start : {"pen width: 1\n", "NumOfDigits: 0\n", "AxisSW: 0\n"}) {
    EXPECT_NE(out.str().find(start), std::string::npos) << start;
  }
  EXPECT_EQ(ReadBytes(settings), kept);
}

}  // namespace
}  // namespace zuzever
