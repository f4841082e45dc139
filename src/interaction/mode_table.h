#pragma once
// One row per interaction mode: its name, what a press, a move and a key on
// the canvas do while it is on top, whether it hides labels, which top menus
// it enables, what picking serves in it and how it ends.
#include "model/records.h"

namespace zuzever {

struct App;

// The top menus a mode sets when it comes on top.
enum class TopMenus { kUnchanged, kAll, kViewOnly };

// What a confirmed or abandoned choice goes to.
enum class Picks { kNothing, kStepInputs, kPointToDrag };

enum class ModeEnd {
  kNever,        // the bottom of the stack
  kInHandler,    // popped by the handler that pushed it, before it returns
  kWithCommand,  // ends with the command in progress
  kByEscape,     // Escape or a right press on the canvas
  kByChoice,     // the choice is confirmed or given up
  kNotPushed,    // nothing pushes it
};

struct ModeRow {
  const char* name = "";
  // A left or middle press; none: a full redraw.
  void (*press)(App&, float x, float y) = nullptr;
  void (*move)(App&, float x, float y, int buttons) = nullptr;
  void (*key)(App&, int key) = nullptr;
  bool hides_labels = false;  // while the label switch is off
  TopMenus menus = TopMenus::kUnchanged;
  Picks picks = Picks::kNothing;
  // Panel 4 raised after a pick that leaves the choice running.
  bool raises_candidate_panel = false;
  // The highlight is the small circle of the pending free point.
  bool marks_pending_point = false;
  ModeEnd ends = ModeEnd::kNotPushed;
};

// The row of a mode number; nothing for a number outside the table.
const ModeRow* ModeRowOf(Int16 mode);

// Every mode comes and goes as its row says: entered by what starts it,
// ended the way its `ends` names. A mode its row does not let in is a
// fault of ours and is not pushed.
void EnterMode(App& app, Int16 mode);
// Ends the mode on top when its row ends `how`; false when it does not.
bool EndMode(App& app, ModeEnd how);
// Ends every mode above the bottom one: whatever waits for input is over.
void EndWaitingModes(App& app);
// A command, a choice or a drag waits for input: a mode stands above the
// bottom one.
bool CommandWaits(const App& app);

// A mode that lasts while its handler runs: entered now, ended when this
// goes out of scope.
class ModeInHandler {
 public:
  ModeInHandler(App& app, Int16 mode);
  ModeInHandler(const ModeInHandler&) = delete;
  ModeInHandler& operator=(const ModeInHandler&) = delete;
  ~ModeInHandler();

 private:
  App& app_;
};
// The row of the mode on top; a number outside the table routes like a mode
// that does nothing.
const ModeRow& CurrentModeRow(const App& app);

}  // namespace zuzever
