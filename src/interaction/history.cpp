/*
 * Keeps undo and redo stacks of whole figure copies. RecordChange pushes the settled state onto
 * undo when a change is pending and no drag runs, then takes a new settled state from FigureToSave
 * with a fresh serial. Undo and redo move states between settled and the opposite stack through
 * GoTo, which installs the figure and derives the modified flag by comparing serials with
 * saved_serial.
 */
#include "interaction/history.h"

#include <utility>

#include "interaction/app.h"
#include "interaction/command_flow.h"
#include "interaction/dragging.h"
#include "interaction/mode_table.h"
#include "interaction/redraw.h"

namespace zuzever {

namespace {

HistoryState SettledNow(App& app) {
  // Pre-increment makes the first serial 1, so a saved_serial of 0 never matches a real state.
  return HistoryState{FigureToSave(app), ++app.history.last_serial};
}

// The figure becomes `state`; the state it leaves goes to `keep`.
template <typename Stack>
void GoTo(App& app, HistoryState&& state, Stack& keep) {
  FigureHistory& history = app.history;
  keep.push_back(std::move(history.settled));
  history.settled = std::move(state);
  app.store = history.settled.figure;
  // The point to drag may be gone with the change.
  app.drag.MovingPoint = 0;
  app.modified = history.settled.serial != history.saved_serial;
  app.recovery_stale = true;
  RedrawAll(app);
}

}  // namespace

void RestartHistory(App& app, bool saved) {
  FigureHistory& history = app.history;
  history.undo.clear();
  history.redo.clear();
  history.pending = false;
  history.settled = SettledNow(app);
  // With saved false every state counts as unsaved, so each undo or redo sets app.modified.
  history.saved_serial = saved ? history.settled.serial : 0;
}

bool RecordChange(App& app) {
  FigureHistory& history = app.history;
  // Cleared on every call, so the new-step mark lasts only until the next attempt to settle.
  history.first_new_step = 0;
  if (!history.pending || DragRunning(app)) return false;
  history.pending = false;
  const Int16 steps_before = history.settled.figure.LMCT;
  history.undo.push_back(std::move(history.settled));
  // Beyond 100 entries the oldest change is dropped and can no longer be undone.
  if (history.undo.size() > kHistoryDepth) history.undo.pop_front();
  history.redo.clear();
  history.settled = SettledNow(app);
  // Example: LMCT 5 before the change and 7 after gives first_new_step 6.
  if (history.settled.figure.LMCT > steps_before) {
    history.first_new_step = static_cast<Int16>(steps_before + 1);
  }
  return true;
}

void MarkSaved(App& app) {
  RecordChange(app);
  app.history.saved_serial = app.history.settled.serial;
}

void UndoChange(App& app) {
  const bool waited = CommandWaits(app);
  EndPendingCommand(app);
  // A drag that moved something has become a change of its own.
  if (!RecordChange(app) && waited) return;
  FigureHistory& history = app.history;
  if (history.undo.empty()) return;
  HistoryState state = std::move(history.undo.back());
  history.undo.pop_back();
  GoTo(app, std::move(state), history.redo);
}

void RedoChange(App& app) {
  EndPendingCommand(app);
  RecordChange(app);
  FigureHistory& history = app.history;
  if (history.redo.empty()) return;
  HistoryState state = std::move(history.redo.back());
  history.redo.pop_back();
  GoTo(app, std::move(state), history.undo);
}

std::size_t UndoCount(const App& app) { return app.history.undo.size(); }
std::size_t RedoCount(const App& app) { return app.history.redo.size(); }

}  // namespace zuzever
