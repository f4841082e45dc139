#pragma once
// A folder of recovery copies that every running program shares. Each
// program writes its own copy under a name of its own and holds a lock on
// it while it runs; a copy whose lock is free was left by a program that
// did not end cleanly. Beside each copy lies the name of the figure's file.
#include <string>
#include <string_view>
#include <vector>

#include "files/file_result.h"

namespace zuzever {

// A copy left by another program, locked by this one while it is held:
// another program starting meanwhile does not offer it too.
class LeftCopy {
 public:
  LeftCopy(std::string folder, std::string id, int lock);
  LeftCopy(LeftCopy&& other) noexcept;
  LeftCopy& operator=(LeftCopy&&) = delete;
  // Releases the lock; the copy stays for another time.
  ~LeftCopy();

  std::string CopyPath() const;
  // The file the figure had, empty for one that had none.
  std::string FileName() const;
  // Removes the copy for good.
  void Discard();

 private:
  std::string folder_;
  std::string id_;
  int lock_;
};

class RecoveryFolder {
 public:
  explicit RecoveryFolder(std::string folder);
  RecoveryFolder(const RecoveryFolder&) = delete;
  RecoveryFolder& operator=(const RecoveryFolder&) = delete;
  // The lock goes; the copy stays, as that of a program that was killed.
  ~RecoveryFolder();

  const std::string& Folder() const { return folder_; }
  // Writes this program's copy the safe way, with the figure's file name.
  FileResult Write(std::string_view bytes, const std::string& file_name);
  // This program's copy goes; the lock stays while the program runs.
  void Remove();
  // The clean end: the copy and the lock go.
  void End();

  // Copies of programs that ended without removing them, newest first,
  // each locked; copies of programs still running are not among them.
  std::vector<LeftCopy> ClaimLeftCopies();

 private:
  bool Lock();

  std::string folder_;
  std::string id_;
  int lock_ = -1;
  bool written_ = false;
};

}  // namespace zuzever
