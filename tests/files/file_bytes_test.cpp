#include <gtest/gtest.h>
#include <sys/resource.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cerrno>
#include <csignal>
#include <cstdio>
#include <filesystem>
#include <string>
#include <vector>

#include "files/file_bytes.h"
#include "support/file_fixtures.h"

namespace zuzever {
namespace {

using namespace testing_files;
namespace fs = std::filesystem;

std::vector<std::string> FolderContents(const std::string& folder) {
  std::vector<std::string> names;
  for (const auto& entry : fs::directory_iterator(folder)) {
    names.push_back(entry.path().filename().string());
  }
  std::sort(names.begin(), names.end());
  return names;
}

// The file-size limit of this process, lowered for one scope; a write past
// it fails with EFBIG instead of a signal.
class FileSizeLimit {
 public:
  explicit FileSizeLimit(rlim_t bytes) {
    ::getrlimit(RLIMIT_FSIZE, &saved_);
    previous_ = std::signal(SIGXFSZ, SIG_IGN);
    rlimit lowered = saved_;
    lowered.rlim_cur = bytes;
    ::setrlimit(RLIMIT_FSIZE, &lowered);
  }
  ~FileSizeLimit() {
    ::setrlimit(RLIMIT_FSIZE, &saved_);
    std::signal(SIGXFSZ, previous_);
  }

 private:
  rlimit saved_{};
  void (*previous_)(int) = nullptr;
};

// A save that fails half-way leaves the old file byte for byte and nothing
// else in the folder.
TEST(FileBytes, AFailedSaveKeepsTheOldFileAndLeavesNoLitter) {
  ScratchFolder folder;
  const std::string path = folder.File("figure.dat");
  const std::string old_bytes(1500, 'o');
  WriteBytes(path, old_bytes);
  FileResult result;
  {
    const FileSizeLimit limit(1024);
    result = WriteFileBytes(path, std::string(1500, 'n'));
  }
  EXPECT_FALSE(result.ok);
  EXPECT_EQ(result.error, EFBIG);
  EXPECT_EQ(ReadBytes(path), old_bytes);
  EXPECT_EQ(FolderContents(folder.File("")), std::vector<std::string>{"figure.dat"});

  // Without rights over the folder (not testable with rights over every
  // file) no new file can be made beside the old one.
  if (::geteuid() != 0) {
    fs::permissions(folder.File(""), fs::perms::owner_read | fs::perms::owner_exec);
    result = WriteFileBytes(path, "new");
    fs::permissions(folder.File(""), fs::perms::owner_all);
    EXPECT_EQ(result.failure, FileFailure::kFolderRefused);
    EXPECT_EQ(ReadBytes(path), old_bytes);
    EXPECT_EQ(FolderContents(folder.File("")), std::vector<std::string>{"figure.dat"});
  }
}

// The replaced file keeps what the user gave it: its permissions, and the
// link that names it.
TEST(FileBytes, ASaveReplacesTheFileButKeepsItsPermissionsAndLinks) {
  ScratchFolder folder;
  const std::string file = folder.File("figure.dat");
  const std::string link = folder.File("link.dat");
  WriteBytes(file, "old");
  fs::permissions(file, fs::perms::owner_read | fs::perms::owner_write | fs::perms::group_read,
                  fs::perm_options::replace);
  fs::create_symlink("figure.dat", link);
  ASSERT_TRUE(WriteFileBytes(link, "new").ok);
  EXPECT_TRUE(fs::is_symlink(link));
  EXPECT_EQ(ReadBytes(file), "new");
  EXPECT_EQ(fs::status(file).permissions(),
            fs::perms::owner_read | fs::perms::owner_write | fs::perms::group_read);
  EXPECT_EQ(FolderContents(folder.File("")), (std::vector<std::string>{"figure.dat", "link.dat"}));
}

// Neither read nor replaced: a named pipe, a device, a folder.
TEST(FileBytes, WhatIsNoRegularFileIsRefusedAtOnce) {
  ScratchFolder folder;
  const std::string pipe = folder.File("pipe.dat");
  ASSERT_EQ(::mkfifo(pipe.c_str(), 0600), 0);
  for (const std::string& path : {pipe, std::string("/dev/null"), folder.File("")}) {
    SCOPED_TRACE(path);
    std::string bytes;
    EXPECT_EQ(ReadFileBytes(path, bytes).failure, FileFailure::kNotRegular);
    EXPECT_EQ(WriteFileBytes(path, "new").failure, FileFailure::kNotRegular);
  }
  struct stat info {};
  ASSERT_EQ(::stat(pipe.c_str(), &info), 0);
  EXPECT_TRUE(S_ISFIFO(info.st_mode));
}

// The new file is on the disk before it takes the old one's place, and a
// flush that fails keeps the old file.
TEST(FileBytes, TheNewFileIsFlushedBeforeTheRename) {
  ScratchFolder folder;
  const std::string path = folder.File("figure.dat");
  WriteBytes(path, "old");
  std::vector<std::string> trace;
  int failing_fsync = 0;
  SaveCalls calls;
  calls.fsync = [&](int fd) {
    trace.push_back("fsync");
    if (failing_fsync != 0) {
      errno = failing_fsync;
      return -1;
    }
    return ::fsync(fd);
  };
  calls.rename = [&](const char* from, const char* to) {
    trace.push_back("rename");
    return ::rename(from, to);
  };
  ASSERT_TRUE(WriteFileBytes(path, "new", calls).ok);
  // The file, then the folder that holds the rename.
  EXPECT_EQ(trace, (std::vector<std::string>{"fsync", "rename", "fsync"}));
  EXPECT_EQ(ReadBytes(path), "new");

  trace.clear();
  failing_fsync = EIO;
  const FileResult result = WriteFileBytes(path, "newer", calls);
  EXPECT_FALSE(result.ok);
  EXPECT_EQ(result.error, EIO);
  EXPECT_EQ(trace, std::vector<std::string>{"fsync"});
  EXPECT_EQ(ReadBytes(path), "new");
  EXPECT_EQ(FolderContents(folder.File("")), std::vector<std::string>{"figure.dat"});
}

}  // namespace
}  // namespace zuzever
