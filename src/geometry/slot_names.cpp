#include "geometry/slot_names.h"

#include <algorithm>
#include <array>
#include <iterator>

#include "geometry/construction_registry.h"
#include "model/interface_text.h"

namespace zuzever {
namespace {


using Names = std::array<std::string_view, kSlotCount>;

struct CodeSlots {
  std::string_view code;
  Names names;
};

constexpr Names kTriangle{TEXT_NOOP("Slot", "三角形の1つ目の頂点"), TEXT_NOOP("Slot", "三角形の2つ目の頂点"), TEXT_NOOP("Slot", "三角形の3つ目の頂点")};
constexpr Names kAngle{TEXT_NOOP("Slot", "角の一方の辺上の点"), TEXT_NOOP("Slot", "角の頂点"), TEXT_NOOP("Slot", "角のもう一方の辺上の点")};
constexpr Names kTwoPoints{TEXT_NOOP("Slot", "1つ目の点"), TEXT_NOOP("Slot", "2つ目の点")};
constexpr Names kTwoLines{TEXT_NOOP("Slot", "1本目の直線"), TEXT_NOOP("Slot", "2本目の直線")};
constexpr Names kTwoCircles{TEXT_NOOP("Slot", "1つ目の円"), TEXT_NOOP("Slot", "2つ目の円")};
constexpr Names kLineAndCircle{TEXT_NOOP("Slot", "直線"), TEXT_NOOP("Slot", "円")};
constexpr Names kOneCircle{TEXT_NOOP("Slot", "円")};
constexpr Names kAngleInDegrees{TEXT_NOOP("Slot", "角度(度)")};

constexpr CodeSlots kSlotNames[] = {
    {"P1", kTriangle},
    {"P2", kTriangle},
    {"P3", kTriangle},
    {"P4", kTriangle},
    {"P5", kTriangle},
    {"P6", kTriangle},
    {"PC1", kTwoLines},
    {"PC2", kLineAndCircle},
    {"PC3", kTwoCircles},
    {kDivisionCode, {TEXT_NOOP("Slot", "始点"), TEXT_NOOP("Slot", "終点"), TEXT_NOOP("Slot", "比 m:n の m"), TEXT_NOOP("Slot", "比 m:n の n")}},
    {"PNEQ", {TEXT_NOOP("Slot", "始点"), TEXT_NOOP("Slot", "終点"), TEXT_NOOP("Slot", "等分する数")}},
    {"PEXT", {TEXT_NOOP("Slot", "始点"), TEXT_NOOP("Slot", "延長する側の点"), TEXT_NOOP("Slot", "延長の長さ(2点間を1として)")}},
    {kRotationCode, {TEXT_NOOP("Slot", "回転する点"), TEXT_NOOP("Slot", "回転の中心"), TEXT_NOOP("Slot", "回転角")}},
    {"PT2", {TEXT_NOOP("Slot", "移す点"), TEXT_NOOP("Slot", "対称の軸")}},
    {"PT3", {TEXT_NOOP("Slot", "移す点"), TEXT_NOOP("Slot", "対称の中心")}},
    {"PT4", {TEXT_NOOP("Slot", "反転する点"), TEXT_NOOP("Slot", "反転の円")}},
    {kBoundPointCode, {TEXT_NOOP("Slot", "点を置く直線")}},
    {"PXY", {TEXT_NOOP("Slot", "x座標"), TEXT_NOOP("Slot", "y座標")}},
    {"PO+", kTwoPoints},
    {"PO-", {TEXT_NOOP("Slot", "引かれる点"), TEXT_NOOP("Slot", "引く点")}},
    {"PO*", kTwoPoints},
    {"PO/", {TEXT_NOOP("Slot", "割られる点"), TEXT_NOOP("Slot", "割る点")}},
    {"PO-1", {TEXT_NOOP("Slot", "点")}},
    {"PO^", {TEXT_NOOP("Slot", "点"), TEXT_NOOP("Slot", "指数")}},
    {kJoinCode, kTwoPoints},
    {"L2", {TEXT_NOOP("Slot", "平行にする直線"), TEXT_NOOP("Slot", "通る点")}},
    {"L3", {TEXT_NOOP("Slot", "垂直にする直線"), TEXT_NOOP("Slot", "通る点")}},
    {"L4", {TEXT_NOOP("Slot", "線分")}},
    {"L5", {TEXT_NOOP("Slot", "通る点"), TEXT_NOOP("Slot", "円")}},
    {"L6", kTwoCircles},
    {"L7", kTwoCircles},
    {"L8", {TEXT_NOOP("Slot", "極"), TEXT_NOOP("Slot", "円")}},
    {"LH1", kAngle},
    {"LH2+", {kAngle[0], kAngle[1], kAngle[2], TEXT_NOOP("Slot", "等分する数")}},
    {kPolygonCode, {TEXT_NOOP("Slot", "頂点の数")}},
    {"LRGN", {TEXT_NOOP("Slot", "頂点の数"), TEXT_NOOP("Slot", "一辺の始点"), TEXT_NOOP("Slot", "一辺の終点")}},
    {"C1", {TEXT_NOOP("Slot", "中心となる点"), TEXT_NOOP("Slot", "半径")}},
    {"C2", {TEXT_NOOP("Slot", "中心となる点"), TEXT_NOOP("Slot", "円が通る点")}},
    {"C3", {TEXT_NOOP("Slot", "円が通る1つ目の点"), TEXT_NOOP("Slot", "円が通る2つ目の点"), TEXT_NOOP("Slot", "円が通る3つ目の点")}},
    {"C4", {TEXT_NOOP("Slot", "直径とする線分")}},
    {"C5", kTriangle},
    {"C6", kTriangle},
    {"C7", kTriangle},
    {"ND2P", kTwoPoints},
    {"NDPL", {TEXT_NOOP("Slot", "点"), TEXT_NOOP("Slot", "直線")}},
    {"NDPC", {TEXT_NOOP("Slot", "点"), TEXT_NOOP("Slot", "円")}},
    {"ND2L", kTwoLines},
    {"NDLC", kLineAndCircle},
    {"ND2C", kTwoCircles},
    {"NA3P", kAngle},
    {"NA3*", kAngle},
    {"NA3+", kAngle},
    {"NA2L", kTwoLines},
    {"NAR3", kTriangle},
    {"NAR+", kTriangle},
    {"NLC", kOneCircle},
    {"NRC", kOneCircle},
    {"NSIN", kAngleInDegrees},
    {"NCOS", kAngleInDegrees},
    {"NTAN", kAngleInDegrees},
};

// "円上" asks for a circle where the bound point's entry asks for a line.
constexpr std::string_view kBoundOnCircle = TEXT_NOOP("Slot", "点を置く円");


}  // namespace

std::string_view SlotName(std::string_view code, int slot, Int16 kind) {
  if (slot < 1 || slot > kSlotCount) return {};
  if (code == kBoundPointCode && slot == 1 && kind == kCircleKind) return kBoundOnCircle;
  const auto* found = std::find_if(std::begin(kSlotNames), std::end(kSlotNames),
                                   [code](const CodeSlots& entry) { return entry.code == code; });
  if (found == std::end(kSlotNames)) return {};
  return found->names[static_cast<std::size_t>(slot - 1)];
}

std::string SlotNameText(std::string_view code, int slot, Int16 kind) {
  const std::string_view name = SlotName(code, slot, kind);
  return name.empty() ? std::string() : TranslateMarked("Slot", name);
}

}  // namespace zuzever
