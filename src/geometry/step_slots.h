#pragma once
// The records named by the input and output slots of one step. A slot of the
// wrong kind reads as a cleared, invalid record and is written nowhere, so a
// damaged figure file cannot make a step read or write the wrong table.
#include "model/figure_store.h"

namespace zuzever {

class StepSlots {
 public:
  StepSlots(FigureStore& store, Int16 step) : objects_(store.objects), step_(store.Step(step)) {}

  const GeoPoint& InPoint(int slot) const {
    const ObjRef in = Input(slot);
    return in.kind == kPointKind ? objects_.Point(in.index) : kCleared.point;
  }
  const GeoLine& InLine(int slot) const {
    const ObjRef in = Input(slot);
    return in.kind == kLineKind ? objects_.Line(in.index) : kCleared.line;
  }
  const GeoCircle& InCircle(int slot) const {
    const ObjRef in = Input(slot);
    return in.kind == kCircleKind ? objects_.Circle(in.index) : kCleared.circle;
  }
  // A number chosen in the dialog may keep its slot kind in a file.
  const GeoNumber& InNumber(int slot) const {
    const ObjRef in = Input(slot);
    const bool number = in.kind == kNumberKind || in.kind == kDialogNumberKind;
    return number ? objects_.Number(in.index) : kCleared.number;
  }

  bool OutputIs(int slot, Int16 kind) const { return Output(slot).kind == kind; }
  GeoPoint& OutPoint(int slot) {
    if (OutputIs(slot, kPointKind)) return objects_.Point(Output(slot).index);
    return discarded_.point = GeoPoint{};
  }
  GeoLine& OutLine(int slot) {
    if (OutputIs(slot, kLineKind)) return objects_.Line(Output(slot).index);
    return discarded_.line = GeoLine{};
  }
  GeoCircle& OutCircle(int slot) {
    if (OutputIs(slot, kCircleKind)) return objects_.Circle(Output(slot).index);
    return discarded_.circle = GeoCircle{};
  }
  GeoNumber& OutNumber(int slot) {
    if (OutputIs(slot, kNumberKind)) return objects_.Number(Output(slot).index);
    return discarded_.number = GeoNumber{};
  }

 private:
  struct Records {
    GeoNumber number;
    GeoPoint point;
    GeoLine line;
    GeoCircle circle;
  };
  static inline const Records kCleared{};

  static bool InRange(int slot) { return slot >= 1 && slot <= kSlotCount; }
  ObjRef Input(int slot) const { return InRange(slot) ? step_.Inputs[static_cast<std::size_t>(slot)] : ObjRef{}; }
  ObjRef Output(int slot) const {
    return InRange(slot) ? step_.Outputs[static_cast<std::size_t>(slot)] : ObjRef{-1, 0};
  }

  ObjectTables& objects_;
  const ConstStep& step_;
  Records discarded_;
};

}  // namespace zuzever
