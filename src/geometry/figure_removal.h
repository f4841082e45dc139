#pragma once
// Removing an object from anywhere in a figure: with the step that made it,
// that step's other outputs and everything built on them, at any depth. The
// steps and objects that remain keep their order and names and are
// renumbered without gaps, so the figure stays an ordinary construction
// list.
#include <array>
#include <vector>

#include "model/figure_store.h"

namespace zuzever {

struct Removal {
  // Per kind 0..3, per index: the object goes.
  std::array<std::vector<bool>, kCircleKind + 1> objects;
  std::vector<bool> steps;  // per step index
  int ObjectCount() const;
};

// What goes with `chosen`.
Removal RemovalOf(const FigureStore& store, ObjRef chosen);
// Takes the objects and steps out and closes the gaps.
void ApplyRemoval(FigureStore& store, const Removal& removal);

}  // namespace zuzever
