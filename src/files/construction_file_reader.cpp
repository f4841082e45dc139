/*
 * Reads the text of a construction file field by field into a FigureStore, in a fixed order: the
 * step count and codes, every step's input slots, then every step's output slots, the count of
 * each kind, then the numbers, points, lines and circles, and last any swap-flag lines.
 * FigureReader takes each field from a FieldCursor and checks its form and range before storing
 * it. Each reading method returns false on failure after recording a FileResult with the line, and
 * the && chains stop at the first false. context_ names what is being read, so that a file that
 * ends too early can say where. In the old layout, a number's Independent value is not read but
 * worked out from the steps' outputs.
 */
#include "files/construction_file_reader.h"

#include <cmath>
#include <limits>
#include <string>

#include "files/field_cursor.h"
#include "files/file_numbers.h"
#include "model/escaped_text.h"
#include "model/fixed_text.h"
#include "model/text_functions.h"

namespace zuzever {
namespace {

constexpr int kShownFieldChars = 40;  // of a wrong field quoted in a message
// Compared with the text before "=" after trimming and upper-casing, so " rev =5" matches as well.
constexpr std::string_view kSwapKey = "REV";

// Names a kind in a count message. An index with no word of its own reads as "kind " plus the
// index, e.g. "kind 4".
std::string KindWord(int kind) {
  switch (kind) {
    case kNumberKind: return "numbers";
    case kPointKind: return "points";
    case kLineKind: return "lines";
    case kCircleKind: return "circles";
    default: return "kind " + std::to_string(kind);
  }
}

// Quotes a wrong field for a message: at most kShownFieldChars characters, escaped, with "..."
// when cut. A 50-character field shows its first 40. The quoted test comes first, so a quoted
// empty field is still called quoted text.
std::string Describe(const FileField& field) {
  const std::string cut = LeftChars(field.text, kShownFieldChars);
  std::string shown = EscapedText(cut);
  if (cut.size() < field.text.size()) shown += "...";
  if (field.quoted) return "the quoted text \"" + shown + "\"";
  if (field.text.empty()) return "an empty field";
  return "\"" + shown + "\"";
}

class FigureReader {
 public:
  FigureReader(std::string_view text, Int16 layout, FigureStore& store)
      : cursor_(text), layout_(layout), store_(store) {}

  // Steps are read before the numbers because the old layout derives Independent from the step
  // outputs. Swap flags are read only once every field before them has loaded. result_ stays
  // default-constructed unless Fail ran.
  FileResult Read() {
    if (ReadSteps() && ReadCounts() && ReadNumbers() && ReadPoints() && ReadLines() &&
        ReadCircles()) {
      ReadSwapFlags();
    }
    return result_;
  }

 private:
  bool Fail(int line, std::string message) {
    result_ = FileResult{false, line, std::move(message), FileFailure::kContent};
    return false;
  }

  // The cursor leaves `error` empty only at the end of the text. That case becomes "unexpected end
  // of file in" plus context_, at the line one past the last.
  bool NextField(FileField& field) {
    std::string error;
    if (cursor_.Next(field, error)) return true;
    if (error.empty()) return Fail(cursor_.Line(), "unexpected end of file in " + context_);
    return Fail(cursor_.Line(), error);
  }

  // A quoted field is refused even if it holds digits. A value such as 40000 parses but fails the
  // Int16 range check. Only this method sets last_line_.
  bool Integer(Int16& out) {
    FileField field;
    if (!NextField(field)) return false;
    const auto value = field.quoted ? std::nullopt : ParseWholeInteger(field.text);
    if (!value) return Fail(field.line, "expected an integer, found " + Describe(field));
    if (*value < std::numeric_limits<Int16>::min() || *value > std::numeric_limits<Int16>::max()) {
      return Fail(field.line, "integer " + field.text + " is outside -32768..32767");
    }
    out = static_cast<Int16>(*value);
    last_line_ = field.line;
    return true;
  }

