/*
 * Tests the construction file format by saving figures built directly in the store and checking
 * the bytes against fixtures, or by loading them back and comparing every step and object field.
 * FileFigure holds the store, the CurrentFile path and DataType. Write saves to CurrentFile, Read
 * reads CurrentFile, and Load takes a path and replaces whatever the store held. Hand-written
 * files test the reader's looser forms, the split of name@formula fields, and the REV= lines after
 * the records that set swap flags. A save refused for a text the format cannot hold must leave no
 * file behind.
 */
#include <gtest/gtest.h>

#include "files/construction_file.h"
#include "support/file_fixtures.h"
#include "files/shift_jis.h"
#include "geometry/pipeline.h"
#include "geometry/construction_codes.h"
#include "model/construction_list.h"

namespace zuzever {
namespace {

using namespace testing_files;

// Joins the lines with CR LF after each one, including the last, as the writer ends its lines.
std::string Lines(std::initializer_list<std::string> lines) {
  std::string text;
  for (const std::string& line : lines) text += line + "\r\n";
  return text;
}

void ExpectSameFigure(const FigureStore& a, const FigureStore& b) {
  // LMCT is asserted rather than expected, so a different step count stops the comparison before
  // it walks the step slots.
  ASSERT_EQ(a.LMCT, b.LMCT);
  EXPECT_EQ(a.NumOfObj, b.NumOfObj);
  // Runs to StepCapacity rather than LMCT, so unused step slots must match too, including a swap
  // flag left on an empty slot.
  for (Int16 i = 1; i <= a.StepCapacity(); ++i) {
    SCOPED_TRACE("step " + std::to_string(i));
    EXPECT_EQ(a.Step(i).Code, b.Step(i).Code);
    EXPECT_EQ(a.Step(i).Inputs, b.Step(i).Inputs);
    EXPECT_EQ(a.Step(i).Outputs, b.Step(i).Outputs);
    EXPECT_EQ(a.Step(i).SwapFlag, b.Step(i).SwapFlag);
  }
  // Object indices are 1-based, and the counts come from the first figure; the NumOfObj check
  // above makes them equal to the second figure's counts.
  for (Int16 i = 1; i <= a.NumOfObj[kNumberKind]; ++i) {
    const GeoNumber &x = a.objects.Number(i), &y = b.objects.Number(i);
    EXPECT_EQ(x.Value, y.Value);
    EXPECT_EQ(x.chk, y.chk);
    EXPECT_EQ(x.Name, y.Name);
    EXPECT_EQ(x.Independent, y.Independent);
    EXPECT_EQ(x.Formula, y.Formula);
  }
  for (Int16 i = 1; i <= a.NumOfObj[kPointKind]; ++i) {
    const GeoPoint &x = a.objects.Point(i), &y = b.objects.Point(i);
    EXPECT_EQ(x.X, y.X);
    EXPECT_EQ(x.Y, y.Y);
    EXPECT_EQ(x.Color, y.Color);
    EXPECT_EQ(x.LocusColor, y.LocusColor);
    EXPECT_EQ(x.chk, y.chk);
    EXPECT_EQ(x.Marker, y.Marker);
    EXPECT_EQ(x.Independent, y.Independent);
    EXPECT_EQ(x.BoundKind, y.BoundKind);
    EXPECT_EQ(x.BoundIndex, y.BoundIndex);
    EXPECT_EQ(x.Parameter, y.Parameter);
    EXPECT_EQ(x.Name, y.Name);
  }
  for (Int16 i = 1; i <= a.NumOfObj[kLineKind]; ++i) {
    const GeoLine &x = a.objects.Line(i), &y = b.objects.Line(i);
    EXPECT_EQ(x.X1, y.X1);
    EXPECT_EQ(x.Y1, y.Y1);
    EXPECT_EQ(x.X2, y.X2);
    EXPECT_EQ(x.Y2, y.Y2);
    EXPECT_EQ(x.chk, y.chk);
    EXPECT_EQ(x.LineType, y.LineType);
    EXPECT_EQ(x.DirX, y.DirX);
    EXPECT_EQ(x.DirY, y.DirY);
    EXPECT_EQ(x.Color, y.Color);
    EXPECT_EQ(x.LocusColor, y.LocusColor);
    EXPECT_EQ(x.Name, y.Name);
  }
  for (Int16 i = 1; i <= a.NumOfObj[kCircleKind]; ++i) {
    const GeoCircle &x = a.objects.Circle(i), &y = b.objects.Circle(i);
    EXPECT_EQ(x.CX, y.CX);
    EXPECT_EQ(x.CY, y.CY);
    EXPECT_EQ(x.Radius, y.Radius);
    EXPECT_EQ(x.chk, y.chk);
    EXPECT_EQ(x.Color, y.Color);
    EXPECT_EQ(x.LocusColor, y.LocusColor);
    EXPECT_EQ(x.Name, y.Name);
  }
}

// Five free points, one with a Japanese name, swap flags on steps 2 and 5, a
// typed number with a name and a formula, and a line and a circle record with
// awkward reals.
void BuildMixedFigure(FigureStore& store) {
  // Each call adds one PNEW step, so this figure has steps 1 to 5, and steps 2 and 5 are the ones
  // flagged below. The reals cover exponent forms in both directions and a fifteen-digit fraction,
  // which the writer can hold exactly.
  AddFreePoint(store, 1, 2);
  AddFreePoint(store, -0.5, 0.1);
  AddFreePoint(store, 1e20, -2.5e-7);
  AddFreePoint(store, 123456.789, 0.333333333333333);
  AddFreePoint(store, 0, -0.0001);
  SetObjName(store, {kPointKind, 2}, "点Ｐ");
  store.objects.Point(3).Color = 12;
  store.objects.Point(3).LocusColor = 4;
  store.objects.Point(4).BoundKind = 2;
  store.objects.Point(4).BoundIndex = 1;
  store.objects.Point(4).Parameter = -0.5;
  store.Step(2).SwapFlag = kTrue;
  store.Step(5).SwapFlag = kTrue;

  // The count is set by hand because no step outputs this number, and the same holds for the line
  // and the circle below.
  store.NumOfObj[kNumberKind] = 1;
  GeoNumber& n = store.objects.Number(1);
  n.Value = 2.5;
  n.chk = kTrue;
  n.Independent = kTrue;
  n.Name = FixedText("半径r", kNumberNameWidth);
  n.Formula = FixedText("A+B*2", kFormulaWidth);

  store.NumOfObj[kLineKind] = 1;
  GeoLine& l = store.objects.Line(1);
  // Aggregate order is X1, Y1, X2, Y2, chk, LineType, DirX, DirY, Color, LocusColor, Name. The
  // order of the circle below is CX, CY, Radius, chk, Color, LocusColor, Name.
  l = GeoLine{1, 2, -3.25, 4e-9, kTrue, kSegment, 0.6, -0.8, 3, 9, FixedText("辺", kObjectNameWidth)};
  store.NumOfObj[kCircleKind] = 1;
  store.objects.Circle(1) = GeoCircle{-1, 0.5, 2.75, 0, 7, 0, FixedText("c1", kObjectNameWidth)};
}

TEST(ConstructionFile, WritesTheFreePointExampleExactly) {
  ScratchFolder folder;
  FileFigure t;
  AddFreePoint(t.store, 1, 2);
  t.CurrentFile = folder.File("a.dat");
  ASSERT_TRUE(t.Write().ok);
  // Bytes are compared with a fixture, so any change to spacing, number text or line ends breaks
  // this test.
  EXPECT_EQ(ReadBytes(t.CurrentFile), ReadBytes(Fixture("point_a.dat")));
}

TEST(ConstructionFile, EmptyFigureIsTwelveZeroLinesAndLoadsBackEmpty) {
  ScratchFolder folder;
  FileFigure t;
  t.CurrentFile = folder.File("empty.dat");
  ASSERT_TRUE(t.Write().ok);
  std::string twelve;
  for (int i = 0; i < 12; ++i) twelve += "0\r\n";
  EXPECT_EQ(ReadBytes(t.CurrentFile), twelve);

  // The point is added after the save, so the empty result after Load shows that loading clears
  // what the store held.
  AddFreePoint(t.store, 3, 4);
  const FileResult result = t.Load(t.CurrentFile);
  EXPECT_TRUE(result.ok) << result.message;
  EXPECT_TRUE(IsEmptyFigure(t.store));
}

TEST(ConstructionFile, ReadBackGivesTheSameFigure) {
  ScratchFolder folder;
  FileFigure saved;
  BuildMixedFigure(saved.store);
  saved.CurrentFile = folder.File("mixed.dat");
  const FileResult written = saved.Write();
  ASSERT_TRUE(written.ok) << written.message;

  const std::string bytes = ReadBytes(saved.CurrentFile);
  // The name is written in Shift_JIS, not UTF-8, as a quoted field on its own line.
  EXPECT_NE(bytes.find("\"\x93\x5f\x82\x6f\"\r\n"), std::string::npos) << "点Ｐ in Shift_JIS";
  // A number record is value, flag and one quoted field joining name and formula with @, followed
  // by its own line for Independent.
  EXPECT_NE(bytes.find("2.5,-1,\"\x94\xbc\x8c\x61r@A+B*2\"\r\n-1\r\n"), std::string::npos);
  // Swap flags are written last, one REV= line per flagged step, in step order.
  EXPECT_TRUE(bytes.ends_with("\r\nREV=2\r\nREV=5\r\n"));

  FileFigure loaded;
  loaded.CurrentFile = saved.CurrentFile;
  const FileResult read = loaded.Read();
  ASSERT_TRUE(read.ok) << read.line << ": " << read.message;
  ExpectSameFigure(saved.store, loaded.store);
  EXPECT_EQ(loaded.DataType, 1);
}

TEST(ConstructionFile, SaveLoadSaveGivesTheSameBytes) {
  ScratchFolder folder;
  FileFigure t;
  BuildMixedFigure(t.store);
  EvaluateFigure(t.ev);
  t.CurrentFile = folder.File("first.dat");
  ASSERT_TRUE(t.Write().ok);
  const FileResult loaded = t.Load(folder.File("first.dat"));
  // Loads the first file into the same FileFigure that wrote it, so the test also checks that Load
  // clears the earlier state before the second write.
  ASSERT_TRUE(loaded.ok) << loaded.line << ": " << loaded.message;
  EXPECT_EQ(t.store.Step(2).SwapFlag, kTrue);
  EXPECT_EQ(t.store.Step(5).SwapFlag, kTrue);
  // Only steps 2 and 5 carry a flag after the reload; step 3 reads 0.
  EXPECT_EQ(t.store.Step(3).SwapFlag, 0);
  t.CurrentFile = folder.File("second.dat");
  ASSERT_TRUE(t.Write().ok);
  EXPECT_EQ(ReadBytes(folder.File("first.dat")), ReadBytes(folder.File("second.dat")));
}

// The file menu stays open while a command runs, so a step still being
// built is saved with slots that name nothing yet: kinds 100 and 200, index
// 0. Such a file loads back as it was saved, and is evaluated and drawn.
TEST(ConstructionFile, AStepStillBeingBuiltLoadsBack) {
  const char* const codes[] = {"PNEW", "PC1", "ND2P", "PNEQ", "LPGN", "NSIN"};
  ScratchFolder folder;
  for (const char* code : codes) {
    // Each code is saved twice: first with no input slot filled, then with the first input set.
    for (int picked = 0; picked <= 1; ++picked) {
      SCOPED_TRACE(std::string(code) + ", inputs picked: " + std::to_string(picked));
      FileFigure saved;
      AddFreePoint(saved.store, 1, 2);
      AddFreePoint(saved.store, 3, 1);
      ASSERT_TRUE(AppendStep(saved.store, code));
      SetStepRequirements(saved.store, code);
      if (picked == 1) SetNextInput(saved.store, 1);
      saved.CurrentFile = folder.File("pending.dat");
      ASSERT_TRUE(saved.Write().ok);

      FileFigure loaded;
      const FileResult result = loaded.Load(saved.CurrentFile);
      ASSERT_TRUE(result.ok) << result.line << ": " << result.message;
      // Step 3 is the pending step after the two PNEW steps. Only its code and slots are compared,
      // because its outputs name no object.
      ASSERT_EQ(loaded.store.LMCT, 3);
      EXPECT_EQ(loaded.store.NumOfObj, saved.store.NumOfObj);
      const ConstStep& pending = saved.store.Step(3);
      EXPECT_EQ(loaded.store.Step(3).Code, pending.Code);
      EXPECT_EQ(loaded.store.Step(3).Inputs, pending.Inputs);
      EXPECT_EQ(loaded.store.Step(3).Outputs, pending.Outputs);
    }
  }
}

TEST(ConstructionFile, OldLayoutLoadsAndIsSavedWithTheIndependentLines) {
  ScratchFolder folder;
  FileFigure t;
  const FileResult result = t.Load(Fixture("distance_layout0.dat"));
  ASSERT_TRUE(result.ok) << result.line << ": " << result.message;
  const FigureStore& store = t.store;
  // The measured distance and the typed radius make two numbers here.
  EXPECT_EQ(store.LMCT, 4);
  EXPECT_EQ(store.NumOfObj[kNumberKind], 2);
  EXPECT_EQ(store.NumOfObj[kPointKind], 2);
  EXPECT_EQ(store.NumOfObj[kCircleKind], 1);
  // Not in the file: the measured distance counts as computed, the typed
  // radius as given by the user.
  EXPECT_EQ(store.objects.Number(1).Independent, kFalse);
  EXPECT_EQ(store.objects.Number(2).Independent, kTrue);
  EXPECT_EQ(store.objects.Number(2).Value, 2.5);
  EXPECT_EQ(ObjName(store, {kNumberKind, 2}), "半径");
  EXPECT_EQ(ObjName(store, {kPointKind, 2}), "点Ｂ");
  EXPECT_EQ(store.objects.Point(2).X, 3);
  EXPECT_EQ(t.DataType, 1);

  t.CurrentFile = folder.File("layout1.dat");
  ASSERT_TRUE(t.Write().ok);
  // Counts LF bytes, so it does not matter whether the fixture uses CR LF.
  const auto count_lines = [](const std::string& bytes) {
    return std::count(bytes.begin(), bytes.end(), '\n');
  };
  // The current layout adds one Independent line after each number record, as in the number record
  // checked above; there are two numbers, so there are two more lines.
  EXPECT_EQ(count_lines(ReadBytes(t.CurrentFile)),
            count_lines(ReadBytes(Fixture("distance_layout0.dat"))) + 2);
}

TEST(ConstructionFile, ReaderTakesTheLooserFormsOfFields) {
  ScratchFolder folder;
  // LF alone, blanks around unquoted fields, fields moved across lines, reals
  // without a 0 before the point or with a small-letter exponent.
  const std::string text =
      "1\n\"PNEW\"\n0,0,0,0\n0,0\n0,0,0,0\n 1 , 1 \n0,0\n0,0\n0,0\n0,0\n0\n1\n0,0,0,0,0,0,0,0,0\n"
      ".5,-2.5e-01\n7\n0\n-1\n0\n-1\n0,0\n-.25\n\"A\"\n";
  WriteBytes(folder.File("loose.dat"), text);
  FileFigure t;
  const FileResult result = t.Load(folder.File("loose.dat"));
  ASSERT_TRUE(result.ok) << result.line << ": " << result.message;
  const GeoPoint& a = t.store.objects.Point(1);
  EXPECT_EQ(a.X, 0.5);
  EXPECT_EQ(a.Y, -0.25);
  EXPECT_EQ(a.Parameter, -0.25);
  EXPECT_EQ((t.store.Step(1).Outputs[1]), (ObjRef{kPointKind, 1}));
}

// One PNEW step whose first output is point 1 at (1, 2), with the raw quoted text given as the
// point's name field.
std::string OnePointFile(const std::string& name_field) {
  return Lines({"1", "\"PNEW\"", "0,0", "0,0", "0,0", "0,0", "0,0", "1,1", "0,0", "0,0", "0,0", "0,0",
                "0", "1", "0", "0", "0", "0", "0", "0", "0", "0", "0", "1,2", "7", "0", "-1", "0",
                "-1", "0,0", "0", name_field});
}

// No steps and one number of value 3, whose quoted text field holds name@formula, followed by its
// Independent line.
std::string OneNumberFile(const std::string& text_field) {
  return Lines({"0", "1", "0", "0", "0", "0", "0", "0", "0", "0", "0", "0", "3,-1," + text_field,
                "-1"});
}

TEST(ConstructionFile, TextsAreCutToTheirFieldsAndSplitAtTheFirstAt) {
  struct Case {
    std::string file;
    std::string name;
    std::string formula;
  };
  // Number names hold 40 characters and formulas 70. Text after a second @ is dropped, an empty
  // name before @ is kept empty, and leading blanks survive. The expected values go through
  // FixedText, so the trailing blanks of "  B   " cannot be told apart.
  const Case cases[] = {
      {OnePointFile("\"あいうえおかきくけこさしす\""), "あいうえおかきくけこ", ""},
      {OnePointFile("\"  B   \""), "  B", ""},
      {OneNumberFile("\"r@A+B\""), "r", "A+B"},
      {OneNumberFile("\"a@b@c\""), "a", "b"},
      {OneNumberFile("\"@2*x\""), "", "2*x"},
      {OneNumberFile("\"" + std::string(50, 'n') + "@f\""), std::string(40, 'n'), "f"},
  };
  ScratchFolder folder;
  for (const Case& c : cases) {
    SCOPED_TRACE(c.file);
    const std::string path = folder.File("t.dat");
    // The case texts are UTF-8 source literals, so they are converted first because the reader
    // takes Shift_JIS bytes.
    WriteBytes(path, *Utf8ToShiftJis(c.file).text);
    FileFigure t;
    const FileResult result = t.Load(path);
    ASSERT_TRUE(result.ok) << result.line << ": " << result.message;
    const FigureStore& store = t.store;
    // Tells the two file shapes apart by whether a point was loaded.
    if (store.NumOfObj[kPointKind] == 1) {
      EXPECT_EQ(store.objects.Point(1).Name, FixedText(c.name, kObjectNameWidth));
    } else {
      EXPECT_EQ(store.objects.Number(1).Name, FixedText(c.name, kNumberNameWidth));
      EXPECT_EQ(store.objects.Number(1).Formula, FixedText(c.formula, kFormulaWidth));
    }
  }
}

TEST(ConstructionFile, SwapFlagLines) {
  struct Case {
    std::string lines;
    std::vector<Int16> flagged;
  };
  // The prefix ignores case and blanks, a fractional index rounds (2.6 to 3), and lines that do
  // not start with REV are skipped.
  const Case cases[] = {
      {"REV=2\r\nREV=5\r\n", {2, 5}},
      {" rev = 3\r\n", {3}},
      {"REV=2.6\r\n", {3}},
      {"REV=0\r\n", {}},        // the list's unused entry: nothing changes
      {"REV=60\r\n", {60}},
      {"XREV=2\r\nnotes\r\n\r\n", {}},
  };
  ScratchFolder folder;
  for (const Case& c : cases) {
    SCOPED_TRACE(c.lines);
    // Each case appends lines to a valid one-step file, so only the trailing lines differ.
    WriteBytes(folder.File("rev.dat"), ReadBytes(Fixture("point_a.dat")) + c.lines);
    FileFigure t;
    const FileResult result = t.Load(folder.File("rev.dat"));
    ASSERT_TRUE(result.ok) << result.line << ": " << result.message;
    // Starts at slot 0, so a REV=0 line must leave even slot 0 unflagged.
    for (Int16 i = 0; i <= t.store.StepCapacity(); ++i) {
      const bool flagged = std::find(c.flagged.begin(), c.flagged.end(), i) != c.flagged.end();
      EXPECT_EQ(t.store.Step(i).SwapFlag, flagged ? kTrue : 0) << "step " << i;
    }
  }
}

TEST(ConstructionFile, TextsThatAFileCannotHoldStopTheSave) {
  struct Case {
    Int16 point;
    std::string name;
    std::string message;
  };
  const Case cases[] = {
      {1, "a\"b", "the name of point 1 cannot be saved: it holds a double quote"},
      {2, "x\ny", "the name of point 2 cannot be saved: it holds a line break"},
      {2, "😀", "the name of point 2 cannot be saved: it holds a character that Shift_JIS cannot hold"},
  };
  ScratchFolder folder;
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    FileFigure t;
    AddFreePoint(t.store, 1, 2);
    AddFreePoint(t.store, 3, 4);
    t.store.objects.Point(c.point).Name = FixedText(c.name, kObjectNameWidth);
    t.CurrentFile = folder.File("never.dat");
    const FileResult result = t.Write();
    EXPECT_FALSE(result.ok);
    EXPECT_EQ(result.message, c.message);
    // The check for texts the format cannot hold runs before anything reaches the disk: no file is
    // created at all.
    EXPECT_FALSE(std::filesystem::exists(t.CurrentFile));
  }
}

}  // namespace
}  // namespace zuzever
