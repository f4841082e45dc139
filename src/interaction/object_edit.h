#pragma once
// Corrections of a figure's objects: delete (with what is built on them),
// hide, show, rename and recolour. Points, lines and circles are picked
// with mode 10 under the picking until the choice is made; numbers are
// named by their row in the number list.
#include <optional>

#include "model/records.h"

namespace zuzever {

struct App;

enum class ObjectEdit { kDelete, kHide, kShow, kRename, kColour };

// Picks an object of `kind` (1..3) for the edit: hidden ones for kShow,
// shown ones for the others. An edit target of that kind is edited at once.
void StartObjectEdit(App& app, ObjectEdit edit, Int16 kind);
// Ends what waits and edits `ref`, as the command does once it is chosen.
void EditObjectNow(App& app, ObjectEdit edit, ObjRef ref);
// Picking has ended with `ref` confirmed, or index 0 when given up.
void FinishObjectEdit(App& app, ObjRef ref);
// Mode 10 is on top: picking for an edit has just ended.
bool EditingObject(const App& app);
// While the choice for an edit runs: whether it offers the hidden objects
// (or the shown ones); nothing at any other time.
std::optional<bool> EditOffersHidden(const App& app);

// The number to delete or rename is asked for by its row, unless it is the
// edit target.
void DeleteNumber(App& app);
void RenameNumber(App& app);
// "すべて表示".
void ShowEveryObject(App& app);

}  // namespace zuzever
