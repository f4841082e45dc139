#pragma once
// The menu bar built from the menu table: one action per control name, a
// menu of its own for every item that has children.
#include <QString>
#include <functional>
#include <map>
#include <string>
#include <string_view>

class QAction;
class QMenuBar;

namespace zuzever {

class MenuActions {
 public:
  using Chosen = std::function<void(std::string_view name)>;

  // Every item's action reports its control name to `chosen`.
  MenuActions(QMenuBar& bar, const Chosen& chosen);
  // Null for a name the table does not hold.
  QAction* Action(std::string_view name) const;

 private:
  std::map<std::string, QAction*, std::less<>> actions_;
};

// A file name as Qt shows it in a menu: "&" would otherwise mark an
// access key.
QString MenuText(std::string_view caption);

}  // namespace zuzever
