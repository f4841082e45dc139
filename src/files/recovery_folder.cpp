/*
 * Keeps one recovery copy per running program in a shared folder. Each copy is three files named
 * by an id of the form copy-<pid>-<8 hex digits>: the copy (.dat), the figure's file name (.name)
 * and a lock file (.lock). A program holds an exclusive flock on its lock file from its first
 * Write until End or exit. A free lock marks a copy whose owner is gone. ClaimLeftCopies takes
 * such locks, and each LeftCopy keeps its lock open until it is destroyed or discarded.
 */
#include "files/recovery_folder.h"

#include <fcntl.h>
#include <sys/file.h>
#include <sys/stat.h>
#include <unistd.h>

#include <algorithm>
#include <cerrno>
#include <filesystem>
#include <random>
#include <system_error>
#include <tuple>

#include "files/file_bytes.h"

namespace zuzever {

namespace {

namespace fs = std::filesystem;

constexpr std::string_view kIdPrefix = "copy-";
constexpr std::string_view kCopyEnding = ".dat";
constexpr std::string_view kNameEnding = ".name";
constexpr std::string_view kLockEnding = ".lock";

std::string PathOf(const std::string& folder, const std::string& id, std::string_view ending) {
  return folder + "/" + id + std::string(ending);
}

// Opens (creating it if need be) and locks without waiting; -1 when another
// program holds the lock.
int TakeLock(const std::string& path, int extra_flags) {
  // O_CLOEXEC keeps the descriptor, and with it the flock, from living on in programs this one
  // starts.
  const int fd = ::open(path.c_str(), O_RDWR | O_CREAT | O_CLOEXEC | extra_flags, 0600);
  if (fd < 0) return -1;
  if (::flock(fd, LOCK_EX | LOCK_NB) != 0) {
    ::close(fd);
    return -1;
  }
  return fd;
}

// False when the path now names another file or none, for example when it was unlinked and
// re-created after the open.
bool IsLockFile(int fd, const std::string& path) {
  struct stat held {};
  struct stat named {};
  return ::fstat(fd, &held) == 0 && ::stat(path.c_str(), &named) == 0 &&
         held.st_ino == named.st_ino && held.st_dev == named.st_dev;
}

void RemoveFiles(const std::string& folder, const std::string& id) {
  ::unlink(PathOf(folder, id, kCopyEnding).c_str());
  ::unlink(PathOf(folder, id, kNameEnding).c_str());
}

std::string NewId() {
  std::random_device random;
  char suffix[16];
  std::snprintf(suffix, sizeof suffix, "%08x", random());
  return std::string(kIdPrefix) + std::to_string(::getpid()) + "-" + suffix;
}

// The id of a file of the folder with that ending, or empty.
std::string IdOf(const fs::path& file, std::string_view ending) {
  const std::string name = file.filename().string();
  if (!name.starts_with(kIdPrefix) || !name.ends_with(ending)) return {};
  // The id keeps its prefix: "copy-12-0a1b2c3d.dat" gives "copy-12-0a1b2c3d".
  return name.substr(0, name.size() - ending.size());
}

}  // namespace

LeftCopy::LeftCopy(std::string folder, std::string id, int lock)
    : folder_(std::move(folder)), id_(std::move(id)), lock_(lock) {}

LeftCopy::LeftCopy(LeftCopy&& other) noexcept
    : folder_(std::move(other.folder_)), id_(std::move(other.id_)), lock_(other.lock_) {
  // Only one object may close the descriptor, because closing it frees the lock.
  other.lock_ = -1;
}

LeftCopy::~LeftCopy() {
  if (lock_ >= 0) ::close(lock_);
}

std::string LeftCopy::CopyPath() const { return PathOf(folder_, id_, kCopyEnding); }

std::string LeftCopy::FileName() const {
  std::string name;
  ReadFileBytes(PathOf(folder_, id_, kNameEnding), name);
  return name;
}

// The files are removed while the lock is still held, so no other program can claim this id while
// it is half removed.
void LeftCopy::Discard() {
  RemoveFiles(folder_, id_);
  ::unlink(PathOf(folder_, id_, kLockEnding).c_str());
  if (lock_ >= 0) ::close(lock_);
  lock_ = -1;
}

RecoveryFolder::RecoveryFolder(std::string folder) : folder_(std::move(folder)) {}

RecoveryFolder::~RecoveryFolder() {
  if (lock_ >= 0) ::close(lock_);
}

bool RecoveryFolder::Lock() {
  std::error_code error;
  fs::create_directories(folder_, error);
  // O_EXCL refuses a name that already exists, so a clash tries a fresh id, up to 8 times; if the
  // folder could not be made, every attempt fails.
  for (int attempt = 0; attempt < 8 && lock_ < 0; ++attempt) {
    id_ = NewId();
    lock_ = TakeLock(PathOf(folder_, id_, kLockEnding), O_EXCL);
    // Another program tidying the folder may have taken the fresh lock file
    // for a forgotten one and removed it before we locked it.
    if (lock_ >= 0 && !IsLockFile(lock_, PathOf(folder_, id_, kLockEnding))) {
      ::close(lock_);
      lock_ = -1;
    }
  }
  return lock_ >= 0;
}

FileResult RecoveryFolder::Write(std::string_view bytes, const std::string& file_name) {
  if (lock_ < 0 && !Lock()) {
    return FileResult{false, 0, "cannot lock a recovery copy in " + folder_, FileFailure::kOther,
                      errno};
  }
  // The name is written first, and the copy only after that succeeded.
  FileResult result = WriteFileBytes(PathOf(folder_, id_, kNameEnding), file_name);
  if (result.ok) result = WriteFileBytes(PathOf(folder_, id_, kCopyEnding), bytes);
  // This stays true after a later failed write, so Remove still deletes the files of an earlier
  // successful one.
  written_ = written_ || result.ok;
  return result;
}

void RecoveryFolder::Remove() {
  if (!written_) return;
  RemoveFiles(folder_, id_);
  written_ = false;
}

void RecoveryFolder::End() {
  Remove();
  if (lock_ < 0) return;
  ::unlink(PathOf(folder_, id_, kLockEnding).c_str());
  ::close(lock_);
  lock_ = -1;
}

std::vector<LeftCopy> RecoveryFolder::ClaimLeftCopies() {
  std::vector<std::tuple<fs::file_time_type, std::string, int>> found;
  std::error_code error;
  for (const fs::directory_entry& entry : fs::directory_iterator(folder_, error)) {
    std::string id = IdOf(entry.path(), kCopyEnding);
    if (!id.empty() && id != id_) {
      const int lock = TakeLock(PathOf(folder_, id, kLockEnding), 0);
      // Without O_EXCL a missing lock file is created, so a copy whose lock file is gone can be
      // claimed too. A failed lock means a running program owns the copy.
      if (lock >= 0) found.emplace_back(entry.last_write_time(error), std::move(id), lock);
      continue;
    }
    // A lock without its copy, from a program that ended after removing it.
    id = IdOf(entry.path(), kLockEnding);
    if (id.empty() || id == id_ || fs::exists(PathOf(folder_, id, kCopyEnding), error)) continue;
    if (const int lock = TakeLock(entry.path().string(), 0); lock >= 0) {
      // Discard unlinks and closes the lock file, so the temporary object has nothing left to
      // close.
      LeftCopy(folder_, id, lock).Discard();
    }
  }
  // Sorting the tuples in descending order puts the newest write time first, with ties broken by
  // id.
  std::sort(found.begin(), found.end(), [](const auto& a, const auto& b) { return a > b; });
  std::vector<LeftCopy> copies;
  for (auto& [time, id, lock] : found) copies.emplace_back(folder_, std::move(id), lock);
  return copies;
}

}  // namespace zuzever
