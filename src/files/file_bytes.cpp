#include "files/file_bytes.h"

#include <cerrno>
#include <cstdio>
#include <cstring>
#include <memory>

namespace zuzever {
namespace {

struct FileCloser {
  void operator()(std::FILE* file) const { std::fclose(file); }
};
using FileHandle = std::unique_ptr<std::FILE, FileCloser>;

FileResult Failure(int error, std::string_view doing) {
  FileFailure failure = FileFailure::kOther;
  if (error == ENOENT || error == ENOTDIR) failure = FileFailure::kMissing;
  if (error == EACCES || error == EPERM || error == EROFS) failure = FileFailure::kAccessRefused;
  return FileResult{false, 0, std::string(doing) + ": " + std::strerror(error), failure};
}

}  // namespace

FileResult ReadFileBytes(const std::string& path, std::string& bytes) {
  errno = 0;
  FileHandle file(std::fopen(path.c_str(), "rb"));
  if (!file) return Failure(errno, "cannot open the file");
  std::string data;
  char buffer[64 * 1024];
  while (true) {
    const std::size_t got = std::fread(buffer, 1, sizeof buffer, file.get());
    data.append(buffer, got);
    if (data.size() > kMaxFigureFileBytes) {
      return FileResult{false, 0, "the file is too large for a figure file", FileFailure::kContent};
    }
    if (got < sizeof buffer) break;
  }
  if (std::ferror(file.get())) return Failure(errno, "cannot read the file");
  bytes = std::move(data);
  return {};
}

FileResult WriteFileBytes(const std::string& path, std::string_view bytes) {
  errno = 0;
  FileHandle file(std::fopen(path.c_str(), "wb"));
  if (!file) return Failure(errno, "cannot open the file for writing");
  const bool written = std::fwrite(bytes.data(), 1, bytes.size(), file.get()) == bytes.size();
  const int write_error = errno;
  if (std::fclose(file.release()) != 0 || !written) {
    return Failure(written ? errno : write_error, "cannot write the file");
  }
  return {};
}

}  // namespace zuzever
