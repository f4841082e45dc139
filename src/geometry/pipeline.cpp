/*
 * Evaluates the whole construction list in order from the free objects. EvaluateFigure resets the
 * chk of numbers and points. AnalyseSteps then gives each step a State from its inputs' chk,
 * relabels its outputs from that State and counts the draw cycles needed. RunDrawCycles recomputes
 * every step not in the fixed state that many times, settling free and bound points after each
 * cycle, and TakeSnapshot copies the result. The chk values act as labels: 0 invalid, kFixed,
 * kTrue, or the negated index of the step that made the object.
 */
#include "geometry/pipeline.h"

#include <algorithm>
#include <cmath>
#include <initializer_list>

#include "geometry/construction_registry.h"
#include "geometry/evaluation.h"
#include "geometry/point_steps.h"
#include "model/fixed_text.h"

namespace zuzever {

namespace {

enum class Phase { kSettle, kLabel };

// Labels the outputs of step i by its state, up to the first empty slot.
void LabelOutputs(FigureStore& store, Int16 i, Int16 state, Phase phase) {
  const ConstStep& step = store.Step(i);
  // A valid, non-fixed step labels its outputs with its negated index, so step 7's outputs get -7.
  Int16 label = static_cast<Int16>(-i);
  if (state == 0) {
    label = 0;
  } else if (state == kFixed) {
    // A bound point of a fixed step still has to reach the steps using it.
    const bool bound_step = phase == Phase::kLabel && TrimLeft(step.Code).starts_with(kBoundPointCode);
    label = bound_step ? kTrue : kFixed;
  }
  for (int slot = 1; slot <= kSlotCount; ++slot) {
    const ObjRef out = step.Outputs[slot];
    if (out.kind == 0 && out.index == 0) break;
    store.objects.SetChk(out, label);
  }
}

// Zeroes the fields that lost their value; true when all were finite.
bool KeepFinite(std::initializer_list<double*> fields) {
  bool finite = true;
  // Every field is checked, with none skipped after the first failure, so each non-finite one
  // becomes 0.
  for (double* v : fields) {
    if (std::isfinite(*v)) continue;
    *v = 0;
    finite = false;
  }
  return finite;
}

// A result that overflowed or lost its value is invalid, and keeps no
// infinity or NaN that a saved file could not hold.
void InvalidateIfNotFinite(ObjectTables& objects, ObjRef ref) {
  switch (ref.kind) {
    case kNumberKind: {
      GeoNumber& n = objects.Number(ref.index);
      if (!KeepFinite({&n.Value})) n.chk = 0;
      break;
    }
    case kPointKind: {
      GeoPoint& p = objects.Point(ref.index);
      if (!KeepFinite({&p.X, &p.Y, &p.Parameter})) p.chk = 0;
      break;
    }
    case kLineKind: {
      GeoLine& l = objects.Line(ref.index);
      if (!KeepFinite({&l.X1, &l.Y1, &l.X2, &l.Y2, &l.DirX, &l.DirY})) l.chk = 0;
      break;
    }
    case kCircleKind: {
      GeoCircle& c = objects.Circle(ref.index);
      if (!KeepFinite({&c.CX, &c.CY, &c.Radius})) c.chk = 0;
      break;
    }
    default: break;
  }
}

bool IsBound(const GeoPoint& p) { return p.BoundKind >= 1 && p.BoundKind <= kCircleKind; }

Int16 CarrierChk(const FigureStore& store, const GeoPoint& p) {
  return store.objects.Chk(ObjRef{p.BoundKind, p.BoundIndex});
}

Int16 PointCount(const FigureStore& store) {
  return ObjectCount(store, kPointKind);
}

// Every free or bound point keeps the smaller of its own and its carrier's chk.
void SettleIndependentPoints(Evaluation& ev) {
  FigureStore& store = ev.store;
  for (Int16 p = 1; p <= PointCount(store); ++p) {
    GeoPoint& point = store.objects.Point(p);
    if (point.Independent == 0) continue;
    Int16 v = point.chk;
    // A bound point is placed on its carrier first and then capped at the carrier's chk; a free
    // point's cap is its own chk, so its chk stays.
    if (IsBound(point)) {
      PlaceBoundPoint(ev, point);
      v = CarrierChk(store, point);
    }
    if (point.chk > v) point.chk = v;
    InvalidateIfNotFinite(store.objects, ObjRef{kPointKind, p});
  }
}

void MarkMovingPoint(FigureStore& store, ObjRef moving) {
  if (moving.kind == kPointKind) store.objects.Point(moving.index).chk = kTrue;
}

void ResetNumbersAndPoints(FigureStore& store) {
  for (Int16 i = 1; i <= store.ObjCapacity; ++i) {
    GeoNumber& n = store.objects.Number(i);
    if (n.chk != 0) n.chk = kTrue;
    GeoPoint& p = store.objects.Point(i);
    if (p.chk != 0) p.chk = kTrue;
  }
}

}  // namespace

Int16 StepInputState(const FigureStore& store, Int16 i) {
  const ConstStep& step = store.Step(i);
  Int16 result = kFixed;
  for (int slot = 1; slot <= kSlotCount; ++slot) {
    const ObjRef in = step.Inputs[slot];
    // The first empty slot ends the inputs. The kind is taken modulo 100, so kind 100 with index 0
    // also counts as empty. A step with no inputs at all is kTrue.
    if (in.kind % 100 == 0 && in.index == 0) {
      if (slot == 1) result = kTrue;
      break;
    }
    const Int16 v = store.objects.Chk(in);
    if (v == 0) return 0;
    result = std::min(result, v);
  }
  return result;
}

void AnalyseSteps(Evaluation& ev, ObjRef moving) {
  FigureStore& store = ev.store;
  // Every step up to capacity starts at State 0, so any step that gets a nonzero state counts as a
  // change in the first pass.
  for (Int16 i = 1; i <= store.StepCapacity(); ++i) store.Step(i).State = 0;
  MarkMovingPoint(store, moving);

  // Labels normally settle in two iterations; a file whose steps refer
  // forward could keep them changing, so the iterations are bounded.
  const Int16 max_changing = static_cast<Int16>(store.StepCapacity() + 1);
  Int16 changing = 0;
  Int16 bound_seen = 0;
  for (;;) {
    bool changed = false;
    for (Int16 i = 1; i <= store.LMCT; ++i) {
      const Int16 s = StepInputState(store, i);
      ConstStep& step = store.Step(i);
      if (s != step.State) changed = true;
      step.State = s;
      LabelOutputs(store, i, s, Phase::kSettle);
    }
    for (Int16 p = 1; p <= PointCount(store); ++p) {
      GeoPoint& point = store.objects.Point(p);
      if (point.Independent == 0 || point.BoundKind == 0) continue;
      bound_seen = 1;
      PlaceBoundPoint(ev, point);
      point.chk = CarrierChk(store, point);
    }
    if (!changed || changing >= max_changing) break;
    ++changing;
  }
  // Example: the states change in the first pass but not in the second, so changing is 1; with a
  // bound point seen, NofDrawCycle is 2.
  ev.state.NofDrawCycle = static_cast<Int16>(changing + bound_seen);

  // The settle passes may have relabelled the dragged point, so it is marked kTrue again before
  // labelling.
  MarkMovingPoint(store, moving);
  for (Int16 cycle = 0; cycle < ev.state.NofDrawCycle; ++cycle) {
    for (Int16 i = 1; i <= store.LMCT; ++i) {
      const Int16 s = StepInputState(store, i);
      store.Step(i).State = s;
      LabelOutputs(store, i, s, Phase::kLabel);
    }
    SettleIndependentPoints(ev);
  }
}

void RunDrawCycles(Evaluation& ev) {
  FigureStore& store = ev.store;
  // AnalyseSteps must run first to set State and NofDrawCycle. Steps run in list order within a
  // cycle, so a step that uses a later step's output gets the new value only in the next cycle.
  // Fixed steps keep their last values.
  for (Int16 cycle = 0; cycle < ev.state.NofDrawCycle; ++cycle) {
    for (Int16 i = 1; i <= store.LMCT; ++i) {
      if (store.Step(i).State != kFixed) EvalStep(ev, i);
    }
    SettleIndependentPoints(ev);
  }
}

void EvalStep(Evaluation& ev, Int16 i) {
  const ConstStep& step = ev.store.Step(i);
  // CurrentStep and CurrentOutputs are set before the construction runs, because EvalFormula reads
  // CurrentStep.
  ev.state.CurrentStep = i;
  for (int slot = 1; slot <= kSlotCount; ++slot) ev.state.CurrentOutputs[slot] = step.Outputs[slot].index;
  RunConstruction(ev, i);
  // Empty output slots reach the default case and are left untouched.
  for (int slot = 1; slot <= kSlotCount; ++slot) InvalidateIfNotFinite(ev.store.objects, step.Outputs[slot]);
}

void TakeSnapshot(FigureStore& store) { store.FigureSnapshot.CopyLeading(store.objects, store.NumOfObj); }

void EvaluateFigure(Evaluation& ev) {
  ResetNumbersAndPoints(ev.store);
  AnalyseSteps(ev, ObjRef{});
  RunDrawCycles(ev);
  TakeSnapshot(ev.store);
}

}  // namespace zuzever
