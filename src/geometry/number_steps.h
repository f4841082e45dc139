#pragma once
// Measurements: steps whose code begins with "N", and formulas.
#include "model/records.h"

namespace zuzever {

struct Evaluation;
class StepSlots;

// Runs the step when its code is a measurement; any other does nothing.
void EvalNumberStep(Evaluation& ev, Int16 step);

// The number constructions of the registry.
void EvalPointToPoint(Evaluation& ev, StepSlots& s);
void EvalPointToLine(Evaluation& ev, StepSlots& s);
void EvalPointToCircle(Evaluation& ev, StepSlots& s);
void EvalLineToLine(Evaluation& ev, StepSlots& s);
void EvalLineToCircle(Evaluation& ev, StepSlots& s);
void EvalCircleToCircle(Evaluation& ev, StepSlots& s);
void EvalSignedAngle(Evaluation& ev, StepSlots& s);
void EvalUnsignedAngle(Evaluation& ev, StepSlots& s);
void EvalFullTurnAngle(Evaluation& ev, StepSlots& s);
void EvalAngleOfLines(Evaluation& ev, StepSlots& s);
void EvalTriangleArea(Evaluation& ev, StepSlots& s);
void EvalSignedTriangleArea(Evaluation& ev, StepSlots& s);
void EvalCircumference(Evaluation& ev, StepSlots& s);
void EvalRadius(Evaluation& ev, StepSlots& s);
void EvalSineOfDegrees(Evaluation& ev, StepSlots& s);
void EvalCosineOfDegrees(Evaluation& ev, StepSlots& s);
void EvalTangentOfDegrees(Evaluation& ev, StepSlots& s);
// The step being evaluated ("CALC"), by the formula of its first output.
void EvalFormula(Evaluation& ev, StepSlots& s);

}  // namespace zuzever
