/*
 * Builds the figure data report as one text. It starts with the file name and the step count,
 * lists the step codes with their descriptions, then each step's inputs and outputs, the object
 * counts, and every field of each number, point, line and circle. Sections are separated by dashed
 * lines, and every line ends in CR LF. WithLfLineEnds turns that text into LF line ends for
 * printing.
 */
#include "files/figure_report.h"

#include "geometry/construction_codes.h"
#include "model/fixed_text.h"
#include "model/text_functions.h"

namespace zuzever {
namespace {

constexpr std::string_view kLineEnd = "\r\n";
const std::string kDashLine(10, '-');

// Every number in the report, Int16 included, goes through NumberText as a double.
std::string N(double value) { return NumberText(value); }

class ReportBuilder {
 public:
  ReportBuilder(const FigureStore& store, std::string_view file_name)
      : store_(store), file_name_(file_name) {}

  std::string Build() {
    Line("FileName : " + std::string(file_name_));
    Line("作図手続き数 : " + N(store_.LMCT));
    Line(kDashLine);
    // The step list appears twice: first the headers alone, then each header followed by its
    // slots.
    for (Int16 i = 1; i <= store_.LMCT; ++i) Line(StepHeader(i));
    Line(kDashLine);
    for (Int16 i = 1; i <= store_.LMCT; ++i) {
      Line(StepHeader(i));
      Line("in : " + Slots(store_.Step(i).Inputs));
      Line("out: " + Slots(store_.Step(i).Outputs));
    }
    Line(kDashLine);
    Line("幾何的対象の数");
    Line("数   : " + N(store_.NumOfObj[kNumberKind]));
    Line("点   : " + N(store_.NumOfObj[kPointKind]));
    Line("直線 : " + N(store_.NumOfObj[kLineKind]));
    Line("円   : " + N(store_.NumOfObj[kCircleKind]));
    Line("");
    Line(kDashLine);
    Numbers();
    Line(kDashLine);
    Points();
    Line(kDashLine);
    Lines();
    Line(kDashLine);
    Circles();
    Line(kDashLine);
    Line("以上");
    return std::move(text_);
  }

 private:
  void Line(std::string_view line) {
    text_ += line;
    text_ += kLineEnd;
  }

  std::string StepHeader(Int16 i) const {
    const ConstStep& step = store_.Step(i);
    // The code is shown as stored, but its description is looked up with the code trimmed, e.g.
    // "2:" + code + "(" + description + ")".
    return N(i) + ":" + step.Code + "(" + CodeDescription(Trim(step.Code)) + ")";
  }

  static std::string Slots(const std::array<ObjRef, kSlotCount + 1>& slots) {
    std::string text;
    // Writes slots 1..kSlotCount as "kind:index , ", with the separator also after the last slot.
    for (int j = 1; j <= kSlotCount; ++j) {
      const ObjRef slot = slots[static_cast<std::size_t>(j)];
      text += N(slot.kind) + ":" + N(slot.index) + " , ";
    }
    return text;
  }

  void Numbers() {
    for (Int16 i = 1; i <= store_.NumOfObj[kNumberKind]; ++i) {
      const GeoNumber& n = store_.objects.Number(i);
      Line("");
      Line("名前     : " + n.Name);
      Line("値       : " + N(n.Value));
      Line("独立/従属: " + N(n.Independent));
      Line("チェック : " + N(n.chk));
      Line("数式表示 : " + n.Formula);
    }
  }

  void Points() {
    for (Int16 i = 1; i <= store_.NumOfObj[kPointKind]; ++i) {
      const GeoPoint& p = store_.objects.Point(i);
      Line("");
      Line("名前     : " + p.Name);
      Line("座標     : " + N(p.X) + "," + N(p.Y));
      Line("種類     : " + N(p.Marker));
      Line("独立/従属: " + N(p.Independent));
      Line("束縛状態 : " + N(p.BoundKind) + "," + N(p.BoundIndex) + N(p.Parameter));
      Line("チェック : " + N(p.chk));
      Line("色       : " + N(p.Color));
      Line("軌跡の色  : " + N(p.LocusColor));
    }
  }

  void Lines() {
    for (Int16 i = 1; i <= store_.NumOfObj[kLineKind]; ++i) {
      const GeoLine& l = store_.objects.Line(i);
      Line("");
      Line("名前     : " + l.Name);
      Line("(" + N(l.X1) + "," + N(l.Y1) + ") -(" + N(l.X2) + "," + N(l.Y2) + ")");
      Line("方向     : " + N(l.DirX) + "," + N(l.DirY));
      Line("種類     : " + N(l.LineType));
      Line("チェック : " + N(l.chk));
      Line("色       : " + N(l.Color));
      Line("軌跡の色  : " + N(l.LocusColor));
    }
  }

  void Circles() {
    for (Int16 i = 1; i <= store_.NumOfObj[kCircleKind]; ++i) {
      const GeoCircle& c = store_.objects.Circle(i);
      Line("");
      Line("名前     : " + c.Name);
      Line("中心 (" + N(c.CX) + "," + N(c.CY) + "), 半径: " + N(c.Radius));
      Line("チェック : " + N(c.chk));
      Line("色       : " + N(c.Color));
      Line("軌跡の色  : " + N(c.LocusColor));
    }
  }

  const FigureStore& store_;
  std::string_view file_name_;
  std::string text_;
};

}  // namespace

std::string FigureReportText(const FigureStore& store, std::string_view file_name) {
  return ReportBuilder(store, file_name).Build();
}

std::string WithLfLineEnds(std::string_view text) {
  std::string out;
  out.reserve(text.size());
  for (std::size_t i = 0; i < text.size(); ++i) {
    // A CR is dropped only when an LF follows, so a lone CR stays: "a\r\nb\r" gives "a\nb\r".
    if (text[i] == '\r' && i + 1 < text.size() && text[i + 1] == '\n') continue;
    out += text[i];
  }
  return out;
}

}  // namespace zuzever
