#pragma once
// The files of "最近使ったファイル": the last ones loaded or saved, the
// latest first. The desktop keeps the list between runs.
#include <string>
#include <vector>

namespace zuzever {

struct App;

constexpr std::size_t kRecentFileCount = 8;

extern const char* const kRecentFileGoneMessage;

// `path` goes first, once; the oldest beyond the count drop out.
void RememberFile(std::vector<std::string>& recent, const std::string& path);
// Loads a file of the list as a file named at start-up is loaded. A file
// that is no longer there is dropped from the list, with a message.
void OpenRecentFile(App& app, std::vector<std::string>& recent, const std::string& path);

}  // namespace zuzever
