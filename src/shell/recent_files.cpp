/*
 * Keeps the recent-file list newest first and opens entries from it, checking first that the file
 * is still there.
 */
#include "shell/recent_files.h"

#include <algorithm>
#include <filesystem>
#include <system_error>

#include "interaction/app.h"
#include "model/escaped_text.h"
#include "model/interface_text.h"
#include "shell/file_commands.h"

namespace zuzever {

const char* const kRecentFileGoneMessage =
    TEXT_NOOP("Message", "このファイルは見つからないので,最近使ったファイルの一覧から外します: ");

void RememberFile(std::vector<std::string>& recent, const std::string& path) {
  // Erasing first removes an existing entry, so using a file again moves it to the front instead
  // of listing it twice.
  std::erase(recent, path);
  recent.insert(recent.begin(), path);
  if (recent.size() > kRecentFileCount) recent.resize(kRecentFileCount);
}

void OpenRecentFile(App& app, std::vector<std::string>& recent, const std::string& path) {
  std::error_code error;
  // The error_code overload does not throw, and a failed check also counts as gone.
  if (!std::filesystem::is_regular_file(path, error)) {
    std::erase(recent, path);
    app.platform.MessageBox(TranslateMarked("Message", kRecentFileGoneMessage) + EscapedText(path));
    return;
  }
  OpenFigureFile(app, path);
}

}  // namespace zuzever
