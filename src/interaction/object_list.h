#pragma once
// The figure as text: one row per object in the order the construction
// made it, saying what it is, what it was made from and where it is now.
#include <string>
#include <vector>

#include "model/figure_store.h"

namespace zuzever {

struct ObjectListRow {
  ObjRef ref;
  // "D: 三角形ABCの外心 (0.00, -0.50)", rounded to the number list's digits,
  // two at least.
  std::string text;
};

// Objects in the order of the steps that made them; a number that no step
// makes comes just before the first step that takes it, and anything left
// comes last, by kind and index.
std::vector<ObjectListRow> ObjectListRows(const FigureStore& store, Int16 digits);
// Where a point, line or circle is now: "(4.00, 0.00)",
// "(0.00, 0.00)-(1.00, 0.00)", "中心(0.00, 0.00) 半径2.00".
std::string ObjectPlace(const FigureStore& store, ObjRef ref, Int16 digits);

struct App;

// The list's selection marked on the canvas as picking marks the object it
// offers, on a figure at rest only: no command's marks are wiped. Showing
// draws the figure anew first, so that the last mark goes; marking again
// after an event puts it back over a figure drawn anew.
void ShowListedObject(App& app, ObjRef ref);
void MarkListedObject(App& app, ObjRef ref);

}  // namespace zuzever
