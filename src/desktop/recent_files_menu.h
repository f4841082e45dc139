#pragma once
// "最近使ったファイル" under ﾌｧｲﾙ: the recent files, the latest first, kept in
// the user's settings between runs. Disabled while it lists none.
#include <QMenu>
#include <QSettings>
#include <functional>
#include <string>
#include <vector>

namespace zuzever {

class RecentFilesMenu {
 public:
  using Chosen = std::function<void(const std::string& path)>;

  // Placed in `file_menu` before `before`; without settings the list lives
  // for this run only.
  RecentFilesMenu(QMenu& file_menu, QAction* before, QSettings* settings, Chosen chosen);

  std::vector<std::string>& Files() { return files_; }
  // Stores the list as it stands now and shows it.
  void Changed();
  QMenu& Menu() { return menu_; }

 private:
  void Show();

  QMenu menu_;
  QSettings* settings_;
  Chosen chosen_;
  std::vector<std::string> files_;
};

}  // namespace zuzever
