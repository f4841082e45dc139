/*
 * Removes an object together with everything that depends on it. RemovalOf marks the chosen
 * object, then repeats passes until nothing new is marked. Each pass marks any step that makes or
 * uses a marked object (and that step's outputs), any formula with a marked operand, and any point
 * bound to a marked object. ApplyRemoval renumbers each kind's survivors densely, compacts the
 * steps while remapping their slots, closes gaps in both object tables, then fixes bound points
 * and formula operands. The Removal's vectors are sized from the store it was computed on.
 */
#include "geometry/figure_removal.h"

#include <algorithm>
#include <iterator>

#include "geometry/construction_registry.h"
#include "geometry/formula.h"
#include "model/fixed_text.h"

namespace zuzever {

namespace {

// Only kinds from kNumberKind to kCircleKind carry marks; a ref of any other kind is never marked.
bool IsObjectKind(Int16 kind) { return kind >= kNumberKind && kind <= kCircleKind; }

class RemovalMarks {
 public:
  RemovalMarks(const FigureStore& store, Removal& removal) : store_(store), removal_(removal) {}

  bool Marked(ObjRef ref) const {
    // Index 0 and indices past the current count are never marked, so empty slots drop out of
    // every test.
    if (!IsObjectKind(ref.kind) || ref.index < 1 || ref.index > ObjectCount(store_, ref.kind)) return false;
    return removal_.objects[ref.kind][static_cast<std::size_t>(ref.index)];
  }

  // True when it was not marked yet.
  bool Mark(ObjRef ref) {
    if (!IsObjectKind(ref.kind) || ref.index < 1 || ref.index > ObjectCount(store_, ref.kind) || Marked(ref)) {
      return false;
    }
    removal_.objects[ref.kind][static_cast<std::size_t>(ref.index)] = true;
    return true;
  }

  // Marks a step at most once, together with every output it makes, so the next pass reaches the
  // steps that use those outputs.
  bool MarkStep(Int16 i) {
    if (removal_.steps[static_cast<std::size_t>(i)]) return false;
    removal_.steps[static_cast<std::size_t>(i)] = true;
    for (int slot = 1; slot <= kSlotCount; ++slot) Mark(store_.Step(i).Outputs[slot]);
    return true;
  }