  // A parsed value that is infinite or NaN is refused, so every real in the store is finite.
  bool Real(double& out) {
    FileField field;
    if (!NextField(field)) return false;
    const auto value = field.quoted ? std::nullopt : ParseWholeReal(field.text);
    if (!value) return Fail(field.line, "expected a real number, found " + Describe(field));
    if (!std::isfinite(*value)) {
      return Fail(field.line, "real number " + Describe(field) + " is out of range or not finite");
    }
    out = *value;
    return true;
  }

  // Only a quoted field is accepted, and its text is moved into `out` unchanged.
  bool Text(std::string& out) {
    FileField field;
    if (!NextField(field)) return false;
    if (!field.quoted) return Fail(field.line, "expected a quoted text, found " + Describe(field));
    out = std::move(field.text);
    return true;
  }

  bool FixedWidthText(std::string& out, int width) {
    std::string text;
    if (!Text(text)) return false;
    out = FixedText(text, width);
    return true;
  }

  // Both bounds are inclusive. The message uses last_line_, the line of the integer just read,
  // because the cursor may already be on the next line, e.g. "step count is -1, outside 0..N".
  bool Ranged(Int16& out, Int16 low, Int16 high, const std::string& what) {
    if (!Integer(out)) return false;
    if (out >= low && out <= high) return true;
    return Fail(last_line_, what + " is " + std::to_string(out) + ", outside " + std::to_string(low) +
                                ".." + std::to_string(high));
  }

  // Any kind and index load: a step saved while it was being built holds
  // kinds 100 and 200 and index 0, and evaluation reads a slot naming no
  // object as a cleared record.
  bool Slot(ObjRef& slot) { return Integer(slot.kind) && Integer(slot.index); }

  // The count is checked against StepCapacity before any Step(i) is indexed. All codes come first,
  // then the inputs of every step, then the outputs, the same order the writer uses.
  bool ReadSteps() {
    context_ = "the step count";
    if (!Ranged(store_.LMCT, 0, store_.StepCapacity(), "step count")) return false;
    for (Int16 i = 1; i <= store_.LMCT; ++i) {
      context_ = "the code of step " + std::to_string(i);
      if (!FixedWidthText(store_.Step(i).Code, kCodeWidth)) return false;
    }
    return ReadSlots(true) && ReadSlots(false);
  }

  // Slots are indexed 1..kSlotCount; entry 0 of each array is neither read nor written.
  bool ReadSlots(bool input) {
    const std::string side = input ? "input" : "output";
    for (Int16 i = 1; i <= store_.LMCT; ++i) {
      context_ = "the " + side + "s of step " + std::to_string(i);
      auto& slots = input ? store_.Step(i).Inputs : store_.Step(i).Outputs;
      for (int j = 1; j <= kSlotCount; ++j) {
        if (!Slot(slots[static_cast<std::size_t>(j)])) return false;
      }
    }
    return true;
  }

  // Each count is bounded by ObjCapacity, so the object loops below index only within capacity.
  bool ReadCounts() {
    context_ = "the object counts";
    for (int kind = 0; kind < kKindSlots; ++kind) {
      if (!Ranged(store_.NumOfObj[static_cast<std::size_t>(kind)], 0, store_.ObjCapacity,
                  "count of " + KindWord(kind))) {
        return false;
      }
    }
    return true;
  }

  // The old layout does not hold it: a number that a step gives out was
  // computed, any other was given by the user.
  Int16 ImpliedIndependent(Int16 number) const {
    // Scans every entry of every step's output array. Number 3 is dependent (kFalse) if any step
    // outputs {kNumberKind, 3}.
    for (Int16 i = 1; i <= store_.LMCT; ++i) {
      for (const ObjRef& out : store_.Step(i).Outputs) {
        if (out == ObjRef{kNumberKind, number}) return kFalse;
      }
    }
    return kTrue;
  }

