#pragma once
// The object list beside the canvas: the figure as text, one row an object,
// following every change. Selecting a row marks its object on the canvas;
// Delete deletes it, and the editing commands of its kind act on it while
// the list has the keys. Opened, it takes the keys; it keeps a current row
// while it has them.
#include <QDockWidget>
#include <string>
#include <vector>

#include "model/records.h"

class QListWidget;

namespace zuzever {

struct App;
class EventGate;

class ObjectListPanel : public QDockWidget {
 public:
  ObjectListPanel(App& app, EventGate& gate, QWidget* parent = nullptr);

  // Shown or hidden as the core has it, with the rows of the figure as it
  // is now and the selected object marked again.
  void Follow();
  // The selected row's object while the list has the keys (a menu opened
  // from the list leaves them there); index 0 otherwise.
  ObjRef Target() const;

  QListWidget* List() const { return list_; }

 protected:
  // Its own close button turns the menu item off.
  void closeEvent(QCloseEvent* event) override;
  void showEvent(QShowEvent* event) override;
  bool eventFilter(QObject* watched, QEvent* event) override;

 private:
  ObjRef Selected() const;
  void ShowRows();
  // Shown the first time, it takes a part of the window for its rows.
  void TakeFirstWidth();
  // The row current once the rows become `texts`: with the keys in the
  // list, the first row that was not there (an undone deletion); else the
  // current row's number, the last row's if fewer are left, so that after
  // a deletion the next row is current.
  int CurrentRowAfter(const std::vector<std::string>& texts) const;

  App& app_;
  EventGate& gate_;
  QListWidget* list_;
  std::vector<ObjRef> refs_;
  std::vector<std::string> texts_;
  bool had_keys_ = false;
  bool sized_ = false;
};

}  // namespace zuzever
