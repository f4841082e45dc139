#pragma once
// The history of changes: the figure as it was before each completed change,
// so that changes can be undone and redone. Copying the small figure is
// simpler and safer than inverting every kind of change.
#include <cstdint>
#include <deque>
#include <vector>

#include "model/figure_store.h"

namespace zuzever {

struct App;

// Changes kept for undo; the oldest goes first.
constexpr std::size_t kHistoryDepth = 100;

struct HistoryState {
  FigureStore figure;
  std::uint64_t serial = 0;  // tells states apart for the unsaved mark
};

struct FigureHistory {
  std::deque<HistoryState> undo;   // oldest first
  std::vector<HistoryState> redo;  // the next to redo last
  // The figure after the last recorded change, without a waiting command.
  HistoryState settled;
  std::uint64_t last_serial = 0;
  // The state a save or load holds; 0 for none.
  std::uint64_t saved_serial = 0;
  // A change was made that is not recorded yet.
  bool pending = false;
  // The first step that the change recorded at the last settling added,
  // 0 when it added none: what was just made.
  Int16 first_new_step = 0;
};

// Forgets every change: the figure as it stands is where undo stops. A saved
// one is the state that has nothing unsaved.
void RestartHistory(App& app, bool saved);
// A change that has ended goes into the history; a drag ends when its mode
// does. True when one was recorded. The steps it added are noted until the
// next call.
bool RecordChange(App& app);
// The state now is the one the file holds.
void MarkSaved(App& app);

// "元に戻す": ends a command or a drag that waits, and nothing more unless
// the drag moved something; otherwise the figure goes back one change.
void UndoChange(App& app);
// "やり直し": the change undone last is made again.
void RedoChange(App& app);

std::size_t UndoCount(const App& app);
std::size_t RedoCount(const App& app);

}  // namespace zuzever
