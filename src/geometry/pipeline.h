#pragma once
// Evaluation of the whole construction list: the full and the incremental
// redraw, the step analysis, the evaluation passes and the snapshot.
#include "model/records.h"

namespace zuzever {

struct App;
struct FigureStore;

void RedrawAll(App& app);
void RedrawMoved(App& app);
// Sets every step's State, relabels chk of outputs and bound points, and
// sets NofDrawCycle. `moving` is the dragged point, or (0, 0) for none.
void AnalyseSteps(App& app, ObjRef moving);
void RunDrawCycles(App& app);
void EvalStep(App& app, Int16 step);
void TakeSnapshot(FigureStore& store);
Int16 StepInputState(const FigureStore& store, Int16 step);

}  // namespace zuzever
