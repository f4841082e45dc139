/*
 * Runs the tool's command-line entry with argument lists and checks the exit status, standard
 * output and error text of each run. The runs cover the report of a one-point figure, a report
 * whose slots name no object, the object counts printed by check, a one-line error for broken,
 * unreadable or non-regular files, escaping of control bytes in such errors, and status 2 with a
 * usage line for wrong arguments. Every run goes through RunToolWith, which captures both streams
 * in strings. Input files are shared fixtures or are written into a scratch folder that the test
 * creates.
 */
#include <gtest/gtest.h>
#include <sys/stat.h>

#include <algorithm>
#include <sstream>

#include "support/file_fixtures.h"
#include "tool_commands.h"

namespace zuzever {
namespace {

using testing_files::Fixture;
using testing_files::ScratchFolder;

struct ToolRun {
  int status = 0;
  std::string out;
  std::string err;
};

// The first element of args is the command, as in {"report", path}, with no program name in front;
// the result pairs RunTool's return value with all that it wrote to each stream.
ToolRun RunToolWith(const std::vector<std::string>& args) {
  std::ostringstream out, err;
  const int status = RunTool(args, out, err);
  return {status, out.str(), err.str()};
}

TEST(ToolReport, PrintsTheReportOfTheFreePointExample) {
  const std::string path = Fixture("point_a.dat");
  const ToolRun run = RunToolWith({"report", path});
  EXPECT_EQ(run.status, 0);
  EXPECT_EQ(run.err, "");
  // The expected text must match exactly: the padding after the name, the trailing ", " on each
  // in/out line and the closing line all count, and the path is echoed as it was given.
  const std::string expected =
      "FileName : " + path + "\n"
      "作図手続き数 :  1\n"
      "----------\n"
      " 1:PNEW (新しい点を取る)\n"
      "----------\n"
      " 1:PNEW (新しい点を取る)\n"
      "in :  0: 0 ,  0: 0 ,  0: 0 ,  0: 0 ,  0: 0 , \n"
      "out:  1: 1 ,  0: 0 ,  0: 0 ,  0: 0 ,  0: 0 , \n"
      "----------\n"
      "幾何的対象の数\n"
      "数   :  0\n"
      "点   :  1\n"
      "直線 :  0\n"
      "円   :  0\n"
      "\n"
      "----------\n"
      "----------\n"
      "\n"
      "名前     : A         \n"
      "座標     :  1, 2\n"
      "種類     :  0\n"
      "独立/従属: -1\n"
      "束縛状態 :  0, 0 0\n"
      "チェック : -1\n"
      "色       :  7\n"
      "軌跡の色  :  0\n"
      "----------\n"
      "----------\n"
      "----------\n"
      "以上\n";
  // A line-by-line pass names the first line that differs, or where one text stops short; the
  // whole-string check after it also catches a difference in the final newline, which getline
  // cannot see.
  std::istringstream got(run.out), want(expected);
  std::string got_line, want_line;
  for (int line = 1; std::getline(want, want_line); ++line) {
    ASSERT_TRUE(std::getline(got, got_line)) << "report ends before line " << line;
    EXPECT_EQ(got_line, want_line) << "line " << line;
  }
  EXPECT_FALSE(std::getline(got, got_line)) << "extra line: " << got_line;
  EXPECT_EQ(run.out, expected);
}

// Slots that name no object (an index beyond the tables, a kind that is no
// kind of object, a step still waiting for its inputs) load; the figure is
// evaluated and reported with the slots as they stand.
TEST(ToolReport, ReportsSlotsThatNameNoObject) {
  // Lines of a construction file: the step count, the four step names, five input pairs and five
  // output pairs per step, then counts and the data of point A and of one line. Pairs such as
  // 1,31, 2,-32768, 1,32767 and 100,0 are ones the tables cannot resolve.
  const std::vector<std::string> lines = {
      "4", "\"PNEW\"", "\"L1\"", "\"PC1\"", "\"ND2P\"",
      // inputs of steps 1 to 4
      "0,0", "0,0", "0,0", "0,0", "0,0",
      "1,1", "1,31", "0,0", "0,0", "0,0",
      "2,1", "2,-32768", "0,0", "0,0", "0,0",
      "1,1", "5,3", "0,0", "0,0", "0,0",
      // outputs of steps 1 to 4
      "1,1", "0,0", "0,0", "0,0", "0,0",
      "2,1", "0,0", "0,0", "0,0", "0,0",
      "1,32767", "7,2", "0,0", "0,0", "0,0",
      "100,0", "0,0", "0,0", "0,0", "0,0",
      // counts, point A, a line
      "0", "1", "1", "0", "0", "0", "0", "0", "0", "0", "0",
      "1,2", "7", "0", "-1", "0", "-1", "0,0", "0", "\"A\"",
      "1,2", "3,4", "-1", "0", "0.6,0.8", "7", "0", "\"\""};
  std::string text;
  // Every line ends in CR LF; with these endings the file must still load with status 0.
  for (const std::string& line : lines) text += line + "\r\n";
  testing_files::ScratchFolder folder;
  const std::string path = folder.File("slots.dat");
  testing_files::WriteBytes(path, text);

  const ToolRun run = RunToolWith({"report", path});
  EXPECT_EQ(run.status, 0);
  EXPECT_EQ(run.err, "");
  // Each unusual pair must come through unchanged, in the same padded form as 0: 0. A non-negative
  // number follows one space and a negative one puts its sign there, so "2:-32768" has no space
  // after the colon, while 100 widens its field to " 100".
  for (const char* shown : {"in :  1: 1 ,  1: 31 ,  0: 0 ,  0: 0 ,  0: 0 , \n",
                            "in :  2: 1 ,  2:-32768 ,  0: 0 ,  0: 0 ,  0: 0 , \n",
                            "out:  1: 32767 ,  7: 2 ,  0: 0 ,  0: 0 ,  0: 0 , \n",
                            "in :  1: 1 ,  5: 3 ,  0: 0 ,  0: 0 ,  0: 0 , \n",
                            "out:  100: 0 ,  0: 0 ,  0: 0 ,  0: 0 ,  0: 0 , \n"}) {
    EXPECT_NE(run.out.find(shown), std::string::npos) << shown;
  }
}

TEST(ToolCheck, CountsTheObjectsOfAGoodFile) {
  ToolRun run = RunToolWith({"check", Fixture("point_a.dat")});
  EXPECT_EQ(run.status, 0);
  EXPECT_EQ(run.out, "ok: 1 steps, 0 numbers, 1 points, 0 lines, 0 circles\n");
  EXPECT_EQ(run.err, "");
  // This fixture has non-zero counts for three kinds, so numbers printed in the wrong place in the
  // message would show.
  run = RunToolWith({"check", Fixture("distance_layout0.dat")});
  EXPECT_EQ(run.status, 0);
  EXPECT_EQ(run.out, "ok: 4 steps, 2 numbers, 2 points, 0 lines, 1 circles\n");
}

// A named pipe or a device is refused at once: reading one would wait for
// ever or without end.
TEST(ToolCheck, ABrokenFileGivesOneLineNamingFileAndLine) {
  // where_and_why is what follows the path in the error: ":LINE: reason" for a file that opens but
  // does not parse, or ": reason" when it cannot be read as a figure at all.
  struct Case {
    std::string file;
    std::string where_and_why;
  };
  ScratchFolder folder;
  const std::string pipe = folder.File("pipe.dat");
  // Nothing ever writes to this pipe, so the test finishes only if the tool refuses it without
  // waiting to read.
  ASSERT_EQ(::mkfifo(pipe.c_str(), 0600), 0);
  const std::string not_regular = ": not a regular file (a folder, a named pipe or a device)";
  // For a file that does not exist the message ends with the system's reason, so only the text up
  // to that point is fixed.
  const Case cases[] = {
      {Fixture("truncated.dat"), ":29: unexpected end of file in point 1"},
      {Fixture("garbled.dat"), ":32: the text is not valid Shift_JIS"},
      {Fixture("no-such-file.dat"), ": cannot open the file: "},
      {pipe, not_regular},
      {"/dev/zero", not_regular},
  };
  for (const Case& c : cases) {
    // Both commands must fail the same way on each file: status 1, nothing on standard output and
    // the same one-line message.
    for (const char* command : {"check", "report"}) {
      SCOPED_TRACE(std::string(command) + " " + c.file);
      const ToolRun run = RunToolWith({command, c.file});
      EXPECT_EQ(run.status, 1);
      EXPECT_EQ(run.out, "");
      EXPECT_TRUE(run.err.starts_with("zuzever-tool: " + c.file + c.where_and_why)) << run.err;
      // Exactly one newline, and it is the last byte, so the message stays a single line whatever
      // the cause adds.
      EXPECT_EQ(std::count(run.err.begin(), run.err.end(), '\n'), 1) << run.err;
      EXPECT_TRUE(run.err.ends_with("\n"));
    }
  }
}

// A terminal shows the bytes of a bad field; it never obeys them.
TEST(ToolCheck, ControlCharactersInAnErrorAreShownEscaped) {
  struct Case {
    std::string name;
    std::string bytes;
    std::string shown;  // after the folder
  };
  // Control bytes sit inside a field, in the file name itself, and in a line after a complete
  // figure; for "1\rX" the carriage return must appear as the two characters backslash and r.
  const Case cases[] = {
      {"cr.dat", "1\rX", "cr.dat:1: expected an integer, found \"1\\rX\""},
      {"title.dat", "\x1b]0;owned\x07\x1b[2J\r\n",
       "title.dat:1: expected an integer, found \"\\x1b]0;owned\\x07\\x1b[2J\""},
      {"\x1b[2J\t.dat", "", "\\x1b[2J\\t.dat:"},
      {"rev.dat", testing_files::ReadBytes(Fixture("point_a.dat")) + "REV=99999\x1b[2J\r\n",
       "rev.dat:"},
  };
  testing_files::ScratchFolder folder;
  for (const Case& c : cases) {
    SCOPED_TRACE(c.shown);
    const std::string path = folder.File(c.name);
    testing_files::WriteBytes(path, c.bytes);
    const ToolRun run = RunToolWith({"check", path});
    EXPECT_EQ(run.status, 1);
    // folder.File("") ends with the folder's separator, so the escaped name follows it directly,
    // as the full path would.
    EXPECT_TRUE(run.err.starts_with("zuzever-tool: " + folder.File("") + c.shown)) << run.err;
    // Every byte but the last (the message's own newline) is searched; any byte below 0x20, or
    // 0x7f, would be a raw control character in the error.
    const auto control = std::find_if(run.err.begin(), run.err.end() - 1,
                                      [](unsigned char byte) { return byte < 0x20 || byte == 0x7f; });
    EXPECT_EQ(control, run.err.end() - 1) << run.err;
  }
}

TEST(ToolUsage, WrongUsageExitsWithTwo) {
  // An empty list, a command without a file, one file too many, an unknown command and --help all
  // count as wrong usage, with status 2, which keeps them apart from status 1 for a file that
  // fails.
  const std::vector<std::string> cases[] = {
      {}, {"report"}, {"check"}, {"check", "a.dat", "b.dat"}, {"frobnicate", "a.dat"}, {"--help"}};
  for (const auto& args : cases) {
    const ToolRun run = RunToolWith(args);
    EXPECT_EQ(run.status, 2);
    EXPECT_EQ(run.out, "");
    EXPECT_TRUE(run.err.starts_with("usage: zuzever-tool ")) << run.err;
  }
}

}  // namespace
}  // namespace zuzever