 private:
  const FigureStore& store_;
  Removal& removal_;
};

bool MakesMarked(const RemovalMarks& marks, const ConstStep& step) {
  return std::any_of(std::begin(step.Outputs), std::end(step.Outputs), [&](ObjRef out) { return marks.Marked(out); });
}

bool UsesMarked(const FigureStore& store, const RemovalMarks& marks, const ConstStep& step) {
  if (std::any_of(std::begin(step.Inputs), std::end(step.Inputs), [&](ObjRef in) { return marks.Marked(in); })) return true;
  // A formula's operands live in the formula text of its first output's number, not in Inputs, so
  // they are checked apart.
  if (StepCode(step) != kFormulaCode) return false;
  const std::vector<Int16> operands = FormulaNumbers(store.objects.Number(step.Outputs[1].index).Formula);
  return std::any_of(operands.begin(), operands.end(), [&](Int16 n) { return marks.Marked(ObjRef{kNumberKind, n}); });
}

bool BoundToMarked(const RemovalMarks& marks, const GeoPoint& point) {
  // A point counts as bound only with a nonzero Independent and a carrier kind from kPointKind to
  // kCircleKind.
  return point.Independent != 0 && point.BoundKind >= kPointKind && point.BoundKind <= kCircleKind &&
         marks.Marked(ObjRef{point.BoundKind, point.BoundIndex});
}

// One pass over steps and bound points; true when it marked anything.
bool SpreadMarks(const FigureStore& store, RemovalMarks& marks) {
  bool spread = false;
  // Marks only ever grow and are finite, so the repeated passes in RemovalOf come to an end.
  for (Int16 i = 1; i <= store.LMCT; ++i) {
    const ConstStep& step = store.Step(i);
    if (MakesMarked(marks, step) || UsesMarked(store, marks, step)) spread |= marks.MarkStep(i);
  }
  for (Int16 p = 1; p <= ObjectCount(store, kPointKind); ++p) {
    if (BoundToMarked(marks, store.objects.Point(p))) spread |= marks.Mark(ObjRef{kPointKind, p});
  }
  return spread;
}

using IndexMap = std::vector<Int16>;  // old index -> new, 0 for gone

// Survivors are numbered 1, 2, ... in their old order, and index 0 stays unused. For example, gone
// {_, false, true, false} gives the map {0, 1, 0, 2}.
IndexMap Renumbering(const std::vector<bool>& gone) {
  IndexMap map(gone.size(), 0);
  Int16 next = 0;
  for (std::size_t i = 1; i < gone.size(); ++i) {
    if (!gone[i]) map[i] = ++next;
  }
  return map;
}

Int16 Mapped(const IndexMap& map, Int16 index) {
  // An index outside the map comes back unchanged.
  return index >= 1 && static_cast<std::size_t>(index) < map.size() ? map[static_cast<std::size_t>(index)] : index;
}

ObjRef Mapped(const std::array<IndexMap, kCircleKind + 1>& maps, ObjRef ref) {
  // Index 0 means an empty slot, so it is kept as is.
  if (!IsObjectKind(ref.kind) || ref.index == 0) return ref;
  return ObjRef{ref.kind, Mapped(maps[ref.kind], ref.index)};
}

template <typename Record>
void CloseGaps(const IndexMap& map, Record& (ObjectTables::*entry)(Int16), ObjectTables& tables) {
  for (std::size_t i = 1; i < map.size(); ++i) {
    // map[i] never exceeds i, so copying in ascending order only overwrites a slot whose old entry
    // is gone or has already moved.
    if (map[i] != 0 && map[i] != static_cast<Int16>(i)) {
      (tables.*entry)(map[i]) = (tables.*entry)(static_cast<Int16>(i));
    }
  }
}

void CloseObjectGaps(FigureStore& store, const std::array<IndexMap, kCircleKind + 1>& maps) {
  // The snapshot tables are compacted with the same maps, so both stay aligned with the renumbered
  // indices.
  for (ObjectTables* tables : {&store.objects, &store.FigureSnapshot}) {
    CloseGaps<GeoNumber>(maps[kNumberKind], &ObjectTables::Number, *tables);
    CloseGaps<GeoPoint>(maps[kPointKind], &ObjectTables::Point, *tables);
    CloseGaps<GeoLine>(maps[kLineKind], &ObjectTables::Line, *tables);
    CloseGaps<GeoCircle>(maps[kCircleKind], &ObjectTables::Circle, *tables);
  }
  for (Int16 kind = kNumberKind; kind <= kCircleKind; ++kind) {
    const IndexMap& map = maps[kind];
    // count is the number of survivors. Slots from count + 1 up to the old count are cleared
    // before NumOfObj shrinks.
    const Int16 count = static_cast<Int16>(std::count_if(map.begin(), map.end(), [](Int16 to) { return to != 0; }));
    for (Int16 i = static_cast<Int16>(count + 1); i < static_cast<Int16>(map.size()); ++i) {
      ClearObject(store, ObjRef{kind, i});
    }
    store.NumOfObj[kind] = count;
  }
}

void CloseStepGaps(FigureStore& store, const Removal& removal,
                   const std::array<IndexMap, kCircleKind + 1>& maps) {
  Int16 kept = 0;
  // Steps are kept in their order. A kept step never refers to a marked object, because RemovalOf
  // would have marked it, so no remapped slot becomes 0.
  for (Int16 i = 1; i <= store.LMCT; ++i) {
    if (removal.steps[static_cast<std::size_t>(i)]) continue;
    ConstStep step = store.Step(i);
    for (int slot = 1; slot <= kSlotCount; ++slot) {
      step.Inputs[slot] = Mapped(maps, step.Inputs[slot]);
      step.Outputs[slot] = Mapped(maps, step.Outputs[slot]);
    }
    store.Step(++kept) = step;
  }
  // The slots freed at the end are reset before LMCT shrinks.
  for (Int16 i = static_cast<Int16>(kept + 1); i <= store.LMCT; ++i) store.Step(i) = ConstStep{};
  store.LMCT = kept;
}

void RenumberReferences(FigureStore& store, const std::array<IndexMap, kCircleKind + 1>& maps) {
  for (Int16 p = 1; p <= ObjectCount(store, kPointKind); ++p) {
    GeoPoint& point = store.objects.Point(p);
    if (point.BoundKind >= kPointKind && point.BoundKind <= kCircleKind) {
      // A point bound to a removed object was removed itself, so a surviving carrier index always
      // maps to its new place.
      point.BoundIndex = Mapped(maps[point.BoundKind], point.BoundIndex);
    }
  }
  // A number with no new index keeps its old one. The spread leaves kept formulas with no removed
  // operands.
  const auto renumber = [&](Int16 n) {
    const Int16 to = Mapped(maps[kNumberKind], n);
    return to == 0 ? n : to;
  };
  for (Int16 i = 1; i <= store.LMCT; ++i) {
    const ConstStep& step = store.Step(i);
    if (StepCode(step) != kFormulaCode) continue;
    // This runs after CloseStepGaps and CloseObjectGaps, so Outputs[1].index is already the new
    // index and that number already sits there.
    GeoNumber& number = store.objects.Number(step.Outputs[1].index);
    number.Formula = FixedText(RenumberFormula(number.Formula, renumber), kFormulaWidth);
  }
}

}  // namespace

int Removal::ObjectCount() const {
  int count = 0;
  // Counts the marked objects of every kind together.
  for (const std::vector<bool>& kind : objects) count += static_cast<int>(std::count(kind.begin(), kind.end(), true));
  return count;
}

Removal RemovalOf(const FigureStore& store, ObjRef chosen) {
  Removal removal;
  for (Int16 kind = kNumberKind; kind <= kCircleKind; ++kind) {
    // One extra entry per kind, because indices start at 1.
    removal.objects[kind].assign(static_cast<std::size_t>(ObjectCount(store, kind)) + 1, false);
  }
  // max keeps the size at least 1 even if LMCT is negative.
  removal.steps.assign(static_cast<std::size_t>(std::max<Int16>(store.LMCT, 0)) + 1, false);
  RemovalMarks marks(store, removal);
  marks.Mark(chosen);
  // The loop body is empty; SpreadMarks does the marking until a pass finds nothing new.
  while (SpreadMarks(store, marks)) {
  }
  return removal;
}

void ApplyRemoval(FigureStore& store, const Removal& removal) {
  std::array<IndexMap, kCircleKind + 1> maps;
  for (Int16 kind = kNumberKind; kind <= kCircleKind; ++kind) maps[kind] = Renumbering(removal.objects[kind]);
  // The order matters: RenumberReferences reads each formula through the remapped step outputs and
  // the compacted number table.
  CloseStepGaps(store, removal, maps);
  CloseObjectGaps(store, maps);
  RenumberReferences(store, maps);
}

}  // namespace zuzever
