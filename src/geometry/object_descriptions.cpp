#include "geometry/object_descriptions.h"

#include <algorithm>
#include <array>
#include <iterator>

#include "geometry/construction_registry.h"
#include "model/fixed_text.h"
#include "model/interface_text.h"
#include "model/text_functions.h"

namespace zuzever {
namespace {

using Outputs = std::array<std::string_view, kSlotCount>;

struct CodeOutputs {
  std::string_view code;
  Outputs outputs;
};

constexpr std::string_view kUnsignedAngle = TEXT_NOOP("ObjectDescription", "∠%1%2%3の大きさ(0〜180度)");
// Compound commands make their objects by the ordinary steps they write.
constexpr Outputs kMakesNothing{};

constexpr CodeOutputs kDescriptions[] = {
    {"P1", {TEXT_NOOP("ObjectDescription", "三角形%1%2%3の外心")}},
    {"P2", {TEXT_NOOP("ObjectDescription", "三角形%1%2%3の内心")}},
    {"P3", {TEXT_NOOP("ObjectDescription", "三角形%1%2%3の重心")}},
    {"P4", {TEXT_NOOP("ObjectDescription", "三角形%1%2%3の垂心")}},
    {"P5", {TEXT_NOOP("ObjectDescription", "三角形%1%2%3の頂点%1に対する傍心")}},
    {"P6", {TEXT_NOOP("ObjectDescription", "三角形%1%2%3の九点円の中心")}},
    {"PC1", {TEXT_NOOP("ObjectDescription", "直線%1と直線%2の交点")}},
    {"PC2", {TEXT_NOOP("ObjectDescription", "直線%1と円%2の1つ目の交点"),
             TEXT_NOOP("ObjectDescription", "直線%1と円%2の2つ目の交点")}},
    {"PC3", {TEXT_NOOP("ObjectDescription", "円%1と円%2の1つ目の交点"),
             TEXT_NOOP("ObjectDescription", "円%1と円%2の2つ目の交点")}},
    {kDivisionCode, {TEXT_NOOP("ObjectDescription", "点%1と点%2を%3:%4に分ける点")}},
    {"PNEQ", kMakesNothing},
    {"PEXT", {TEXT_NOOP("ObjectDescription", "点%1から点%2の向きに延ばし,点%2から%1%2の%3倍の所にある点")}},
    {kRotationCode, {TEXT_NOOP("ObjectDescription", "点%1を点%2の周りに%3度回転した点")}},
    {"PT2", {TEXT_NOOP("ObjectDescription", "点%1の直線%2に関する対称点")}},
    {"PT3", {TEXT_NOOP("ObjectDescription", "点%1の点%2に関する対称点")}},
    {"PT4", {TEXT_NOOP("ObjectDescription", "点%1の円%2に関する反転")}},
    {kFreePointCode, {TEXT_NOOP("ObjectDescription", "自由な点")}},
    {kBoundPointCode, {TEXT_NOOP("ObjectDescription", "直線%1上の点")}},
    {"PXY", {TEXT_NOOP("ObjectDescription", "座標(%1, %2)の点")}},
    {"PO+", {TEXT_NOOP("ObjectDescription", "点%1と点%2の(複素数としての)和")}},
    {"PO-", {TEXT_NOOP("ObjectDescription", "点%1から点%2を引いた(複素数としての)差")}},
    {"PO*", {TEXT_NOOP("ObjectDescription", "点%1と点%2の(複素数としての)積")}},
    {"PO/", {TEXT_NOOP("ObjectDescription", "点%1を点%2で割った(複素数としての)商")}},
    {"PO-1", {TEXT_NOOP("ObjectDescription", "点%1の(複素数としての)逆数")}},
    {"PO^", {TEXT_NOOP("ObjectDescription", "点%1の(複素数としての)%2乗")}},
    {kJoinCode, {TEXT_NOOP("ObjectDescription", "点%1と点%2を結ぶ%6")}},
    {"L2", {TEXT_NOOP("ObjectDescription", "点%2を通り直線%1に平行な直線")}},
    {"L3", {TEXT_NOOP("ObjectDescription", "点%2を通り直線%1に垂直な直線")}},
    {"L4", {TEXT_NOOP("ObjectDescription", "線分%1の垂直二等分線")}},
    {"L5", {TEXT_NOOP("ObjectDescription", "点%1を通る円%2の1本目の接線"),
            TEXT_NOOP("ObjectDescription", "点%1を通る円%2の2本目の接線")}},
    {"L6", {TEXT_NOOP("ObjectDescription", "円%1と円%2の1本目の共通外接線"),
            TEXT_NOOP("ObjectDescription", "円%1と円%2の2本目の共通外接線")}},
    {"L7", {TEXT_NOOP("ObjectDescription", "円%1と円%2の1本目の共通内接線"),
            TEXT_NOOP("ObjectDescription", "円%1と円%2の2本目の共通内接線")}},
    {"L8", {TEXT_NOOP("ObjectDescription", "点%1の円%2に関する極線")}},
    {"LH1", {TEXT_NOOP("ObjectDescription", "∠%1%2%3の二等分線")}},
    {"LH2+", kMakesNothing},
    {kAngleDivisionCode, {TEXT_NOOP("ObjectDescription", "∠%1%2%3を%4等分する%5番目の線")}},
    {kPolygonCode, kMakesNothing},
    {"LRGN", kMakesNothing},
    {"C1", {TEXT_NOOP("ObjectDescription", "点%1を中心とする半径%2の円")}},
    {"C2", {TEXT_NOOP("ObjectDescription", "点%1を中心とし点%2を通る円")}},
    {"C3", {TEXT_NOOP("ObjectDescription", "点%1,点%2,点%3を通る円")}},
    {"C4", {TEXT_NOOP("ObjectDescription", "線分%1を直径とする円")}},
    {"C5", {TEXT_NOOP("ObjectDescription", "三角形%1%2%3の内接円")}},
    {"C6", {TEXT_NOOP("ObjectDescription", "三角形%1%2%3の頂点%1に対する傍接円")}},
    {"C7", {TEXT_NOOP("ObjectDescription", "三角形%1%2%3の九点円")}},
    {"ND2P", {TEXT_NOOP("ObjectDescription", "点%1と点%2の距離")}},
    {"NDPL", {TEXT_NOOP("ObjectDescription", "点%1と直線%2の距離")}},
    {"NDPC", {TEXT_NOOP("ObjectDescription", "点%1と円%2の距離")}},
    {"ND2L", {TEXT_NOOP("ObjectDescription", "直線%1と直線%2の距離")}},
    {"NDLC", {TEXT_NOOP("ObjectDescription", "直線%1と円%2の距離")}},
    {"ND2C", {TEXT_NOOP("ObjectDescription", "円%1と円%2の距離")}},
    {"NA3P", {kUnsignedAngle}},
    {"NA3M", {kUnsignedAngle}},
    {"NA3*", {TEXT_NOOP("ObjectDescription", "∠%1%2%3の大きさ(0〜360度)")}},
    {"NA3+", {TEXT_NOOP("ObjectDescription", "∠%1%2%3の大きさ(-180〜180度)")}},
    {"NA2L", {TEXT_NOOP("ObjectDescription", "直線%1と直線%2のなす角")}},
    {"NAR3", {TEXT_NOOP("ObjectDescription", "三角形%1%2%3の面積")}},
    {"NAR+", {TEXT_NOOP("ObjectDescription", "三角形%1%2%3の向きつきの面積")}},
    {"NLC", {TEXT_NOOP("ObjectDescription", "円%1の円周の長さ")}},
    {"NRC", {TEXT_NOOP("ObjectDescription", "円%1の半径")}},
    {"NSIN", {TEXT_NOOP("ObjectDescription", "%1度の正弦(sin)")}},
    {"NCOS", {TEXT_NOOP("ObjectDescription", "%1度の余弦(cos)")}},
    {"NTAN", {TEXT_NOOP("ObjectDescription", "%1度の正接(tan)")}},
    {kFormulaCode, {TEXT_NOOP("ObjectDescription", "数式の値")}},
};

// "円上" puts the bound point on a circle.
constexpr std::string_view kOnCircle = TEXT_NOOP("ObjectDescription", "円%1上の点");

// Indexed by kind 0..3.
constexpr std::array<std::string_view, kCircleKind + 1> kKindWords = {
    TEXT_NOOP("Kind", "数値"), TEXT_NOOP("Kind", "点"), TEXT_NOOP("Kind", "直線"),
    TEXT_NOOP("Kind", "円")};
constexpr std::string_view kSegmentWord = TEXT_NOOP("Kind", "線分");
constexpr std::string_view kRayWord = TEXT_NOOP("Kind", "半直線");

bool NamesObject(const FigureStore& store, ObjRef ref) {
  return ref.kind >= kNumberKind && ref.kind <= kCircleKind && ref.index >= 1 &&
         ref.index <= std::min(store.NumOfObj[ref.kind], store.ObjCapacity);
}

// How a description names an input: a number without a name by its value.
std::string InputName(const FigureStore& store, ObjRef ref) {
  if (!NamesObject(store, ref)) return "";
  const std::string name = Trim(ObjName(store, ref));
  if (ref.kind == kNumberKind && name.empty()) return Trim(NumberText(store.objects.Number(ref.index).Value));
  return name;
}

}  // namespace

std::string_view DescriptionTemplate(std::string_view code, int slot, Int16 first_input_kind) {
  if (slot < 1 || slot > kSlotCount) return {};
  if (code == kBoundPointCode && first_input_kind == kCircleKind) return kOnCircle;
  const auto* found = std::find_if(std::begin(kDescriptions), std::end(kDescriptions),
                                   [code](const CodeOutputs& entry) { return entry.code == code; });
  if (found == std::end(kDescriptions)) return {};
  return found->outputs[static_cast<std::size_t>(slot - 1)];
}

std::string ObjectDescription(const FigureStore& store, const ConstStep& step, int slot) {
  const std::string_view marked = DescriptionTemplate(StepCode(step), slot, step.Inputs[1].kind);
  if (marked.empty()) return "";
  std::array<std::string, kSlotCount> names;
  for (int i = 1; i <= kSlotCount; ++i) names[static_cast<std::size_t>(i - 1)] = InputName(store, step.Inputs[i]);
  const std::string kind = KindWordOf(store, step.Outputs[slot]);
  return WithArgs(TranslateMarked("ObjectDescription", marked),
                  {names[0], names[1], names[2], names[3], names[4], kind});
}

std::string GivenNumberDescription() { return Translate("ObjectDescription", "与えられた数"); }

std::string KindWord(Int16 kind) {
  if (kind < kNumberKind || kind > kCircleKind) return "";
  return TranslateMarked("Kind", kKindWords[static_cast<std::size_t>(kind)]);
}

std::string KindWordOf(const FigureStore& store, ObjRef ref) {
  if (ref.kind == kLineKind) {
    const Int16 type = store.objects.Line(ref.index).LineType;
    if (type == kSegment) return TranslateMarked("Kind", kSegmentWord);
    if (type == kRay) return TranslateMarked("Kind", kRayWord);
  }
  return KindWord(ref.kind);
}

}  // namespace zuzever
