#pragma once
// The application state: one of everything, owned here, so that tests and
// the tool can run as many independent applications as they like.
#include <memory>
#include <string>

#include "files/recovery_folder.h"
#include "geometry/evaluation.h"
#include "interaction/command_flow.h"
#include "interaction/dragging.h"
#include "interaction/history.h"
#include "interaction/menu_state.h"
#include "interaction/mode_stack.h"
#include "interaction/number_dialog.h"
#include "interaction/object_edit.h"
#include "interaction/picking.h"
#include "interaction/windows.h"
#include "model/figure_store.h"
#include "platform/platform.h"
#include "view/draw_context.h"
#include "view/locus.h"
#include "view/view_state.h"
#include "view/world_canvas.h"

namespace zuzever {

// CurrentFile of a figure that has no file yet.
inline constexpr const char* kNewFileName = "untitled";

struct App {
  explicit App(Platform& platform);

  Platform& platform;
  WorldCanvas canvas;
  FigureStore store;
  EvalState eval;
  ViewState view;
  DisplaySettings settings;
  LocusStore locus;
  ModeStack modes;
  DragState drag;
  PickState pick;
  CommandInProgress command;
  NumberDialogState numdlg;
  MenuStates menus;
  FigureHistory history;
  ObjectEdit edit = ObjectEdit::kDelete;  // what the choice in mode 10 is for
  std::string CurrentFile = kNewFileName;
  // The figure was loaded from CurrentFile or saved there. A new figure
  // keeps the old name on show but has no file of its own, so a quick save
  // asks for one rather than write over the figure it replaced.
  bool has_own_file = false;
  // The load command lives above this layer; the shell sets it at start-up
  // for the canvas and status bar routes that open it.
  void (*load_command)(App&) = nullptr;
  // "終了" was chosen: the program ends once the running handler returns.
  bool exit_requested = false;
  // The figure has changes that no save holds.
  bool modified = false;
  // It changed since its recovery copy was written.
  bool recovery_stale = false;
  // Where the recovery copy goes; none keeps no copy.
  std::unique_ptr<RecoveryFolder> recovery;
  ShownWindows windows;
  Int16 DataType = 1;  // layout of the construction file being read
  // "直接操作": a press takes what it is near and drags the point under it;
  // off, the two-stage choice.
  bool direct = false;
  // "オブジェクト一覧": the window shows the object list beside the canvas.
  bool object_list_shown = false;
  // The object list's selected row while the list has the keys: the editing
  // commands of its kind act on it without asking which.
  ObjRef edit_target{};
  // Exported and copied pictures keep only the figure's area of the canvas.
  bool figure_area_only = false;
  // What pressed or moved on the canvas in the event being handled.
  Pointer pointer = Pointer::kMouse;
};

// Empties the figure: store, construction list, locus traces and the point
// to drag.
void ResetFigure(App& app);
// A change the user made to the figure: it now has something to lose, and
// the history records it when the change has ended.
void FigureChanged(App& app);
// Saved: the figure has nothing unsaved.
void FigureClean(App& app);
// Loaded or new: nothing unsaved, and a history that starts here.
void FigureReplaced(App& app);

// What evaluation and the painters are given of the application.
Evaluation EvaluationOf(App& app);
DrawContext DrawContextOf(App& app);

}  // namespace zuzever
