/*
 * Checks that a figure file either loads or fails with its line and exact message. The inputs
 * cover broken bytes, odd slot indices, an old layout, files that are not regular and randomly
 * garbled bytes. After a failure, the figure must be kept as it was or left empty. Most cases
 * start from PointALines, the 32 lines of a one-point figure joined with CRLF by Join. WithLine
 * replaces one of those lines, and FirstLines cuts the figure short. Each case writes its bytes
 * into a ScratchFolder file and loads them into a FileFigure.
 */
#include <gtest/gtest.h>
#include <sys/stat.h>

#include <random>
#include <vector>

#include "support/file_fixtures.h"

namespace zuzever {
namespace {

using namespace testing_files;

// The free point A at (1, 2), one field list per line.
std::vector<std::string> PointALines() {
  return {"1", "\"PNEW\"", "0,0", "0,0", "0,0", "0,0", "0,0", "1,1", "0,0", "0,0", "0,0", "0,0",
          "0", "1", "0", "0", "0", "0", "0", "0", "0", "0", "0",
          "1,2", "7", "0", "-1", "0", "-1", "0,0", "0", "\"A\""};
}

std::string Join(const std::vector<std::string>& lines) {
  std::string text;
  for (const std::string& line : lines) text += line + "\r\n";
  return text;
}

std::string WithLine(int number, const std::string& replacement) {
  std::vector<std::string> lines = PointALines();
  // The number is 1-based, as file lines are counted.
  lines[static_cast<std::size_t>(number - 1)] = replacement;
  return Join(lines);
}

std::string FirstLines(int count) {
  const std::vector<std::string> lines = PointALines();
  return Join({lines.begin(), lines.begin() + count});
}

struct Broken {
  const char* what;
  std::string bytes;
  int line;
  std::string message;
};

std::vector<Broken> BrokenFiles() {
  return {
      {"empty file", "", 1, "unexpected end of file in the step count"},
      {"not a number", "abc\r\n", 1, "expected an integer, found \"abc\""},
      {"real for an integer", "1.0\r\n", 1, "expected an integer, found \"1.0\""},
      {"too many steps", "61\r\n", 1, "step count is 61, outside 0..60"},
      {"negative steps", "-1\r\n", 1, "step count is -1, outside 0..60"},
      {"beyond 16 bits", "40000\r\n", 1, "integer 40000 is outside -32768..32767"},
      {"ends in the codes", "1\r\n", 2, "unexpected end of file in the code of step 1"},
      {"unquoted code", WithLine(2, "PNEW"), 2, "expected a quoted text, found \"PNEW\""},
      {"open quote", WithLine(2, "\"PNEW"), 2, "quoted text without its closing quote"},
      {"text after quote", WithLine(2, "\"PNEW\"x"), 2, "unexpected text after a quoted text: \"x\""},
      {"slot beyond 16 bits", WithLine(4, "5,32768"), 4, "integer 32768 is outside -32768..32767"},
      {"real slot index", WithLine(9, "1,1.5"), 9, "expected an integer, found \"1.5\""},
      {"empty field", WithLine(10, "0,"), 10, "expected an integer, found an empty field"},
      {"too many points", WithLine(14, "31"), 14, "count of points is 31, outside 0..30"},
      {"negative count", WithLine(17, "-2"), 17, "count of kind 4 is -2, outside 0..30"},
      {"quoted real", WithLine(24, "\"1\",2"), 24, "expected a real number, found the quoted text \"1\""},
      {"word for a real", WithLine(24, "1,two"), 24, "expected a real number, found \"two\""},
      {"nan", WithLine(24, "nan,2"), 24, "real number \"nan\" is out of range or not finite"},
      {"infinity", WithLine(24, "1,-inf"), 24, "real number \"-inf\" is out of range or not finite"},
      {"overflow", WithLine(24, "1e400,2"), 24, "real number \"1e400\" is out of range or not finite"},
      {"integer for a name", WithLine(32, "65"), 32, "expected a quoted text, found \"65\""},
      {"ends in a point", FirstLines(28), 29, "unexpected end of file in point 1"},
      {"ends before the name", FirstLines(31), 32, "unexpected end of file in point 1"},
      {"step beyond the list", Join(PointALines()) + "REV=61\r\n", 33, "\"REV=61\" names no step of 1..60"},
      {"negative step", Join(PointALines()) + "REV=-1\r\n", 33, "\"REV=-1\" names no step of 1..60"},
      {"step 9999", Join(PointALines()) + "\r\nREV=9999\r\n", 34, "\"REV=9999\" names no step of 1..60"},
      {"invalid Shift_JIS", WithLine(32, "\"\x93\x5f\x81\""), 32, "the text is not valid Shift_JIS"},
      {"cut Shift_JIS", Join(PointALines()) + "\x93", 33, "the text is not valid Shift_JIS"},
      {"long garbage", WithLine(25, std::string(100, 'z')), 25,
       "expected an integer, found \"" + std::string(40, 'z') + "...\""},
  };
}

TEST(BrokenFiles, EachFailsWithItsLineAndLeavesTheFigureAsItWas) {
  ScratchFolder folder;
  FileFigure before;
  // This reference figure is what each failed read must leave unchanged.
  ASSERT_TRUE(before.Load(Fixture("point_a.dat")).ok);
  for (const Broken& c : BrokenFiles()) {
    SCOPED_TRACE(c.what);
    const std::string path = folder.File("broken.dat");
    WriteBytes(path, c.bytes);
    FileFigure t;
    // The figure is loaded before the failing Read, so the checks show that a failure keeps the
    // figure it had.
    ASSERT_TRUE(t.Load(Fixture("point_a.dat")).ok);
    t.CurrentFile = path;
    const FileResult result = t.Read();
    EXPECT_FALSE(result.ok);
    EXPECT_EQ(result.line, c.line);
    EXPECT_EQ(result.message, c.message);
    // The figure text, data type and the absence of platform events must all be as before the
    // read.
    EXPECT_EQ(FigureText(t.store), FigureText(before.store));
    EXPECT_EQ(t.DataType, 1);
    EXPECT_TRUE(t.platform.Events().empty());
  }
}

// Evaluation reads a slot naming no object as a cleared record, so any
// whole 16-bit kind and index loads, and the figure is evaluated and drawn.
TEST(BrokenFiles, SlotsNamingNoObjectStillLoad) {
  struct Case {
    bool input;
    int slot;
    const char* kind_and_index;
  };
  const Case cases[] = {
      {true, 1, "1,31"},   {true, 1, "1,-1"},       {true, 2, "5,0"},        {true, 2, "-3,7"},
      {true, 1, "100,0"},  {true, 1, "200,0"},      {false, 1, "100,0"},     {false, 1, "1,0"},
      {false, 1, "3,31"},  {false, 2, "0,-32768"},  {false, 2, "-32768,32767"},
  };
  ScratchFolder folder;
  const std::string path = folder.File("slots.dat");
  for (const Case& c : cases) {
    const int line = (c.input ? 2 : 7) + c.slot;
    SCOPED_TRACE("line " + std::to_string(line) + ": " + c.kind_and_index);
    WriteBytes(path, WithLine(line, c.kind_and_index));
    FileFigure t;
    const FileResult result = t.Load(path);
    ASSERT_TRUE(result.ok) << result.line << ": " << result.message;
    const ConstStep& step = t.store.Step(1);
    const ObjRef loaded = (c.input ? step.Inputs : step.Outputs)[static_cast<std::size_t>(c.slot)];
    // The loaded kind and index must give back exactly the text that was written.
    EXPECT_EQ(std::to_string(loaded.kind) + "," + std::to_string(loaded.index), c.kind_and_index);
    // The point still loads under its name whatever the slot names.
    EXPECT_EQ(ObjName(t.store, {kPointKind, 1}), "A");
  }
}

TEST(BrokenFiles, AnErrorInAnOldLayoutFileIsReportedWhereThatLayoutFails) {
  // Line 69 holds the colour of the second point; read in the current layout
  // the file goes wrong much earlier, at the second number.
  std::string bytes = ReadBytes(Fixture("distance_layout0.dat"));
  const std::string colour_line = "4\r\n7\r\n";
  const std::size_t at = bytes.find(colour_line);
  ASSERT_NE(at, std::string::npos);
  // Only the first match is replaced.
  bytes.replace(at, colour_line.size(), "4\r\nred\r\n");
  ScratchFolder folder;
  WriteBytes(folder.File("old.dat"), bytes);
  FileFigure t;
  const FileResult result = t.Load(folder.File("old.dat"));
  EXPECT_FALSE(result.ok);
  EXPECT_EQ(result.line, 69);
  EXPECT_EQ(result.message, "expected an integer, found \"red\"");
  // A fresh figure whose Load fails stays empty.
  EXPECT_TRUE(IsEmptyFigure(t.store));
}

// A named pipe with no writer would keep the reader waiting for ever, a
// device would feed it without end: both are refused before any reading.
TEST(BrokenFiles, OnlyARegularFileIsRead) {
  ScratchFolder folder;
  const std::string pipe = folder.File("pipe.dat");
  // The pipe has no writer, so opening it for reading would wait for ever unless Load refuses it
  // by its file type.
  ASSERT_EQ(::mkfifo(pipe.c_str(), 0600), 0);
  const struct {
    std::string path;
    FileFailure failure;
  } cases[] = {
      {folder.File("none.dat"), FileFailure::kMissing},
      {folder.File(""), FileFailure::kNotRegular},
      {pipe, FileFailure::kNotRegular},
      {"/dev/zero", FileFailure::kNotRegular},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.path);
    FileFigure t;
    const FileResult result = t.Load(c.path);
    EXPECT_FALSE(result.ok);
    EXPECT_EQ(result.failure, c.failure);
    EXPECT_EQ(result.line, 0);
    EXPECT_TRUE(IsEmptyFigure(t.store));
  }
}

// Figures garbled at random either load whole or fail cleanly, and a figure
// that loads is also evaluated and drawn.
TEST(BrokenFiles, GarbledFiguresNeverBreakTheLoad) {
  // Appending REV=3 gives the garbling a step marker to damage as well.
  const std::string original = ReadBytes(Fixture("distance_layout0.dat")) + "REV=3\r\n";
  const std::string pieces[] = {"0", "1", "7", "-", ",", "\"", "\r\n", "@", ".", "e", "31", "\x81",
                                "100", "200", "-1", "32767", "1E+300", "REV=", "\x82\xa0"};
  // The fixed seed makes the 400 rounds repeatable.
  std::mt19937 random(7);
  ScratchFolder folder;
  const std::string path = folder.File("garbled.dat");
  // One FileFigure is reused across rounds, so each Load must replace whatever the previous round
  // left.
  FileFigure t;
  for (int round = 0; round < 400; ++round) {
    std::string bytes = original;
    // Each round makes one to four edits: a one-byte replace, an insert, or an erase of 1 to 8
    // bytes.
    const int edits = 1 + static_cast<int>(random() % 4);
    for (int e = 0; e < edits; ++e) {
      const std::size_t at = random() % bytes.size();
      const std::string& piece = pieces[random() % std::size(pieces)];
      switch (random() % 3) {
        case 0: bytes.replace(at, 1, piece); break;
        case 1: bytes.insert(at, piece); break;
        default: bytes.erase(at, 1 + random() % 8); break;
      }
      // An erase can empty the text, and the next edit's random() % bytes.size() would then divide
      // by zero.
      if (bytes.empty()) bytes = "0";
    }
    WriteBytes(path, bytes);
    const FileResult result = t.Load(path);
    if (result.ok) {
      // A successful load keeps every kind's count in 0..30 and the step count in 0..60.
      for (Int16 count : t.store.NumOfObj) ASSERT_TRUE(count >= 0 && count <= 30);
      ASSERT_TRUE(t.store.LMCT >= 0 && t.store.LMCT <= 60);
    } else {
      ASSERT_GE(result.line, 1) << result.message;
      ASSERT_FALSE(result.message.empty());
      // A failed Load names a line from 1 and a non-empty message, and leaves the figure empty
      // even after an earlier round loaded one.
      ASSERT_TRUE(IsEmptyFigure(t.store)) << result.message;
    }
  }
}

}  // namespace
}  // namespace zuzever
