#include "geometry/compound_steps.h"

#include <algorithm>
#include <cmath>
#include <utility>
#include <vector>

#include "geometry/construction_registry.h"
#include "model/construction_list.h"
#include "model/fixed_text.h"

namespace zuzever {

namespace {

// How many i = 1, 2, ... satisfy i <= limit; not a number when limit is not.
double CountUpTo(double limit) {
  if (std::isnan(limit)) return limit;
  return limit >= 1 ? std::floor(limit) : 0;
}

// Rounded to the nearest integer, halves to even.
double RoundHalfEven(double v) { return std::nearbyint(v); }

double NumberInSlot(const FigureStore& store, const ConstStep& compound, int slot) {
  return store.objects.Number(compound.Inputs[slot].index).Value;
}

ObjRef NewNumber(FigureStore& store, double value) {
  const Int16 i = ClaimObject(store, kNumberKind);
  GeoNumber& n = store.objects.Number(i);
  n.Value = value;
  n.Independent = kTrue;
  n.chk = kTrue;
  return {kNumberKind, i};
}

ObjRef NewPoint(FigureStore& store, Int16 marker) {
  const Int16 i = ClaimObject(store, kPointKind);
  store.objects.Point(i).Marker = marker;
  return {kPointKind, i};
}

ObjRef NewLine(FigureStore& store, Int16 line_type) {
  const Int16 i = ClaimObject(store, kLineKind);
  store.objects.Line(i).LineType = line_type;
  return {kLineKind, i};
}

// `count` steps of `code`, each on the compound's first `shared` inputs,
// then two new numbers of the values `numbers(i)` gives, making one new
// object `output` claims.
template <typename Numbers, typename Output>
void WriteInnerSteps(FigureStore& store, const ConstStep& compound, std::string_view code, int shared,
                     double count, Numbers numbers, Output output) {
  for (int i = 1; i <= count; ++i) {
    ConstStep& step = OpenStep(store, code);
    for (int slot = 1; slot <= shared; ++slot) step.Inputs[slot] = compound.Inputs[slot];
    const auto [first, second] = numbers(i);
    step.Inputs[shared + 1] = NewNumber(store, first);
    step.Inputs[shared + 2] = NewNumber(store, second);
    step.Outputs[1] = output(store);
  }
}

// What WriteInnerSteps adds: `count` steps and the closing one, two new
// numbers and one object of `kind` a step.
Growth InnerSteps(double count, Int16 kind) {
  Growth growth{count + 1, {}};
  growth.objects[kNumberKind] = 2 * count;
  growth.objects[kind] = count;
  return growth;
}

}  // namespace

ConstStep& OpenStep(FigureStore& store, std::string_view code) {
  AppendStep(store, code);
  return store.Step(store.LMCT);
}

void WriteSegmentStep(FigureStore& store, ConstStep& step, Int16 from, Int16 to) {
  step.Code = FixedText(kJoinCode, kCodeWidth);
  step.Inputs[1] = {kPointKind, from};
  step.Inputs[2] = {kPointKind, to};
  step.Outputs[1] = NewLine(store, kSegment);
}

Growth DivisionGrowth(const FigureStore& store, const ConstStep& compound) {
  return InnerSteps(CountUpTo(NumberInSlot(store, compound, 3) - 1), kPointKind);
}

bool WriteDivision(FigureStore& store, const ConstStep& compound) {
  const double n = NumberInSlot(store, compound, 3);
  WriteInnerSteps(
      store, compound, kDivisionCode, 2, CountUpTo(n - 1),
      [n](int i) { return std::pair<double, double>{i, n - i}; },
      [](FigureStore& s) { return NewPoint(s, kCrossMarker); });
  return true;
}

Growth AngleDivisionGrowth(const FigureStore& store, const ConstStep& compound) {
  return InnerSteps(CountUpTo(NumberInSlot(store, compound, 4) - 1), kLineKind);
}

bool WriteAngleDivision(FigureStore& store, const ConstStep& compound) {
  const double n = NumberInSlot(store, compound, 4);
  WriteInnerSteps(
      store, compound, kAngleDivisionCode, 3, CountUpTo(n - 1),
      [n](int i) { return std::pair<double, double>{n, i}; },
      [](FigureStore& s) { return NewLine(s, kRay); });
  return true;
}

Growth RegularPolygonGrowth(const FigureStore& store, const ConstStep& compound) {
  const double n = NumberInSlot(store, compound, 1);
  const double turns = CountUpTo(n - 2);
  const double sides = CountUpTo(n);
  Growth growth{turns + sides + 1, {}};
  growth.objects[kNumberKind] = turns;
  growth.objects[kPointKind] = turns;
  growth.objects[kLineKind] = sides;
  return growth;
}

bool WriteRegularPolygon(FigureStore& store, const ConstStep& compound) {
  const double n = NumberInSlot(store, compound, 1);
  const double turns = CountUpTo(n - 2);
  const double sides = CountUpTo(n);
  const double vertices = RoundHalfEven(n + 1);
  // No room for a vertex list below one vertex.
  if (!(vertices >= 1)) return false;
  // V[1] = P, V[2] = Q, V[N] = P; entries the turns do not reach stay 0.
  // The growth checked beforehand bounds every count here by the list's
  // capacity.
  std::vector<Int16> v(static_cast<std::size_t>(std::max(vertices, sides + 1)) + 1, 0);
  v[1] = compound.Inputs[2].index;
  if (v.size() > 2) v[2] = compound.Inputs[3].index;
  v[static_cast<std::size_t>(vertices)] = compound.Inputs[2].index;
  ObjRef a = compound.Inputs[2];
  ObjRef b = compound.Inputs[3];
  for (int i = 1; i <= turns; ++i) {
    ConstStep& step = OpenStep(store, kRotationCode);
    step.Inputs[1] = a;
    step.Inputs[2] = b;
    step.Inputs[3] = NewNumber(store, 180 - 360 / n);
    step.Outputs[1] = NewPoint(store, kDotMarker);
    v[static_cast<std::size_t>(i + 2)] = step.Outputs[1].index;
    a = b;
    b = step.Outputs[1];
  }
  for (int i = 1; i <= sides; ++i) {
    WriteSegmentStep(store, OpenStep(store, kJoinCode), v[static_cast<std::size_t>(i)],
                     v[static_cast<std::size_t>(i + 1)]);
  }
  return true;
}

double PolygonSize(const FigureStore& store, const ConstStep& compound) {
  return RoundHalfEven(NumberInSlot(store, compound, 1));
}

}  // namespace zuzever
