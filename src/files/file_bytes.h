#pragma once
// Whole-file reading and writing with the failures told apart as the file
// operation reports them.
#include <string>
#include <string_view>

#include "files/file_result.h"

namespace zuzever {

// A construction file is a few kilobytes; anything past this is no figure.
constexpr std::size_t kMaxFigureFileBytes = 16 * 1024 * 1024;

FileResult ReadFileBytes(const std::string& path, std::string& bytes);
// Replaces an existing file.
FileResult WriteFileBytes(const std::string& path, std::string_view bytes);

}  // namespace zuzever