  // The quoted field joins name and formula with "@": "A@x+1" gives name "A" and formula "x+1".
  // Only the current layout has the Independent field after it.
  bool ReadNumbers() {
    for (Int16 i = 1; i <= store_.NumOfObj[kNumberKind]; ++i) {
      context_ = "number " + std::to_string(i);
      GeoNumber& n = store_.objects.Number(i);
      std::string joined;
      if (!Real(n.Value) || !Integer(n.chk) || !Text(joined)) return false;
      n.Name = FixedText(FieldOf(joined, "@", 1), kNumberNameWidth);
      n.Formula = FixedText(FieldOf(joined, "@", 2), kFormulaWidth);
      if (layout_ == kCurrentLayout) {
        if (!Integer(n.Independent)) return false;
      } else {
        n.Independent = ImpliedIndependent(i);
      }
    }
    return true;
  }

  // The field order must match WritePoints exactly. Lines and circles follow the same rule below,
  // because a comma and a line end both just end a field.
  bool ReadPoints() {
    for (Int16 i = 1; i <= store_.NumOfObj[kPointKind]; ++i) {
      context_ = "point " + std::to_string(i);
      GeoPoint& p = store_.objects.Point(i);
      if (!(Real(p.X) && Real(p.Y) && Integer(p.Color) && Integer(p.LocusColor) && Integer(p.chk) &&
            Integer(p.Marker) && Integer(p.Independent) && Integer(p.BoundKind) &&
            Integer(p.BoundIndex) && Real(p.Parameter) && FixedWidthText(p.Name, kObjectNameWidth))) {
        return false;
      }
    }
    return true;
  }

  bool ReadLines() {
    for (Int16 i = 1; i <= store_.NumOfObj[kLineKind]; ++i) {
      context_ = "line " + std::to_string(i);
      GeoLine& l = store_.objects.Line(i);
      if (!(Real(l.X1) && Real(l.Y1) && Real(l.X2) && Real(l.Y2) && Integer(l.chk) &&
            Integer(l.LineType) && Real(l.DirX) && Real(l.DirY) && Integer(l.Color) &&
            Integer(l.LocusColor) && FixedWidthText(l.Name, kObjectNameWidth))) {
        return false;
      }
    }
    return true;
  }

  bool ReadCircles() {
    for (Int16 i = 1; i <= store_.NumOfObj[kCircleKind]; ++i) {
      context_ = "circle " + std::to_string(i);
      GeoCircle& c = store_.objects.Circle(i);
      if (!(Real(c.CX) && Real(c.CY) && Real(c.Radius) && Integer(c.chk) && Integer(c.Color) &&
            Integer(c.LocusColor) && FixedWidthText(c.Name, kObjectNameWidth))) {
        return false;
      }
    }
    return true;
  }

  // Lines "REV=k" set the swap flag of step k; every other line is ignored.
  // k = 0 names the list's unused entry and changes nothing.
  void ReadSwapFlags() {
    // RemainingLines starts at the cursor's position, so any text left after the last circle field
    // on its line is also examined.
    for (const FileField& line : cursor_.RemainingLines()) {
      if (UpperAscii(Trim(FieldOf(line.text, "=", 1))) != kSwapKey) continue;
      // LeadingValue reads the number at the start of the text after "=", and nearbyint rounds it,
      // so "REV=3" gives 3.
      const double step = std::nearbyint(LeadingValue(FieldOf(line.text, "=", 2)));
      // Written as a negation so that NaN also fails. Flags already set by earlier lines stay set.
      if (!(step >= 0 && step <= store_.StepCapacity())) {
        Fail(line.line, "\"" + EscapedText(LeftChars(line.text, kShownFieldChars)) +
                            "\" names no step of 1.." +
                            std::to_string(store_.StepCapacity()));
        return;
      }
      store_.Step(static_cast<Int16>(step)).SwapFlag = kTrue;
    }
  }

  FieldCursor cursor_;
  Int16 layout_;
  FigureStore& store_;
  FileResult result_;
  // Used only in the end-of-file message.
  std::string context_;
  // The line of the last integer read, for range messages.
  int last_line_ = 0;
};

}  // namespace

// Each call builds a new reader, so no state carries from one read to the next.
FileResult ReadConstructionText(std::string_view text, Int16 layout, FigureStore& store) {
  return FigureReader(text, layout, store).Read();
}

}  // namespace zuzever
