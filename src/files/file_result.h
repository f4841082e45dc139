#pragma once
// The outcome of reading or writing a construction file.
#include <string>

namespace zuzever {

enum class FileFailure {
  kNone,
  kMissing,        // no such file, or its folder does not exist
  kAccessRefused,  // the system refused to open the file
  kFolderRefused,  // no new file may be made in the folder
  kReadOnlySystem,  // the file system is mounted read-only
  kNotRegular,     // a folder, a named pipe or a device: no file to read or replace
  kOther,          // the file could not be read or written for another reason
  kContent,        // the file's contents are not a figure, or the figure cannot be stored
};

struct FileResult {
  bool ok = true;
  int line = 0;  // line of the file where reading failed; 0 for the whole file
  std::string message;
  FileFailure failure = FileFailure::kNone;
  // The system's own reason (errno) for a failure it reported; 0 for none.
  int error = 0;
};

}  // namespace zuzever
