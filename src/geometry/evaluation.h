#pragma once
// What evaluating a step works on: the figure, the pipeline's state, and the
// notices for the beep and the few messages evaluation shows.
#include <array>

#include "model/figure_store.h"
#include "platform/notices.h"

namespace zuzever {

// State of the evaluation pipeline between and during redraws.
struct EvalState {
  Int16 NofDrawCycle = 0;
  Int16 CurrentStep = 0;
  std::array<Int16, kSlotCount + 1> CurrentOutputs{};
};

struct Evaluation {
  FigureStore& store;
  EvalState& state;
  Notices& notices;
};

}  // namespace zuzever
