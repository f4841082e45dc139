/*
 * Builds the rows of the object list and marks a listed object on the canvas. RowBuilder walks the
 * construction steps in order: for each, it lists the inputs that no step makes, then the outputs
 * with their step's description, and it finally adds every object still unlisted, so each valid
 * object appears exactly once, tracked by the listed_ flags. A row holds the name, the description
 * and the value or place, with marks for hidden objects and for those whose Chk is 0.
 * ShowListedObject and MarkListedObject act only while mode 2 is on top.
 */
#include "interaction/object_list.h"

#include <algorithm>
#include <array>
#include <charconv>

#include "geometry/object_descriptions.h"
#include "interaction/app.h"
#include "interaction/picking.h"
#include "interaction/redraw.h"
#include "model/fixed_text.h"
#include "model/interface_text.h"
#include "model/number_chars.h"

namespace zuzever {

namespace {

// Also guards the listed_ lookups, whose vectors hold entries 0..count only.
bool IsObject(const FigureStore& store, ObjRef ref) {
  return ref.kind >= kNumberKind && ref.kind <= kCircleKind && ref.index >= 1 &&
         ref.index <= ObjectCount(store, ref.kind);
}

// The list is read, not a copy of the number list: values are rounded, with
// at least two decimals, and never lose their leading zero.
constexpr Int16 kFewestListedDecimals = 2;

std::string Real(double value, Int16 digits) {
  // Digits below 2 are raised: with 0 digits, 1.5 gives "1.50"; with 4 it gives "1.5000".
  const int decimals = std::max(digits, kFewestListedDecimals);
  // Room for the largest double written out in full, plus the decimals.
  std::array<char, 400> text{};
  const auto written = ToChars(text.data(), text.data() + text.size(), value, std::chars_format::fixed, decimals);
  // A failed conversion gives an empty string.
  std::string result(text.data(), written.ec == std::errc{} ? written.ptr : text.data());
  // A value that rounds to zero loses its minus sign: -0.001 with 2 decimals gives "0.00", not
  // "-0.00".
  if (result.starts_with('-') && result.find_first_not_of("-0.") == std::string::npos) result.erase(0, 1);
  return result;
}

std::string Pair(double x, double y, Int16 digits) {
  return "(" + Real(x, digits) + ", " + Real(y, digits) + ")";
}

class RowBuilder {
 public:
  RowBuilder(const FigureStore& store, Int16 digits) : store_(store), digits_(digits) {
    for (Int16 kind = kNumberKind; kind <= kCircleKind; ++kind) {
      // One flag per index 0..count; index 0 is never used.
      listed_[static_cast<std::size_t>(kind)].assign(static_cast<std::size_t>(ObjectCount(store, kind)) + 1, false);
    }
  }

  std::vector<ObjectListRow> Build() {
    for (Int16 i = 1; i <= store_.LMCT; ++i) {
      const ConstStep& step = store_.Step(i);
      for (int slot = 1; slot <= kSlotCount; ++slot) {
        const ObjRef in = step.Inputs[slot];
        // An input made by no step is listed at its first use, as a given object; Add skips it
        // when it is invalid or already listed.
        if (!MadeByAStep(in)) Add(in, UnmadeDescription(in));
      }
      for (int slot = 1; slot <= kSlotCount; ++slot) {
        const ObjRef out = step.Outputs[slot];
        // An output is listed with the first step that has it in any slot.
        if (IsObject(store_, out) && !Listed(out)) Add(out, MadeDescription(step, slot, out));
      }
    }
    // Objects that no step touches come last, in kind and index order.
    for (Int16 kind = kNumberKind; kind <= kCircleKind; ++kind) {
      for (Int16 i = 1; i <= ObjectCount(store_, kind); ++i) Add(ObjRef{kind, i}, UnmadeDescription(ObjRef{kind, i}));
    }
    return std::move(rows_);
  }

 private:
  bool Listed(ObjRef ref) const {
    return listed_[static_cast<std::size_t>(ref.kind)][static_cast<std::size_t>(ref.index)];
  }

  bool MadeByAStep(ObjRef ref) const {
    // Every step is scanned at each call, so this costs steps times slots for each input checked.
    for (Int16 i = 1; i <= store_.LMCT; ++i) {
      const ConstStep& step = store_.Step(i);
      for (int slot = 1; slot <= kSlotCount; ++slot) {
        if (step.Outputs[slot] == ref) return true;
      }
    }
    return false;
  }

