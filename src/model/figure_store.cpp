/*
 * Implements the object tables and the helpers that name, clear and color their records. Each
 * table vector holds capacity + 1 records, so indices 1..capacity map directly. ResetFigure sizes
 * the live tables, the snapshot and the step list together from one clamped capacity and gives
 * every point, line and circle its default name; ClearObject restores that same name later. An
 * index outside 1..capacity reaches scratch or static cleared records and never touches the
 * vectors.
 */
#include "model/figure_store.h"

#include <algorithm>
#include <cstdint>
#include <utility>

#include "model/fixed_text.h"

namespace zuzever {

namespace {
constexpr int kLastLetterName = 52;  // default names run from "A" (65) to code 116
// Twice the capacity, the number of steps, must still fit an Int16.
constexpr Int16 kLargestCapacity = INT16_MAX / 2;
}

// Every record is replaced, not only resized; entry 0 is allocated but never reachable through
// InRange.
void ObjectTables::Reset(Int16 capacity) {
  capacity_ = capacity;
  const auto size = static_cast<std::size_t>(capacity) + 1;
  numbers_.assign(size, GeoNumber{});
  points_.assign(size, GeoPoint{});
  lines_.assign(size, GeoLine{});
  circles_.assign(size, GeoCircle{});
}

Int16 ObjectTables::Chk(ObjRef ref) const {
  switch (ref.kind) {
    case kNumberKind: return Number(ref.index).chk;
    case kPointKind: return Point(ref.index).chk;
    case kLineKind: return Line(ref.index).chk;
    case kCircleKind: return Circle(ref.index).chk;
    default: return 0;
  }
}

void ObjectTables::SetChk(ObjRef ref, Int16 value) {
  switch (ref.kind) {
    case kNumberKind: Number(ref.index).chk = value; break;
    case kPointKind: Point(ref.index).chk = value; break;
    case kLineKind: Line(ref.index).chk = value; break;
    case kCircleKind: Circle(ref.index).chk = value; break;
    default: break;
  }
}

namespace {
template <typename T>
void CopyEntries(const std::vector<T>& from, std::vector<T>& to, Int16 count) {
  // Slot 0 is skipped, and copying stops at the smallest of count and either table's last index,
  // so count 40 between tables of capacity 30 copies records 1..30.
  if (from.empty() || to.empty() || count <= 0) return;
  const auto last = std::min({static_cast<std::size_t>(count), from.size() - 1, to.size() - 1});
  std::copy(from.begin() + 1, from.begin() + 1 + static_cast<std::ptrdiff_t>(last), to.begin() + 1);
}
}  // namespace

void ObjectTables::CopyLeading(const ObjectTables& from, const std::array<Int16, kKindSlots>& counts) {
  CopyEntries(from.numbers_, numbers_, counts[kNumberKind]);
  CopyEntries(from.points_, points_, counts[kPointKind]);
  CopyEntries(from.lines_, lines_, counts[kLineKind]);
  CopyEntries(from.circles_, circles_, counts[kCircleKind]);
}

// Starts at kObjCapacity: 30 records of each kind and 60 steps.
FigureStore::FigureStore() { ResetFigure(*this, kObjCapacity); }

// An out-of-range index gets a freshly cleared scratch step, and anything written to it is lost at
// the next such call.
ConstStep& FigureStore::Step(Int16 i) {
  if (i >= 1 && i < static_cast<Int16>(steps.size())) return steps[static_cast<std::size_t>(i)];
  scratch_step_ = ConstStep{};
  return scratch_step_;
}

const ConstStep& FigureStore::Step(Int16 i) const {
  static const ConstStep empty{};
  if (i >= 1 && i < static_cast<Int16>(steps.size())) return steps[static_cast<std::size_t>(i)];
  return empty;
}

std::string DefaultName(Int16 kind, Int16 index) {
  if (kind == kNumberKind) return std::string(kNumberNameWidth, ' ');
  if (kind == kPointKind && index >= 1 && index <= kLastLetterName) {
    return FixedText(std::string(1, static_cast<char>(64 + index)), kObjectNameWidth);
  }
  return FixedText(std::to_string(index), kObjectNameWidth);
}

void ResetFigure(FigureStore& store, Int16 capacity) {
  // A negative capacity becomes 0, leaving only the unused entry 0 in each table.
  capacity = std::clamp<Int16>(capacity, 0, kLargestCapacity);
  store.ObjCapacity = capacity;
  store.objects.Reset(capacity);
  store.FigureSnapshot.Reset(capacity);
  // Steps 0..2 x capacity, entry 0 unused like the tables.
  store.steps.assign(static_cast<std::size_t>(2 * capacity) + 1, ConstStep{});
  store.NumOfObj.fill(0);
  store.LMCT = 0;
  // Numbers are left as default records and get no name here.
  for (Int16 i = 1; i <= capacity; ++i) {
    store.objects.Point(i).Name = DefaultName(kPointKind, i);
    store.objects.Line(i).Name = DefaultName(kLineKind, i);
    store.objects.Circle(i).Name = DefaultName(kCircleKind, i);
  }
}

void ClearObject(FigureStore& store, ObjRef ref) {
  switch (ref.kind) {
    case kNumberKind: store.objects.Number(ref.index) = GeoNumber{}; break;
    case kPointKind: store.objects.Point(ref.index) = GeoPoint{}; break;
    case kLineKind: store.objects.Line(ref.index) = GeoLine{}; break;
    case kCircleKind: store.objects.Circle(ref.index) = GeoCircle{}; break;
    default: return;
  }
  // Restoring the default name keeps a cleared record named as ResetFigure named it.
  SetObjName(store, ref, DefaultName(ref.kind, ref.index));
}

void SetObjName(FigureStore& store, ObjRef ref, std::string_view text) {
  // Leading blanks are dropped, then the name is cut or padded to the kind's width in characters.
  const std::string name = TrimLeft(text);
  switch (ref.kind) {
    case kNumberKind: store.objects.Number(ref.index).Name = FixedText(name, kNumberNameWidth); break;
    case kPointKind: store.objects.Point(ref.index).Name = FixedText(name, kObjectNameWidth); break;
    case kLineKind: store.objects.Line(ref.index).Name = FixedText(name, kObjectNameWidth); break;
    case kCircleKind: store.objects.Circle(ref.index).Name = FixedText(name, kObjectNameWidth); break;
    default: break;
  }
}

std::string ObjName(const FigureStore& store, ObjRef ref) {
  switch (ref.kind) {
    case kNumberKind: return TrimRight(store.objects.Number(ref.index).Name);
    case kPointKind: return TrimRight(store.objects.Point(ref.index).Name);
    case kLineKind: return TrimRight(store.objects.Line(ref.index).Name);
    case kCircleKind: return TrimRight(store.objects.Circle(ref.index).Name);
    default: return {};
  }
}

void SwapPointCoords(GeoPoint& a, GeoPoint& b) {
  std::swap(a.X, b.X);
  std::swap(a.Y, b.Y);
}

void SwapPoints(GeoPoint& a, GeoPoint& b) { std::swap(a, b); }

std::string StepCode(const ConstStep& step) { return TrimRight(step.Code); }

Int16* ColorOf(FigureStore& store, ObjRef ref) {
  // A generic lambda, so the same call reaches the Color field of each record type.
  return WithDrawnRecord(store, ref, [](auto& record) { return &record.Color; }, static_cast<Int16*>(nullptr));
}

Int16* ShownColorOf(FigureStore& store, ObjRef ref) {
  return WithDrawnRecord(store, ref, [](auto& record) { return &record.ShownColor; },
                         static_cast<Int16*>(nullptr));
}

bool IsHidden(const FigureStore& store, ObjRef ref) {
  // Numbers and unknown kinds count as not hidden.
  return WithDrawnRecord(store, ref, [](const auto& record) { return record.Color == kHiddenColor; }, false);
}

Int16 ObjectCount(const FigureStore& store, Int16 kind) {
  if (kind < kNumberKind || kind > kCircleKind) return 0;
  // NumOfObj 45 with capacity 30 gives 30; -2 gives 0.
  return std::clamp<Int16>(store.NumOfObj[kind], 0, store.ObjCapacity);
}

Int16 VisibleCount(const FigureStore& store, Int16 kind) {
  const Int16 count = ObjectCount(store, kind);
  Int16 visible = 0;
  for (Int16 i = 1; i <= count; ++i) {
    if (!IsHidden(store, ObjRef{kind, i})) ++visible;
  }
  return visible;
}

}  // namespace zuzever
