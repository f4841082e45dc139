#pragma once
// The figure store: four object tables, their snapshot, the counts and the
// construction list. Tables are 1-based; entry 0 is never used.
#include <array>
#include <string>
#include <string_view>
#include <vector>

#include "model/records.h"

namespace zuzever {

constexpr Int16 kObjCapacity = 30;
constexpr int kKindSlots = 11;  // NumOfObj has entries 0..10
constexpr int kSlotCount = 5;   // input and output slots of a step
constexpr int kCodeWidth = 5;

// One table per kind. An index outside 1..capacity reads as a cleared,
// invalid record, and a write through it goes nowhere.
class ObjectTables {
 public:
  void Reset(Int16 capacity);

  GeoNumber& Number(Int16 i) { return Entry(numbers_, i, scratch_number_); }
  GeoPoint& Point(Int16 i) { return Entry(points_, i, scratch_point_); }
  GeoLine& Line(Int16 i) { return Entry(lines_, i, scratch_line_); }
  GeoCircle& Circle(Int16 i) { return Entry(circles_, i, scratch_circle_); }
  const GeoNumber& Number(Int16 i) const { return Entry(numbers_, i); }
  const GeoPoint& Point(Int16 i) const { return Entry(points_, i); }
  const GeoLine& Line(Int16 i) const { return Entry(lines_, i); }
  const GeoCircle& Circle(Int16 i) const { return Entry(circles_, i); }

  // `chk` of the object named by ref; kinds other than 0..3 read as 0.
  Int16 Chk(ObjRef ref) const;
  void SetChk(ObjRef ref, Int16 value);
  // Copies the whole records 1..counts[kind] of every kind from `from`.
  void CopyLeading(const ObjectTables& from, const std::array<Int16, kKindSlots>& counts);

 private:
  bool InRange(Int16 i) const { return i >= 1 && i <= capacity_; }
  template <typename T>
  T& Entry(std::vector<T>& table, Int16 i, T& scratch) {
    if (InRange(i)) return table[static_cast<std::size_t>(i)];
    scratch = T{};
    return scratch;
  }
  template <typename T>
  const T& Entry(const std::vector<T>& table, Int16 i) const {
    static const T cleared{};
    return InRange(i) ? table[static_cast<std::size_t>(i)] : cleared;
  }

  Int16 capacity_ = 0;
  std::vector<GeoNumber> numbers_;
  std::vector<GeoPoint> points_;
  std::vector<GeoLine> lines_;
  std::vector<GeoCircle> circles_;
  GeoNumber scratch_number_;
  GeoPoint scratch_point_;
  GeoLine scratch_line_;
  GeoCircle scratch_circle_;
};

struct ConstStep {
  std::string Code = std::string(kCodeWidth, ' ');
  std::array<ObjRef, kSlotCount + 1> Inputs{};   // slots 1..5
  std::array<ObjRef, kSlotCount + 1> Outputs{};  // slots 1..5
  Int16 State = 0;
  Int16 SwapFlag = 0;
};

struct FigureStore {
  FigureStore();

  Int16 ObjCapacity = kObjCapacity;
  ObjectTables objects;
  ObjectTables FigureSnapshot;
  std::array<Int16, kKindSlots> NumOfObj{};

  // The construction list: steps 1..LMCT of entries 0..2 x capacity.
  std::vector<ConstStep> steps;
  Int16 LMCT = 0;

  Int16 StepCapacity() const { return static_cast<Int16>(2 * ObjCapacity); }
  // Step i; an index outside 1..2 x capacity reads as an empty step.
  ConstStep& Step(Int16 i);
  const ConstStep& Step(Int16 i) const;

 private:
  ConstStep scratch_step_;
};

// Creates every table anew with entries 0..capacity and names the records.
void ResetFigure(FigureStore& store, Int16 capacity);
std::string DefaultName(Int16 kind, Int16 index);
void ClearObject(FigureStore& store, ObjRef ref);
void SetObjName(FigureStore& store, ObjRef ref, std::string_view text);
std::string ObjName(const FigureStore& store, ObjRef ref);
// `use` applied to the record of a point, line or circle; `none` for any
// other kind.
template <typename Store, typename Use, typename Result>
Result WithDrawnRecord(Store& store, ObjRef ref, Use use, Result none) {
  switch (ref.kind) {
    case kPointKind: return use(store.objects.Point(ref.index));
    case kLineKind: return use(store.objects.Line(ref.index));
    case kCircleKind: return use(store.objects.Circle(ref.index));
    default: return none;
  }
}

// The Color and ShownColor of a point, line or circle; null for a number.
Int16* ColorOf(FigureStore& store, ObjRef ref);
Int16* ShownColorOf(FigureStore& store, ObjRef ref);
bool IsHidden(const FigureStore& store, ObjRef ref);
// Objects of a kind that are not hidden.
// How many objects of `kind` the tables hold: NumOfObj, which a file may
// set to anything, kept within 0..ObjCapacity; 0 for no object kind.
Int16 ObjectCount(const FigureStore& store, Int16 kind);
Int16 VisibleCount(const FigureStore& store, Int16 kind);
void SwapPointCoords(GeoPoint& a, GeoPoint& b);
void SwapPoints(GeoPoint& a, GeoPoint& b);

// Step code with trailing blanks removed, as the evaluators compare it.
std::string StepCode(const ConstStep& step);

}  // namespace zuzever
