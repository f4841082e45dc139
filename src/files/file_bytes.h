#pragma once
// Whole-file reading and writing with the failures told apart as the file
// operation reports them.
#include <cstdio>
#include <functional>
#include <string>
#include <string_view>

#include <unistd.h>

#include "files/file_result.h"

namespace zuzever {

// A construction file is a few kilobytes; anything past this is no figure.
constexpr std::size_t kMaxFigureFileBytes = 16 * 1024 * 1024;

// The calls that put a save on the disk, in the order it makes them; a test
// traces them or makes one fail.
struct SaveCalls {
  std::function<int(int fd)> fsync = ::fsync;
  std::function<int(const char* from, const char* to)> rename = ::rename;
};

// Only a regular file is read: a named pipe or a device would keep the
// program waiting, or feed it without end.
FileResult ReadFileBytes(const std::string& path, std::string& bytes);
// Writes a new file beside `path`, flushes it to the disk and renames it
// over `path`, so that `path` holds either its old bytes or all the new
// ones. A failure leaves nothing behind. An existing file the user may not
// write is refused as the system refuses it; a symbolic link keeps pointing
// at the file it names, which is the one replaced.
FileResult WriteFileBytes(const std::string& path, std::string_view bytes,
                          const SaveCalls& calls = {});

}  // namespace zuzever
