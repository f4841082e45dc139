// `zuzever-tool play`: its arguments, the canvas size, and what a scenario
// writes besides its transcript.
#include <gtest/gtest.h>

#include <algorithm>
#include <sstream>

#include "support/file_fixtures.h"
#include "tool_commands.h"
#include "tool_support.h"

namespace zuzever {
namespace {

using testing_files::ReadBytes;
using testing_files::ScratchFolder;
using testing_files::WriteBytes;

// The exit status and both output streams of one run, kept as text.
struct PlayRun {
  int status = 0;
  std::string out;
  std::string err;
};

// Takes `args` by value, puts the `play` subcommand in front of them, and runs the tool with fresh
// streams.
PlayRun Play(std::vector<std::string> args) {
  args.insert(args.begin(), "play");
  std::ostringstream out, err;
  const int status = RunTool(args, out, err);
  return {status, out.str(), err.str()};
}

TEST(Play, BadUsageExitsTwoWithOneLine) {
  // The cases are: no scenario, a size with no scenario, `--size` without a value, a zero width, a
  // size with no `x`, two scenarios, and an unknown flag.
  const std::vector<std::vector<std::string>> cases = {
      {},
      {"--size", "20x20"},
      {"a.scn", "--size"},
      {"a.scn", "--size", "0x20"},
      {"a.scn", "--size", "20"},
      {"a.scn", "b.scn"},
      {"--fast", "a.scn"},
  };
  for (const auto& args : cases) {
    const PlayRun run = Play(args);
    EXPECT_EQ(run.status, 2) << ::testing::PrintToString(args);
    EXPECT_TRUE(run.err.starts_with("zuzever-tool: play: ")) << run.err;
    // Exactly one newline, so each mistake gives a single line of error and nothing on standard
    // output.
    EXPECT_EQ(std::count(run.err.begin(), run.err.end(), '\n'), 1) << run.err;
    EXPECT_EQ(run.out, "");
  }
}

TEST(Play, AScenarioThatCannotBeReadExitsOne) {
  ScratchFolder folder;
  const PlayRun run = Play({folder.File("missing.scn")});
  EXPECT_EQ(run.status, 1);
  // A scenario that exists but cannot be opened exits with 1, not the usage status 2, and the
  // message names the file.
  EXPECT_EQ(run.err, "zuzever-tool: " + folder.File("missing.scn") + ": cannot open the scenario\n");
}

TEST(Play, TheCanvasHasTheSizeAskedForAndRendersAsItStands) {
  ScratchFolder folder;
  const std::string image = folder.File("canvas.ppm");
  // The script uses CRLF line ends, so those must be accepted too.
  WriteBytes(folder.File("size.scn"),
             "print settings\r\nresize 81 61\r\nprint settings\r\nrender " + image + "\r\n");
  const PlayRun run = Play({"--size", "201x101", folder.File("size.scn")});
  EXPECT_EQ(run.status, 0);
  EXPECT_EQ(run.err, "");
  const auto settings = [](const std::string& max_x, const std::string& max_y) {
    return "dp: 0.05\nMaxOfX: " + max_x + "\nMaxOfY: " + max_y +
           "\npen width: 1\nfont size: 9\nNumOfDigits: 0\nNotChrDisp: 0\nAxisSW: 0\n"
           "LocusSW: 0\nCurrentFile: untitled\nlarge points: off\ndirect manipulation: off\n"
           "number list corner: lower left\n";
  };
  // The printed maxima equal (size - 1) / 2 × dp. Before the resize, (201 - 1) / 2 × 0.05 = 5 and
  // (101 - 1) / 2 × 0.05 = 2.5. After it, (81 - 1) / 2 × 0.05 = 2 and (61 - 1) / 2 × 0.05 = 1.5.
  EXPECT_EQ(run.out, "> print settings\n" + settings("5", "2.5") + "> resize 81 61\n" +
                         "> print settings\n" + settings("2", "1.5") + "> render " + image + "\n");
  // The image takes the resized 81 by 61 canvas, not the size given on the command line.
  EXPECT_TRUE(ReadBytes(image).starts_with("P6\n81 61\n255\n"));
}

// Switching the axes on and off again leaves the grid drawn in the grey of
// "off" until the next redraw; a render that redrew would lose it.
TEST(Play, RenderWritesTheCanvasWithoutRedrawing) {
  ScratchFolder folder;
  const std::string image = folder.File("axes.ppm");
  WriteBytes(folder.File("axes.scn"), "menu mnuOAxis\nmenu mnuOAxis\nrender " + image + "\n");
  ASSERT_EQ(Play({folder.File("axes.scn")}).status, 0);
  const std::string bytes = ReadBytes(image);
  const std::string header = "P6\n401 301\n255\n";
  ASSERT_TRUE(bytes.starts_with(header));
  // Pixels are stored row by row, three bytes each, after the header. This reads only the red
  // byte, which is enough for grey.
  const auto grey_at = [&](int column, int row) {
    const std::size_t pixel = static_cast<std::size_t>(row * kDefaultCanvasWidth + column);
    return static_cast<unsigned char>(bytes[header.size() + 3 * pixel]);
  };
  constexpr int kYAxisColumn = 200;
  constexpr int kGreyOff = 190;
  constexpr int kBackgroundGrey = 192;
  // Column 200 is the y axis on the default 401-wide canvas, and row 10 lies well away from the x
  // axis. Grey 190 there, beside background 192, shows the stale grid was written out as it was.
  EXPECT_EQ(grey_at(kYAxisColumn, 10), kGreyOff);
  EXPECT_EQ(grey_at(kYAxisColumn - 1, 10), kBackgroundGrey);
}

}  // namespace
}  // namespace zuzever
