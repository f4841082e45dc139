#include "model/construction_list.h"

#include "model/fixed_text.h"
#include "model/interface_text.h"

namespace zuzever {

namespace {

std::string LimitMessage(const char* what, Int16 capacity) {
  return WithArgs(Translate("Message", "%1は%2までです。これ以上は作図できません。"),
                  {TranslateMarked("Limit", what), std::to_string(capacity)});
}

}  // namespace

std::string StepLimitMessage(const FigureStore& store) {
  return LimitMessage(TEXT_NOOP("Limit", "作図手続き"), store.StepCapacity());
}

std::string ObjectLimitMessage(const FigureStore& store, Int16 kind) {
  static const char* const kWords[] = {TEXT_NOOP("Limit", "数"), TEXT_NOOP("Limit", "点"),
                                       TEXT_NOOP("Limit", "直線"), TEXT_NOOP("Limit", "円")};
  const char* what = (kind >= 0 && kind <= kCircleKind) ? kWords[kind] : TEXT_NOOP("Limit", "図形");
  return LimitMessage(what, store.ObjCapacity);
}

namespace {

bool NameHeldByAnother(const FigureStore& store, ObjRef ref, const std::string& name) {
  for (Int16 i = 1; i <= store.NumOfObj[ref.kind]; ++i) {
    if (i != ref.index && ObjName(store, ObjRef{ref.kind, i}) == name) return true;
  }
  return false;
}

// After a deletion or a rename, the default name of a new entry may be
// another object's: it takes the first default name that none holds.
void KeepNewNameUnique(FigureStore& store, ObjRef ref) {
  if (ref.kind < kPointKind || ref.kind > kCircleKind) return;
  if (!NameHeldByAnother(store, ref, ObjName(store, ref))) return;
  for (Int16 n = 1;; ++n) {
    const std::string name = DefaultName(ref.kind, n);
    if (!NameHeldByAnother(store, ref, name)) {
      SetObjName(store, ref, name);
      return;
    }
  }
}

std::string StoredCode(std::string_view code) {
  return FixedText(UpperAscii(Trim(code)), kCodeWidth);
}

Int16 OutputKind(Int16 slot_kind) { return slot_kind == kDialogNumberKind ? Int16{kNumberKind} : slot_kind; }

bool ClaimsObject(Int16 slot_kind) {
  return slot_kind == kPointKind || slot_kind == kLineKind || slot_kind == kCircleKind ||
         slot_kind == kDialogNumberKind;
}

void Renumber(ObjRef& ref, ObjRef from, ObjRef to) {
  if (ref == from) ref = to;
}

// The highest object of the kind moves to the place of `freed`, every
// reference to it follows, and the count drops by one.
void MoveHighestInto(FigureStore& store, ObjRef freed) {
  const ObjRef highest{freed.kind, store.NumOfObj[freed.kind]};
  if (highest.index < 1 || highest.index > store.ObjCapacity) return;
  ObjectTables& objects = store.objects;
  if (freed.kind == kPointKind) objects.Point(freed.index) = objects.Point(highest.index);
  if (freed.kind == kLineKind) objects.Line(freed.index) = objects.Line(highest.index);
  if (freed.kind == kCircleKind) objects.Circle(freed.index) = objects.Circle(highest.index);
  for (Int16 i = 1; i <= store.LMCT; ++i) {
    ConstStep& step = store.Step(i);
    for (int slot = 1; slot <= kSlotCount; ++slot) {
      Renumber(step.Inputs[slot], highest, freed);
      Renumber(step.Outputs[slot], highest, freed);
    }
  }
  for (Int16 i = 1; i <= store.ObjCapacity; ++i) {
    GeoPoint& p = objects.Point(i);
    if (p.BoundKind == freed.kind && p.BoundIndex == highest.index) p.BoundIndex = freed.index;
  }
  --store.NumOfObj[freed.kind];
  ClearObject(store, highest);
}

}  // namespace

bool AppendStep(FigureStore& store, std::string_view code) {
  if (store.LMCT >= store.StepCapacity()) return false;
  ++store.LMCT;
  ConstStep& step = store.Step(store.LMCT);
  step = ConstStep{};
  step.Code = StoredCode(code);
  return true;
}

NextSlot NextWantedSlot(const FigureStore& store) {
  const ConstStep& step = store.Step(store.LMCT);
  for (int i = 1; i <= kSlotCount; ++i) {
    const ObjRef slot = step.Inputs[i];
    if (slot.kind == kExpansionKind) return {WantedSlot::kExpand, i};
    if (slot.kind != 0 && slot.index == 0) return {WantedSlot::kPick, i};
  }
  return {};
}

void SetNextInput(FigureStore& store, Int16 index) {
  ConstStep& step = store.Step(store.LMCT);
  for (int i = 1; i <= kSlotCount; ++i) {
    ObjRef& slot = step.Inputs[i];
    if (slot.kind != 0 && slot.index == 0) {
      if (slot.kind == kDialogNumberKind) slot.kind = kNumberKind;
      slot.index = index;
      return;
    }
  }
}

Int16 CompleteStep(FigureStore& store, const SlotTypes& types) {
  ConstStep& step = store.Step(store.LMCT);
  std::array<int, kCircleKind + 1> wanted{};
  for (int i = 1; i <= kSlotCount; ++i) {
    if (ClaimsObject(step.Outputs[i].kind)) ++wanted[OutputKind(step.Outputs[i].kind)];
  }
  for (Int16 kind = 0; kind <= kCircleKind; ++kind) {
    if (store.NumOfObj[kind] + wanted[kind] > store.ObjCapacity) return kind;
  }
  for (int i = 1; i <= kSlotCount; ++i) {
    ObjRef& slot = step.Outputs[i];
    if (!ClaimsObject(slot.kind)) continue;
    slot.kind = OutputKind(slot.kind);
    slot.index = ++store.NumOfObj[slot.kind];
    KeepNewNameUnique(store, slot);
  }
  for (int i = 1; i <= kSlotCount; ++i) {
    const Int16 type = types.SlotOutType[i];
    if (type < 0) continue;
    const ObjRef slot = step.Outputs[i];
    if (slot.kind == kPointKind) store.objects.Point(slot.index).Marker = type;
    if (slot.kind == kLineKind) store.objects.Line(slot.index).LineType = type;
  }
  return -1;
}

void DiscardStep(FigureStore& store) {
  if (store.LMCT <= 0) return;
  store.Step(store.LMCT) = ConstStep{};
  --store.LMCT;
}

void DropLastStep(FigureStore& store) {
  if (store.LMCT <= 0) return;
  ConstStep& step = store.Step(store.LMCT);
  for (int i = 1; i <= kSlotCount; ++i) step.Inputs[i] = ObjRef{};
  // Outputs were claimed in slot order, so the last slot holds the highest
  // index of its kind: give them back from the last slot down.
  for (int i = kSlotCount; i >= 1; --i) {
    const ObjRef out = step.Outputs[i];
    if (out.index == 0 || out.kind < 0 || out.kind > kCircleKind) continue;
    if (store.NumOfObj[out.kind] == out.index) {
      --store.NumOfObj[out.kind];
      ClearObject(store, out);
    } else if (out.kind == kNumberKind) {
      // A number claimed as an input after this step sits above it; giving
      // this one back would leave a hole, so it stays as a given number.
      store.objects.Number(out.index).Independent = kTrue;
    } else {
      // Only a file can order outputs so: the highest object of the kind
      // takes the place, so that nothing is left that no step computes.
      MoveHighestInto(store, out);
    }
  }
  step = ConstStep{};
  --store.LMCT;
}

Int16 ClaimObject(FigureStore& store, Int16 kind) {
  if (kind < 0 || kind > kCircleKind || store.NumOfObj[kind] >= store.ObjCapacity) return 0;
  const Int16 claimed = ++store.NumOfObj[kind];
  KeepNewNameUnique(store, ObjRef{kind, claimed});
  return claimed;
}

}  // namespace zuzever
