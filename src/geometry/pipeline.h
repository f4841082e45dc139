#pragma once
// Evaluation of the whole construction list: the step analysis, the
// evaluation passes and the snapshot. Nothing here draws.
#include <string_view>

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
void EvalStep(Evaluation& ev, Int16 step);
// Whether EvalStep computes anything for a step of this code.
bool HasEvaluator(std::string_view code);
void TakeSnapshot(FigureStore& store);
Int16 StepInputState(const FigureStore& store, Int16 step);

}  // namespace zuzever
