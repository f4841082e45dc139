#pragma once
// The application state: one of everything, owned here, so that tests and
// the tool can run as many independent applications as they like.
#include <array>
#include <string>

#include "interaction/mode_stack.h"
#include "model/figure_store.h"
#include "platform/platform.h"
#include "view/locus.h"
#include "view/view_state.h"
#include "view/world_canvas.h"

namespace zuzever {

// State of the evaluation pipeline between and during redraws.
struct EvalState {
  Int16 NofDrawCycle = 0;
  Int16 CurrentStep = 0;
  std::array<Int16, kSlotCount + 1> CurrentOutputs{};
};

struct App {
  explicit App(Platform& platform);

  Platform& platform;
  WorldCanvas canvas;
  FigureStore store;
  EvalState eval;
  ViewState view;
  LocusStore locus;
  ModeStack modes;
  Int16 NumOfDigits = 0;
  Int16 NotChrDisp = kFalse;
  std::string CurrentFile = "untitled";
  Int16 DataType = 1;  // layout of the construction file being read
};

// Empties the figure: store, construction list and locus traces.
void ResetFigure(App& app);

}  // namespace zuzever
