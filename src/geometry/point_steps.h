#pragma once
// Steps whose code begins with "P", and the point-on-object rule.
#include "model/records.h"

namespace zuzever {

struct Evaluation;
struct FigureStore;
class StepSlots;

// Runs the step when its code is a point construction; any other does nothing.
void EvalPointStep(Evaluation& ev, Int16 step);
// Keeps a bound point on its carrier; may beep when a segment clamps it.
void PlaceBoundPoint(Evaluation& ev, GeoPoint& point);
void ParameterFromPosition(const FigureStore& store, GeoPoint& point);

// The point constructions of the registry.
void EvalCircumcentre(Evaluation& ev, StepSlots& s);
void EvalIncentre(Evaluation& ev, StepSlots& s);
void EvalCentroid(Evaluation& ev, StepSlots& s);
void EvalOrthocentre(Evaluation& ev, StepSlots& s);
void EvalExcentre(Evaluation& ev, StepSlots& s);
void EvalNinePointCentre(Evaluation& ev, StepSlots& s);
void EvalLinesMeet(Evaluation& ev, StepSlots& s);
void EvalLineMeetsCircle(Evaluation& ev, StepSlots& s);
void EvalCirclesMeet(Evaluation& ev, StepSlots& s);
void EvalDivision(Evaluation& ev, StepSlots& s);
void EvalExtension(Evaluation& ev, StepSlots& s);
void EvalRotation(Evaluation& ev, StepSlots& s);
void EvalMirrorInLine(Evaluation& ev, StepSlots& s);
void EvalMirrorInPoint(Evaluation& ev, StepSlots& s);
void EvalInversion(Evaluation& ev, StepSlots& s);
void EvalComplexSum(Evaluation& ev, StepSlots& s);
void EvalComplexDifference(Evaluation& ev, StepSlots& s);
void EvalComplexProduct(Evaluation& ev, StepSlots& s);
void EvalComplexQuotient(Evaluation& ev, StepSlots& s);
void EvalComplexPower(Evaluation& ev, StepSlots& s);
void EvalComplexReciprocal(Evaluation& ev, StepSlots& s);
void EvalCoordinates(Evaluation& ev, StepSlots& s);

}  // namespace zuzever
