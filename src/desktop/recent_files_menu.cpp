/*
 * Keeps the recent files submenu in step with files_. Callers edit that list through Files() and
 * then call Changed(). The constructor loads the list from the settings under recentFiles, and
 * Changed writes it back; both then rebuild the menu.
 */
#include "desktop/recent_files_menu.h"

#include <QCoreApplication>
#include <QFileInfo>

#include "desktop/menu_actions.h"

namespace zuzever {

namespace {

const QString kRecentFilesKey = QStringLiteral("recentFiles");

}  // namespace

RecentFilesMenu::RecentFilesMenu(QMenu& file_menu, QAction* before, QSettings* settings,
                                 Chosen chosen)
    : menu_(QCoreApplication::translate("Menu", "最近使ったファイル"), &file_menu),
      settings_(settings),
      chosen_(std::move(chosen)) {
  menu_.menuAction()->setObjectName(QStringLiteral("mnuRecent"));
  file_menu.insertMenu(before, &menu_);
  if (settings_ != nullptr) {
    for (const QString& path : settings_->value(kRecentFilesKey).toStringList()) {
      files_.push_back(path.toStdString());
    }
  }
  Show();
}

void RecentFilesMenu::Changed() {
  if (settings_ != nullptr) {
    QStringList paths;
    for (const std::string& path : files_) paths << QString::fromStdString(path);
    settings_->setValue(kRecentFilesKey, paths);
  }
  Show();
}

// Numbered names, the whole path as the tip. A choice is handled once the
// menu is through with the action, which it may empty the menu of.
void RecentFilesMenu::Show() {
  menu_.clear();
  int number = 0;
  for (const std::string& path : files_) {
    const QString name = QString::fromStdString(path);
    QAction* action = menu_.addAction(QStringLiteral("%1 %2").arg(++number).arg(
        MenuText(QFileInfo(name).fileName().toStdString())));
    action->setToolTip(name);
    action->setStatusTip(name);
    // The lambda holds its own copy of the path, so the queued call still has it after a rebuild
    // has cleared the menu.
    QObject::connect(action, &QAction::triggered, &menu_, [this, path] { chosen_(path); },
                     Qt::QueuedConnection);
  }
  // An empty list leaves the submenu present but disabled.
  menu_.setEnabled(!files_.empty());
}

}  // namespace zuzever
