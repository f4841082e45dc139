#include "files/file_bytes.h"

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cerrno>
#include <climits>
#include <cstdlib>
#include <cstring>

namespace zuzever {
namespace {

// Closes a descriptor when it goes out of scope.
class Descriptor {
 public:
  explicit Descriptor(int fd) : fd_(fd) {}
  Descriptor(const Descriptor&) = delete;
  Descriptor& operator=(const Descriptor&) = delete;
  ~Descriptor() {
    if (fd_ >= 0) ::close(fd_);
  }
  int get() const { return fd_; }
  // Closes now, since a write can first fail when the file is closed.
  bool Close() {
    const int fd = fd_;
    fd_ = -1;
    return ::close(fd) == 0;
  }

 private:
  int fd_;
};

// `refused` is what a refused access means: the file's rights, or, for a
// new file made beside it, the folder's.
FileResult Failure(int error, std::string_view doing,
                   FileFailure refused = FileFailure::kAccessRefused) {
  FileFailure failure = FileFailure::kOther;
  if (error == ENOENT || error == ENOTDIR) failure = FileFailure::kMissing;
  if (error == EACCES || error == EPERM) failure = refused;
  if (error == EROFS) failure = FileFailure::kReadOnlySystem;
  return FileResult{false, 0, std::string(doing) + ": " + std::strerror(error), failure, error};
}

FileResult NotRegular() {
  return FileResult{false, 0, "not a regular file (a folder, a named pipe or a device)",
                    FileFailure::kNotRegular};
}

bool WriteAll(int fd, std::string_view bytes) {
  while (!bytes.empty()) {
    const ssize_t wrote = ::write(fd, bytes.data(), bytes.size());
    if (wrote < 0 && errno == EINTR) continue;
    if (wrote <= 0) return false;
    bytes.remove_prefix(static_cast<std::size_t>(wrote));
  }
  return true;
}

std::string FolderOf(const std::string& path) {
  const std::size_t slash = path.rfind('/');
  if (slash == std::string::npos) return ".";
  if (slash == 0) return "/";
  return path.substr(0, slash);
}

// The file a save replaces: the one a symbolic link names, if it names one.
std::string ReplacedFile(const std::string& path) {
  struct stat link {};
  if (::lstat(path.c_str(), &link) != 0 || !S_ISLNK(link.st_mode)) return path;
  char resolved[PATH_MAX];
  return ::realpath(path.c_str(), resolved) != nullptr ? std::string(resolved) : path;
}

// Permissions of the file as a plain create would have made it.
mode_t NewFileMode() {
  const mode_t mask = ::umask(0);
  ::umask(mask);
  return static_cast<mode_t>(0666 & ~mask);
}

// The rename is on the disk only once the folder is.
void SyncFolder(const std::string& folder, const SaveCalls& calls) {
  Descriptor dir(::open(folder.c_str(), O_RDONLY | O_DIRECTORY | O_CLOEXEC));
  if (dir.get() >= 0) calls.fsync(dir.get());
}

}  // namespace

FileResult ReadFileBytes(const std::string& path, std::string& bytes) {
  errno = 0;
  // Not blocking: opening a named pipe would wait for a writer.
  Descriptor file(::open(path.c_str(), O_RDONLY | O_NONBLOCK | O_CLOEXEC));
  if (file.get() < 0) return Failure(errno, "cannot open the file");
  struct stat info {};
  if (::fstat(file.get(), &info) != 0) return Failure(errno, "cannot open the file");
  if (!S_ISREG(info.st_mode)) return NotRegular();
  std::string data;
  char buffer[64 * 1024];
  while (true) {
    const ssize_t got = ::read(file.get(), buffer, sizeof buffer);
    if (got < 0 && errno == EINTR) continue;
    if (got < 0) return Failure(errno, "cannot read the file");
    if (got == 0) break;
    data.append(buffer, static_cast<std::size_t>(got));
    if (data.size() > kMaxFigureFileBytes) {
      return FileResult{false, 0, "the file is too large for a figure file", FileFailure::kContent};
    }
  }
  bytes = std::move(data);
  return {};
}

FileResult WriteFileBytes(const std::string& path, std::string_view bytes, const SaveCalls& calls) {
  const std::string target = ReplacedFile(path);
  mode_t mode = NewFileMode();
  struct stat existing {};
  if (::stat(target.c_str(), &existing) == 0) {
    if (!S_ISREG(existing.st_mode)) return NotRegular();
    // A rename would replace a read-only file without asking its rights.
    if (::access(target.c_str(), W_OK) != 0) return Failure(errno, "cannot open the file for writing");
    mode = existing.st_mode & 07777;
  }
  const std::string folder = FolderOf(target);
  std::string temporary = folder + "/.zuzever-XXXXXX";
  errno = 0;
  Descriptor file(::mkostemp(temporary.data(), O_CLOEXEC));
  if (file.get() < 0) {
    return Failure(errno, "cannot make a new file in the folder", FileFailure::kFolderRefused);
  }
  const bool written = WriteAll(file.get(), bytes) && ::fchmod(file.get(), mode) == 0 &&
                       calls.fsync(file.get()) == 0;
  const int write_error = errno;
  const bool closed = file.Close();
  const int close_error = errno;
  if (!written || !closed || calls.rename(temporary.c_str(), target.c_str()) != 0) {
    const int error = !written ? write_error : !closed ? close_error : errno;
    ::unlink(temporary.c_str());
    return Failure(error, "cannot write the file", FileFailure::kFolderRefused);
  }
  SyncFolder(folder, calls);
  return {};
}

}  // namespace zuzever
