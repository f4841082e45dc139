#pragma once
// A construction command from its menu item to the finished step: the step
// is opened, its inputs are picked or chosen one slot at a time, and its
// outputs are claimed when the last is in. Compound commands write a
// series of ordinary steps; free points are placed by a command of their
// own that repeats until Escape.
#include <string>
#include <string_view>
#include <vector>

#include "model/construction_list.h"
#include "model/figure_store.h"

namespace zuzever {

struct App;

// The command waiting for input and all it has gathered; EndPendingCommand
// is the one way to end it unfinished, whatever the route. Its pending step stands in the
// construction list, where LMCT counts it and the report shows it.
struct CommandInProgress {
  // "PNEW" while free points are placed, "LPGN" while a polygon's vertices
  // are picked; empty when no command waits.
  std::string code;
  SlotTypes slot_types;     // of the pending step
  ObjRef PendingPoint{};    // the free point being placed
  Int16 PolygonSize = 0;
  std::vector<Int16> PolygonVertices;  // entries 0..PolygonSize, from 1
  Int16 VertexCount = 0;               // the vertex being picked now
  Int16 polygon_step = 0;               // the polygon's "LPGN" step
  Int16 numbers_at_start = 0;  // numbers the figure held when the command began
  Int16 first_input_kind = -1;  // what input slot 1 asks for in place of the entry's; -1 none
};

// "PNEW" starts placing free points; any other code a construction step.
void StartCommand(App& app, std::string_view code);
// A point bound to a carrier of this kind: "円上" asks for a circle where
// the "PBND" entry asks for a line.
void StartBoundPoint(App& app, Int16 carrier_kind);
// An object chosen by picking, or (0, n) for number n of the number dialog;
// an index of 0 cancels the command.
void AcceptInput(App& app, ObjRef ref);
void AcceptVertex(App& app, ObjRef ref);

void StartFreePoint(App& app);
void PlaceFreePoint(App& app, double x, double y);
void FreePointKey(App& app, int key);

bool PickingPolygonVertices(const App& app);
// The line type the slot being picked accepts (its SlotLineType); -1 any.
Int16 PickLineType(const App& app);

// Ends whatever waits for input (a command, the choice of the point to drag,
// a drag) as its cancellation would, so that another can start on a
// consistent list and a mode stack of mode 2; panel 4 is cleared. Returns
// the code of the command it ended, empty when none waited.
std::string EndPendingCommand(App& app);

// The figure as it stands without the command waiting for input: what a
// save writes while the session goes on with its command.
FigureStore FigureToSave(const App& app);

// Whether a number typed into the number dialog leaves room for the
// numbers the waiting step will claim; if not, says so.
bool RoomForTypedNumber(App& app);

// "繰り返し(Redo)" and "最後抹消(Undo)".
void RepeatLastStep(App& app);
void RemoveLastStep(App& app);

}  // namespace zuzever
