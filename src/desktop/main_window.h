#pragma once
// The main window LMwin: the menu bar from the menu table, the canvas and
// the status bar. Menu choices and panel clicks go to the core through the
// event gate.
#include <QMainWindow>
#include <functional>
#include <memory>
#include <string>
#include <string_view>

#include "desktop/menu_actions.h"

namespace zuzever {

struct App;
class CanvasWidget;
class EventGate;
class ScaledImageCanvas;
class MenuStates;
class ObjectListPanel;
class StatusPanels;

class MainWindow : public QMainWindow {
 public:
  MainWindow(App& app, ScaledImageCanvas& screen, EventGate& gate);
  ~MainWindow() override;

  CanvasWidget& Canvas() const { return *canvas_; }
  StatusPanels& Panels() const { return *panels_; }
  ObjectListPanel& ObjectList() const { return *objects_; }
  // Null for a name the menu table does not hold.
  QAction* MenuAction(std::string_view name) const { return menus_->Action(name); }
  // Every item as the core has it; also puts back a check mark that Qt
  // turned over by itself on a click.
  void ShowMenuStates(const MenuStates& states);
  // A size that shows a useful canvas, in the middle of the screen: where
  // the window opens when it has no place of its own yet.
  void TakeFirstPlace();
  // A place remembered on another screen or at another ratio comes back
  // inside the screen's available area, frame and all.
  void FitIntoScreen();
  // Where a figure file dropped on the window goes.
  void OnDroppedFile(std::function<void(const std::string& path)> dropped) {
    dropped_ = std::move(dropped);
  }

 protected:
  void dragEnterEvent(QDragEnterEvent* event) override;
  void dropEvent(QDropEvent* event) override;

 protected:
  // The window's close button is 終了: the core decides whether it closes.
  void closeEvent(QCloseEvent* event) override;

 private:
  void Choose(std::string_view name);

  App& app_;
  EventGate& gate_;
  CanvasWidget* canvas_;
  StatusPanels* panels_;
  ObjectListPanel* objects_;
  std::unique_ptr<MenuActions> menus_;
  std::function<void(const std::string& path)> dropped_;
};

}  // namespace zuzever
