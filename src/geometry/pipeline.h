#pragma once
// Evaluation of the whole construction list: the step analysis, the
// evaluation passes and the snapshot. Nothing here draws.
#include "model/records.h"

namespace zuzever {

struct Evaluation;
struct FigureStore;

// Every step evaluated again from the free objects, as a full redraw does
// before it draws: analysis, the passes, then the snapshot.
void EvaluateFigure(Evaluation& ev);
// Sets every step's State, relabels chk of outputs and bound points, and
// sets NofDrawCycle. `moving` is the dragged point, or (0, 0) for none.
void AnalyseSteps(Evaluation& ev, ObjRef moving);
void RunDrawCycles(Evaluation& ev);
// Computes one step by its code's entry in the registry.
void EvalStep(Evaluation& ev, Int16 step);
void TakeSnapshot(FigureStore& store);
Int16 StepInputState(const FigureStore& store, Int16 step);

}  // namespace zuzever
