#pragma once
// Steps whose code begins with "L": lines, segments, rays and tangents.
#include "model/records.h"

namespace zuzever {

struct Evaluation;
class StepSlots;

// Runs the step when its code is a line construction; any other does nothing.
void EvalLineStep(Evaluation& ev, Int16 step);

// The line constructions of the registry.
void EvalLineThroughPoints(Evaluation& ev, StepSlots& s);
void EvalParallel(Evaluation& ev, StepSlots& s);
void EvalPerpendicular(Evaluation& ev, StepSlots& s);
void EvalPerpendicularBisector(Evaluation& ev, StepSlots& s);
void EvalTangentsFromPoint(Evaluation& ev, StepSlots& s);
void EvalOuterTangents(Evaluation& ev, StepSlots& s);
void EvalInnerTangents(Evaluation& ev, StepSlots& s);
void EvalPolar(Evaluation& ev, StepSlots& s);
void EvalAngleBisector(Evaluation& ev, StepSlots& s);
void EvalAngleDivision(Evaluation& ev, StepSlots& s);

}  // namespace zuzever