  std::string MadeDescription(const ConstStep& step, int slot, ObjRef ref) const {
    const std::string description = ObjectDescription(store_, step, slot);
    // An empty step description falls back to the plain kind word, or to the given-number
    // description for a number.
    return description.empty() ? UnmadeDescription(ref) : description;
  }

  static std::string UnmadeDescription(ObjRef ref) {
    return ref.kind == kNumberKind ? GivenNumberDescription() : KindWord(ref.kind);
  }

  void Add(ObjRef ref, const std::string& description) {
    if (!IsObject(store_, ref) || Listed(ref)) return;
    listed_[static_cast<std::size_t>(ref.kind)][static_cast<std::size_t>(ref.index)] = true;
    std::string text = Row(ref, description);
    // The hidden mark wraps the whole row, name and place included.
    if (IsHidden(store_, ref)) text = WithArgs(Translate("ObjectList", "%1（非表示）"), {text});
    rows_.push_back({ref, std::move(text)});
  }

  // A number has no name until a step or the user gives it one.
  std::string Name(ObjRef ref) const {
    const std::string name = Trim(ObjName(store_, ref));
    if (!name.empty()) return name;
    // An unnamed number shows the translated "数値%1" with its index, so number 3 shows 3 in place
    // of %1.
    return WithArgs(Translate("ObjectList", "数値%1"), {std::to_string(ref.index)});
  }

  std::string Real(double value) const { return zuzever::Real(value, digits_); }

  std::string Row(ObjRef ref, const std::string& description) const {
    const ObjectTables& objects = store_.objects;
    const std::string name = Name(ref);
    // An object whose Chk is 0 shows its description with neither value nor place.
    if (objects.Chk(ref) == 0) return WithArgs(Translate("ObjectList", "%1: %2（存在しない）"), {name, description});
    // A number row shows its value rounded to at least two decimals.
    if (ref.kind == kNumberKind) return name + ": " + description + " = " + Real(objects.Number(ref.index).Value);
    return WithArgs(Translate("ObjectList", "%1: %2 %3"), {name, description, Place(ref)});
  }

  std::string Place(ObjRef ref) const { return ObjectPlace(store_, ref, digits_); }

  const FigureStore& store_;
  const Int16 digits_;
  std::array<std::vector<bool>, kCircleKind + 1> listed_;
  std::vector<ObjectListRow> rows_;
};

}  // namespace

// Any kind other than a point or a line is read as a circle; Row never asks for a number's place,
// since numbers return earlier.
std::string ObjectPlace(const FigureStore& store, ObjRef ref, Int16 digits) {
  const ObjectTables& objects = store.objects;
  if (ref.kind == kPointKind) return Pair(objects.Point(ref.index).X, objects.Point(ref.index).Y, digits);
  if (ref.kind == kLineKind) {
    const GeoLine& l = objects.Line(ref.index);
    return Pair(l.X1, l.Y1, digits) + "-" + Pair(l.X2, l.Y2, digits);
  }
  const GeoCircle& c = objects.Circle(ref.index);
  return WithArgs(Translate("ObjectList", "中心%1 半径%2"), {Pair(c.CX, c.CY, digits), Real(c.Radius, digits)});
}

std::vector<ObjectListRow> ObjectListRows(const FigureStore& store, Int16 digits) {
  return RowBuilder(store, digits).Build();
}

// The canvas is redrawn before the mark, so no earlier mark stays; nothing at all happens outside
// mode 2.
void ShowListedObject(App& app, ObjRef ref) {
  if (CurrentMode(app) != kModeStandard) return;
  RedrawAll(app);
  MarkListedObject(app, ref);
}

void MarkListedObject(App& app, ObjRef ref) {
  // Numbers, invalid references, hidden objects and objects whose Chk is 0 are not highlighted.
  if (CurrentMode(app) != kModeStandard || ref.kind == kNumberKind) return;
  if (!IsObject(app.store, ref) || IsHidden(app.store, ref) || app.store.objects.Chk(ref) == 0) return;
  Highlight(app, ref);
}

}  // namespace zuzever
