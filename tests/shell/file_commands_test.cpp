#include <gtest/gtest.h>
#include <unistd.h>

#include <cerrno>
#include <deque>
#include <filesystem>
#include <string>

#include "support/file_fixtures.h"
#include "interaction/app.h"
#include "shell/file_commands.h"

namespace zuzever {
namespace {

using namespace testing_files;

// An application on a headless canvas of the default size.
struct TestApp {
  NullCanvas canvas{401, 301};
  HeadlessPlatform platform{canvas};
  App app{platform};
};

TEST(FileCommands, SavingReplacesAnExistingFile) {
  ScratchFolder folder;
  TestApp t;
  AddFreePoint(t.app.store, 1, 2);
  t.app.CurrentFile = folder.File("a.dat");
  WriteBytes(t.app.CurrentFile, std::string(5000, 'x'));
  ASSERT_TRUE(FileOperation(t.app, "W").ok);
  EXPECT_EQ(ReadBytes(t.app.CurrentFile), ReadBytes(Fixture("point_a.dat")));
  EXPECT_TRUE(t.platform.Events().empty());
}

TEST(FileCommands, FailuresToOpenAreShownAsTheCommandShowsThem) {
  ScratchFolder folder;
  TestApp t;
  AddFreePoint(t.app.store, 1, 2);

  t.app.CurrentFile = folder.File("no-such-folder/a.dat");
  FileResult result = FileOperation(t.app, "W");
  EXPECT_FALSE(result.ok);
  ASSERT_EQ(t.platform.Events().size(), 2u);
  EXPECT_EQ(t.platform.Events()[0], "beep");
  EXPECT_EQ(t.platform.Events()[1], "message: " + t.app.CurrentFile +
                                        ": ファイルに書き込めません。保存先のフォルダを確かめてください。"
                                        "(ファイルかフォルダがありません)");

  t.platform.ClearEvents();
  t.app.CurrentFile = folder.File("missing.dat");
  result = FileOperation(t.app, "R");
  EXPECT_EQ(result.failure, FileFailure::kMissing);
  EXPECT_EQ(t.platform.Events(), std::deque<std::string>{"beep"});
  EXPECT_EQ(t.app.store.NumOfObj[kPointKind], 1);

  t.platform.ClearEvents();
  EXPECT_TRUE(FileOperation(t.app, "X").ok);
  EXPECT_TRUE(FileOperation(t.app, "w").ok);
  EXPECT_TRUE(t.platform.Events().empty());
}

// A refused save names its cause: the read-only message for a file that is
// read-only, its own for a folder that takes no new file and for a file
// system mounted read-only; the system's reason follows.
TEST(FileCommands, RefusedSavesNameTheirCause) {
  ScratchFolder folder;
  const std::string locked = folder.File("locked.dat");
  WriteBytes(locked, "0\r\n");
  std::filesystem::permissions(locked, std::filesystem::perms::owner_read,
                               std::filesystem::perm_options::replace);
  // With rights over every file, no file is read-only; the system's own
  // folder of devices still refuses a new file.
  const bool may_write_anything = ::access(locked.c_str(), W_OK) == 0;
  const struct {
    std::string path;
    FileFailure failure;
    std::string message;
  } cases[] = {
      {may_write_anything ? "" : locked, FileFailure::kAccessRefused, kReadOnlyMessage},
      {"/sys/zuzever-test.dat", FileFailure::kFolderRefused,
       "/sys/zuzever-test.dat: このフォルダにはファイルを書き込めません。別のフォルダを選んで,"
       "保存し直してください。"},
  };
  for (const auto& c : cases) {
    if (c.path.empty()) continue;
    SCOPED_TRACE(c.path);
    TestApp t;
    t.app.CurrentFile = c.path;
    EXPECT_EQ(FileOperation(t.app, "W").failure, c.failure);
    ASSERT_EQ(t.platform.Events().size(), 2u);
    EXPECT_EQ(t.platform.Events()[0], "beep");
    EXPECT_TRUE(t.platform.Events()[1].starts_with("message: " + c.message + "("))
        << t.platform.Events()[1];
  }
  EXPECT_EQ(ReadBytes(locked), "0\r\n");

  TestApp t;
  ShowFileFailure(t.app, FileResult{false, 0, "", FileFailure::kReadOnlySystem, EROFS}, "/mnt/a.dat",
                  "W");
  EXPECT_TRUE(t.platform.Events()[1].starts_with(
      "message: /mnt/a.dat: 読み取り専用のファイルシステムなので保存できません。"))
      << t.platform.Events()[1];
}

// What a user reads of a failure is Japanese, whatever the tool prints.
TEST(FileCommands, FailuresAreShownInJapanese) {
  struct Case {
    const char* direction;
    std::string bytes;  // of the file, or a name that a file cannot hold
    std::string message;
  };
  const Case cases[] = {
      {"R", "1\r\n\"PNEW\"\r\nabc\r\n", "3行目: 作図データとして読めません。"},
      {"R", "1\r\n\"P\x81", "2行目: 作図データとして読めません。"},
      {"W", "a\"b", "名前か数式に,ファイルに書けない文字があるので保存できません。"},
  };
  ScratchFolder folder;
  for (const Case& c : cases) {
    SCOPED_TRACE(c.message);
    TestApp t;
    t.app.CurrentFile = folder.File("figure.dat");
    if (std::string(c.direction) == "R") {
      WriteBytes(t.app.CurrentFile, c.bytes);
    } else {
      AddFreePoint(t.app.store, 1, 2);
      SetObjName(t.app.store, {kPointKind, 1}, c.bytes);
    }
    EXPECT_FALSE(FileOperation(t.app, c.direction).ok);
    EXPECT_EQ(t.platform.Events(),
              (std::deque<std::string>{"beep", "message: " + t.app.CurrentFile + ": " + c.message}));
  }
}

// A file named at start-up: loaded, named in the status bar, and a failure
// shown as the load command shows it, leaving the figure as it was.
TEST(FileCommands, FileNamedAtStartOpensAsTheLoadCommandOpensIt) {
  TestApp t;
  OpenFigureFile(t.app, Fixture("point_a.dat"));
  EXPECT_EQ(t.app.store.NumOfObj[kPointKind], 1);
  EXPECT_EQ(t.platform.Panel(2), "point_a.dat");
  EXPECT_TRUE(t.platform.Events().empty());

  OpenFigureFile(t.app, Fixture("truncated.dat"));
  EXPECT_EQ(t.app.store.NumOfObj[kPointKind], 1);
  ASSERT_EQ(t.platform.Events().size(), 2u);
  EXPECT_EQ(t.platform.Events()[0], "beep");
  EXPECT_TRUE(t.platform.Events()[1].starts_with("message: " + Fixture("truncated.dat")));
  EXPECT_EQ(t.platform.Panel(2), "point_a.dat");
}

// A file name is shown, never obeyed, by the message box.
TEST(FileCommands, ControlCharactersOfTheFileNameAreShownEscaped) {
  ScratchFolder folder;
  TestApp t;
  t.app.CurrentFile = folder.File("\x1b]0;owned\x07\r図.dat");
  WriteBytes(t.app.CurrentFile, "1\rX");
  EXPECT_FALSE(FileOperation(t.app, "R").ok);
  EXPECT_EQ(t.platform.Events(),
            (std::deque<std::string>{"beep", "message: " + folder.File("") +
                                                 "\\x1b]0;owned\\x07\\r図.dat: 1行目: "
                                                 "作図データとして読めません。"}));
}

}  // namespace
}  // namespace zuzever
