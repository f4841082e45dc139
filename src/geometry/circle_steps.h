#pragma once
// Steps whose code begins with "C": circles.
#include "model/records.h"

namespace zuzever {

struct Evaluation;
class StepSlots;

// Runs the step when its code is a circle construction; any other,
// the formula "CALC" among them, does nothing.
void EvalCircleStep(Evaluation& ev, Int16 step);

// The circle constructions of the registry.
void EvalCentreAndRadius(Evaluation& ev, StepSlots& s);
void EvalCentreAndPoint(Evaluation& ev, StepSlots& s);
void EvalCircumcircle(Evaluation& ev, StepSlots& s);
void EvalCircleOnDiameter(Evaluation& ev, StepSlots& s);
void EvalIncircle(Evaluation& ev, StepSlots& s);
void EvalExcircle(Evaluation& ev, StepSlots& s);
void EvalNinePointCircle(Evaluation& ev, StepSlots& s);

}  // namespace zuzever
