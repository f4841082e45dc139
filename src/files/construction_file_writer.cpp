/*
 * Builds the text of a construction file from a FigureStore, in the field order the reader
 * expects: the step count, the codes, every step's inputs, then every step's outputs, the kind
 * counts, each object's fields, and a "REV=k" line for each step whose swap flag is set. Line
 * joins fields with commas and ends each line with CR LF. Every text is trimmed of trailing blanks
 * and checked by StorageProblem. Writing goes on after a problem, but only the first problem is
 * kept, and Write hands out the text only when there was none.
 */
#include "files/construction_file_writer.h"

#include "files/file_numbers.h"
#include "files/shift_jis.h"
#include "model/fixed_text.h"

namespace zuzever {
namespace {

constexpr std::string_view kLineEnd = "\r\n";
constexpr std::string_view kSwapLine = "REV=";

// Why the text cannot stand in a quoted field of the file, or empty.
std::string StorageProblem(std::string_view text) {
  // A double quote would end the quoted field early, since the reader's quoted field runs to the
  // next quote, and a line break would split it across lines.
  if (text.find('"') != std::string_view::npos) return "a double quote";
  if (text.find_first_of("\r\n") != std::string_view::npos) return "a line break";
  // The file is stored as Shift_JIS, so a text whose conversion gives no result cannot be saved.
  if (!Utf8ToShiftJis(text).text) return "a character that Shift_JIS cannot hold";
  return {};
}

class FigureWriter {
 public:
  explicit FigureWriter(const FigureStore& store) : store_(store) {}

  // The calls run in file order. out_ is moved only on success, so `text` is left untouched when a
  // problem was found.
  FileResult Write(std::string& text) {
    WriteSteps();
    WriteCounts();
    WriteNumbers();
    WritePoints();
    WriteLines();
    WriteCircles();
    WriteSwapFlags();
    if (result_.ok) text = std::move(out_);
    return result_;
  }

 private:
  // Fields are joined with a bare comma, with no blanks.
  void Line(std::initializer_list<std::string> fields) {
    bool first = true;
    for (const std::string& field : fields) {
      if (!first) out_ += ',';
      out_ += field;
      first = false;
    }
    out_ += kLineEnd;
  }

  // A fixed-width text without its trailing blanks; the first text that a
  // file cannot hold fails the save.
  std::string Storable(std::string_view field, const std::string& what) {
    std::string text = TrimRight(field);
    const std::string problem = StorageProblem(text);
    if (!problem.empty() && result_.ok) {
      result_ = FileResult{false, 0, what + " cannot be saved: it holds " + problem,
                           FileFailure::kContent};
    }
    return text;
  }

  std::string Quoted(std::string_view field, const std::string& what) {
    return "\"" + Storable(field, what) + "\"";
  }

  static std::string I(Int16 value) { return IntFieldText(value); }
  static std::string R(double value) { return RealFieldText(value); }

  // One slot per line as "kind,index": all the inputs first, then all the outputs.
  void WriteSteps() {
    Line({I(store_.LMCT)});
    for (Int16 i = 1; i <= store_.LMCT; ++i) {
      Line({Quoted(store_.Step(i).Code, "the code of step " + std::to_string(i))});
    }
    for (Int16 i = 1; i <= store_.LMCT; ++i) {
      for (int j = 1; j <= kSlotCount; ++j) WriteSlot(store_.Step(i).Inputs[static_cast<std::size_t>(j)]);
    }
    for (Int16 i = 1; i <= store_.LMCT; ++i) {
      for (int j = 1; j <= kSlotCount; ++j) WriteSlot(store_.Step(i).Outputs[static_cast<std::size_t>(j)]);
    }
  }

  void WriteSlot(ObjRef slot) { Line({I(slot.kind), I(slot.index)}); }

  void WriteCounts() {
    // Writes every entry of NumOfObj, one per line, in array order.
    for (Int16 count : store_.NumOfObj) Line({I(count)});
  }

  // Name and formula are trimmed and joined in one quoted field: "A  " and "x+1" give "A@x+1".
  // Independent goes on its own line, as only the current layout holds it.
  void WriteNumbers() {
    for (Int16 i = 1; i <= store_.NumOfObj[kNumberKind]; ++i) {
      const GeoNumber& n = store_.objects.Number(i);
      const std::string which = " of number " + std::to_string(i);
      const std::string joined = "\"" + Storable(n.Name, "the name" + which) + "@" +
                                 Storable(n.Formula, "the formula" + which) + "\"";
      Line({R(n.Value), I(n.chk), joined});
      Line({I(n.Independent)});
    }
  }

  // Fields are spread over several lines; the reader depends only on their order.
  void WritePoints() {
    for (Int16 i = 1; i <= store_.NumOfObj[kPointKind]; ++i) {
      const GeoPoint& p = store_.objects.Point(i);
      Line({R(p.X), R(p.Y)});
      Line({I(p.Color)});
      Line({I(p.LocusColor)});
      Line({I(p.chk)});
      Line({I(p.Marker)});
      Line({I(p.Independent)});
      Line({I(p.BoundKind), I(p.BoundIndex)});
      Line({R(p.Parameter)});
      Line({Quoted(p.Name, "the name of point " + std::to_string(i))});
    }
  }

  void WriteLines() {
    for (Int16 i = 1; i <= store_.NumOfObj[kLineKind]; ++i) {
      const GeoLine& l = store_.objects.Line(i);
      Line({R(l.X1), R(l.Y1)});
      Line({R(l.X2), R(l.Y2)});
      Line({I(l.chk)});
      Line({I(l.LineType)});
      Line({R(l.DirX), R(l.DirY)});
      Line({I(l.Color)});
      Line({I(l.LocusColor)});
      Line({Quoted(l.Name, "the name of line " + std::to_string(i))});
    }
  }

  void WriteCircles() {
    for (Int16 i = 1; i <= store_.NumOfObj[kCircleKind]; ++i) {
      const GeoCircle& c = store_.objects.Circle(i);
      Line({R(c.CX), R(c.CY)});
      Line({R(c.Radius)});
      Line({I(c.chk)});
      Line({I(c.Color)});
      Line({I(c.LocusColor)});
      Line({Quoted(c.Name, "the name of circle " + std::to_string(i))});
    }
  }

  // Appends "REV=i" directly for each step 1..LMCT whose flag is non-zero.
  void WriteSwapFlags() {
    for (Int16 i = 1; i <= store_.LMCT; ++i) {
      if (store_.Step(i).SwapFlag != 0) out_ += std::string(kSwapLine) + std::to_string(i) + std::string(kLineEnd);
    }
  }

  const FigureStore& store_;
  std::string out_;
  FileResult result_;
};

}  // namespace

FileResult ConstructionFileText(const FigureStore& store, std::string& text) {
  return FigureWriter(store).Write(text);
}

}  // namespace zuzever
