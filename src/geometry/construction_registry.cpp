/*
 * Holds one table entry per construction code, plus the lookups over it. Each entry gives the
 * slots its command opens a step with, its description and slot texts, the descriptions of what it
 * makes, its evaluator, output label, number-dialog opening and, for a compound command, the steps
 * it writes. FindConstruction scans the table for an exact code, and StepConstruction does the
 * same for a step's code. RunConstruction runs the matching evaluator over a StepSlots view of the
 * step. Asks and the short slot constants build each Requirement at compile time, so the whole
 * table is constexpr.
 */
#include "geometry/construction_registry.h"

#include <algorithm>
#include <string>

#include "geometry/circle_steps.h"
#include "geometry/compound_steps.h"
#include "geometry/evaluation.h"
#include "geometry/line_steps.h"
#include "geometry/number_steps.h"
#include "geometry/point_steps.h"
#include "geometry/step_slots.h"
#include "model/interface_text.h"

namespace zuzever {
namespace {

// Input slot kinds.
constexpr InputSlot P{kPointKind};
// L leaves line_type at -1, so any line in the figure fits the slot.
constexpr InputSlot L{kLineKind};
// S keeps the slot to lines whose LineType is kSegment; CheckSufficient tallies this type apart
// from other lines.
constexpr InputSlot S{kLineKind, kSegment};
// C takes a circle of the figure; CheckSufficient counts it against NumOfObj[kCircleKind].
constexpr InputSlot C{kCircleKind};
// N slots take a number through the number dialog, whose opening the entry's dialog field sets.
constexpr InputSlot N{kDialogNumberKind};
// X ends the inputs of a compound command. Every entry that lists X here carries an expansion and
// kComputesNothing.
constexpr InputSlot X{kExpansionKind};

// Output slot kinds.
constexpr OutputSlot Pcross{kPointKind, kCrossMarker};
// Pfree is the only output with claimed_in_advance, and only the free-point entry uses it.
// SetStepRequirements gives that output an index as soon as the step opens.
constexpr OutputSlot Pfree{kPointKind, kDotMarker, true};
// Pdot is a dot-marked point that is not claimed in advance; only the bound-point entry uses it.
constexpr OutputSlot Pdot{kPointKind, kDotMarker};
// Lout leaves out_type at -1, so the made line's LineType is not fixed by the slot.
constexpr OutputSlot Lout{kLineKind};
// Ray fixes the made line's type to kRay; the three-point angle bisector LH1 uses it.
constexpr OutputSlot Ray{kLineKind, kRay};
constexpr OutputSlot Cout{kCircleKind};
// Nout makes a number, as every N-prefixed measuring entry does.
constexpr OutputSlot Nout{kDialogNumberKind};

// Asks sets issued_by_command. Slots past the listed ones keep their member defaults: kind 0,
// line_type -1, out_type -1. For example, Asks({L, L}, {Pcross}) fills input slots 1 and 2 and
// output slot 1 only.
constexpr Requirement Asks(std::array<InputSlot, kSlotCount> inputs, std::array<OutputSlot, kSlotCount> outputs = {}) {
  return {true, inputs, outputs};
}

// kFromFilesOnly keeps issued_by_command false, so SetStepRequirements writes nothing for such
// codes; their steps still evaluate when read in.
constexpr Requirement kFromFilesOnly{};
// A null evaluator makes RunConstruction return without touching the step.
constexpr StepEvaluator kComputesNothing = nullptr;
// An empty label leaves the first output's name as it is.
constexpr std::string_view kNoLabel;

// NewNumber opens the dialog's new-number part with text already typed, for example "2" for PNEQ
// and "3" for the polygon commands.
constexpr DialogOpening NewNumber(std::string_view text) { return {true, text}; }

// Inputs that many commands ask for alike.
constexpr SlotTexts kTriangle{TEXT_NOOP("Slot", "三角形の1つ目の頂点"), TEXT_NOOP("Slot", "三角形の2つ目の頂点"),
                              TEXT_NOOP("Slot", "三角形の3つ目の頂点")};
// Slot 2 is the vertex, matching the %1%2%3 order of the angle descriptions and labels that use
// these texts.
constexpr SlotTexts kAngle{TEXT_NOOP("Slot", "角の一方の辺上の点"), TEXT_NOOP("Slot", "角の頂点"),
                           TEXT_NOOP("Slot", "角のもう一方の辺上の点")};
// Shared slot texts; any slot past the texts given stays empty.
constexpr SlotTexts kTwoPoints{TEXT_NOOP("Slot", "1つ目の点"), TEXT_NOOP("Slot", "2つ目の点")};
constexpr SlotTexts kTwoLines{TEXT_NOOP("Slot", "1本目の直線"), TEXT_NOOP("Slot", "2本目の直線")};
constexpr SlotTexts kTwoCircles{TEXT_NOOP("Slot", "1つ目の円"), TEXT_NOOP("Slot", "2つ目の円")};
constexpr SlotTexts kLineAndCircle{TEXT_NOOP("Slot", "直線"), TEXT_NOOP("Slot", "円")};
constexpr SlotTexts kOneCircle{TEXT_NOOP("Slot", "円")};
constexpr SlotTexts kAngleInDegrees{TEXT_NOOP("Slot", "角度(度)")};

// NA3P and NA3M share this text, so both describe their output alike.
constexpr std::string_view kUnsignedAngle = TEXT_NOOP("ObjectDescription", "∠%1%2%3の大きさ(0〜180度)");

// FindConstruction scans this table in order and takes the first match, so each code must appear
// only once. Fields follow Construction's order, and trailing ones are omitted where their
// defaults apply. For example, the free-point entry has no evaluator, and LH2+ has an empty
// description, so CodeDescription gives back its code. In the made texts, %1..%5 are the input
// names in slot order, as in PC2's line %1 and circle %2. LH2, NA3M and CALC use kFromFilesOnly,
// so they only evaluate steps that a file or an expansion wrote.
constexpr Construction kConstructions[] = {
    {"P1", Asks({P, P, P}, {Pcross}), TEXT_NOOP("Construction", "三角形の外心"),
     kTriangle,
     {TEXT_NOOP("ObjectDescription", "三角形%1%2%3の外心")},
     EvalCircumcentre},
    {"P2", Asks({P, P, P}, {Pcross}), TEXT_NOOP("Construction", "三角形の内心"),
     kTriangle,
     {TEXT_NOOP("ObjectDescription", "三角形%1%2%3の内心")},
     EvalIncentre},
    {"P3", Asks({P, P, P}, {Pcross}), TEXT_NOOP("Construction", "三角形の重心"),
     kTriangle,
     {TEXT_NOOP("ObjectDescription", "三角形%1%2%3の重心")},
     EvalCentroid},
    {"P4", Asks({P, P, P}, {Pcross}), TEXT_NOOP("Construction", "三角形の垂心"),
     kTriangle,
     {TEXT_NOOP("ObjectDescription", "三角形%1%2%3の垂心")},
     EvalOrthocentre},
    {"P5", Asks({P, P, P}, {Pcross}), TEXT_NOOP("Construction", "三角形の一傍心"),
     kTriangle,
     {TEXT_NOOP("ObjectDescription", "三角形%1%2%3の頂点%1に対する傍心")},
     EvalExcentre},
    {"P6", Asks({P, P, P}, {Pcross}), TEXT_NOOP("Construction", "三角形の九点円の中心"),
     kTriangle,
     {TEXT_NOOP("ObjectDescription", "三角形%1%2%3の九点円の中心")},
     EvalNinePointCentre},
    {"PC1", Asks({L, L}, {Pcross}), TEXT_NOOP("Construction", "交点（２直線）"),
     kTwoLines,
     {TEXT_NOOP("ObjectDescription", "直線%1と直線%2の交点")},
     EvalLinesMeet},
    {"PC2", Asks({L, C}, {Pcross, Pcross}), TEXT_NOOP("Construction", "交点（直線と円）"),
     kLineAndCircle,
     {TEXT_NOOP("ObjectDescription", "直線%1と円%2の1つ目の交点"), TEXT_NOOP("ObjectDescription", "直線%1と円%2の2つ目の交点")},
     EvalLineMeetsCircle},
    {"PC3", Asks({C, C}, {Pcross, Pcross}), TEXT_NOOP("Construction", "交点（２円）"),
     kTwoCircles,
     {TEXT_NOOP("ObjectDescription", "円%1と円%2の1つ目の交点"), TEXT_NOOP("ObjectDescription", "円%1と円%2の2つ目の交点")},
     EvalCirclesMeet},
    {kDivisionCode, Asks({P, P, N, N}, {Pcross}), TEXT_NOOP("Construction", "内分・外分"),
     {TEXT_NOOP("Slot", "始点"), TEXT_NOOP("Slot", "終点"), TEXT_NOOP("Slot", "比 m:n の m"), TEXT_NOOP("Slot", "比 m:n の n")},
     {TEXT_NOOP("ObjectDescription", "点%1と点%2を%3:%4に分ける点")},
     EvalDivision, kNoLabel, NewNumber("")},
    {"PNEQ", Asks({P, P, N, X}), TEXT_NOOP("Construction", "ｎ等分"),
     {TEXT_NOOP("Slot", "始点"), TEXT_NOOP("Slot", "終点"), TEXT_NOOP("Slot", "等分する数")},
     {},
     kComputesNothing, kNoLabel, NewNumber("2"), &kDivisionSteps},
    {"PEXT", Asks({P, P, N}, {Pcross}), TEXT_NOOP("Construction", "２点からの延長"),
     {TEXT_NOOP("Slot", "始点"), TEXT_NOOP("Slot", "延長する側の点"), TEXT_NOOP("Slot", "延長の長さ(2点間を1として)")},
     {TEXT_NOOP("ObjectDescription", "点%1から点%2の向きに延ばし,点%2から%1%2の%3倍の所にある点")},
     EvalExtension},
    {kRotationCode, Asks({P, P, N}, {Pcross}), TEXT_NOOP("Construction", "点の回転"),
     {TEXT_NOOP("Slot", "回転する点"), TEXT_NOOP("Slot", "回転の中心"), TEXT_NOOP("Slot", "回転角")},
     {TEXT_NOOP("ObjectDescription", "点%1を点%2の周りに%3度回転した点")},
     EvalRotation},
    {"PT2", Asks({P, L}, {Pcross}), TEXT_NOOP("Construction", "点の線対称移動"),
     {TEXT_NOOP("Slot", "移す点"), TEXT_NOOP("Slot", "対称の軸")},
     {TEXT_NOOP("ObjectDescription", "点%1の直線%2に関する対称点")},
     EvalMirrorInLine},
    {"PT3", Asks({P, P}, {Pcross}), TEXT_NOOP("Construction", "点の点対称移動"),
     {TEXT_NOOP("Slot", "移す点"), TEXT_NOOP("Slot", "対称の中心")},
     {TEXT_NOOP("ObjectDescription", "点%1の点%2に関する対称点")},
     EvalMirrorInPoint},
    {"PT4", Asks({P, C}, {Pcross}), TEXT_NOOP("Construction", "点の円に関する反転"),
     {TEXT_NOOP("Slot", "反転する点"), TEXT_NOOP("Slot", "反転の円")},
     {TEXT_NOOP("ObjectDescription", "点%1の円%2に関する反転")},
     EvalInversion},
    // The free-point command claims its point before it places it.
    {kFreePointCode, Asks({}, {Pfree}), TEXT_NOOP("Construction", "新しい点を取る"),
     {},
     {TEXT_NOOP("ObjectDescription", "自由な点")}},
    // A bound point is placed on its carrier by the passes, not by its step.
    // Its command asks for a line; "円上" asks for a circle in its place.
    {kBoundPointCode, Asks({L}, {Pdot}), TEXT_NOOP("Construction", "図形上に点を取る"),
     {TEXT_NOOP("Slot", "点を置く直線")},
     {TEXT_NOOP("ObjectDescription", "直線%1上の点")},
     kComputesNothing, kNoLabel, {}, nullptr, true},
    {"PXY", Asks({N, N}, {Pcross}), TEXT_NOOP("Construction", "x,y座標から点を作る"),
     {TEXT_NOOP("Slot", "x座標"), TEXT_NOOP("Slot", "y座標")},
     {TEXT_NOOP("ObjectDescription", "座標(%1, %2)の点")},
     EvalCoordinates},
    {"PO+", Asks({P, P}, {Pcross}), TEXT_NOOP("Construction", "(複素数としての)和"),
     kTwoPoints,
     {TEXT_NOOP("ObjectDescription", "点%1と点%2の(複素数としての)和")},
     EvalComplexSum},
    {"PO-", Asks({P, P}, {Pcross}), TEXT_NOOP("Construction", "(複素数としての)差"),
     {TEXT_NOOP("Slot", "引かれる点"), TEXT_NOOP("Slot", "引く点")},
     {TEXT_NOOP("ObjectDescription", "点%1から点%2を引いた(複素数としての)差")},
     EvalComplexDifference},
    {"PO*", Asks({P, P}, {Pcross}), TEXT_NOOP("Construction", "(複素数としての)積"),
     kTwoPoints,
     {TEXT_NOOP("ObjectDescription", "点%1と点%2の(複素数としての)積")},
     EvalComplexProduct},
    {"PO/", Asks({P, P}, {Pcross}), TEXT_NOOP("Construction", "(複素数としての)商"),
     {TEXT_NOOP("Slot", "割られる点"), TEXT_NOOP("Slot", "割る点")},
     {TEXT_NOOP("ObjectDescription", "点%1を点%2で割った(複素数としての)商")},
     EvalComplexQuotient},
    {"PO-1", Asks({P}, {Pcross}), TEXT_NOOP("Construction", "(複素数としての)逆数"),
     {TEXT_NOOP("Slot", "点")},
     {TEXT_NOOP("ObjectDescription", "点%1の(複素数としての)逆数")},
     EvalComplexReciprocal},
    {"PO^", Asks({P, N}, {Pcross}), TEXT_NOOP("Construction", "(複素数としての)巾(べき)"),
     {TEXT_NOOP("Slot", "点"), TEXT_NOOP("Slot", "指数")},
     {TEXT_NOOP("ObjectDescription", "点%1の(複素数としての)%2乗")},
     EvalComplexPower},
    {kJoinCode, Asks({P, P}, {Lout}), TEXT_NOOP("Construction", "２点を結ぶ"),
     kTwoPoints,
     {TEXT_NOOP("ObjectDescription", "点%1と点%2を結ぶ%6")},
     EvalLineThroughPoints, "%1%2"},
    {"L2", Asks({L, P}, {Lout}), TEXT_NOOP("Construction", "平行線"),
     {TEXT_NOOP("Slot", "平行にする直線"), TEXT_NOOP("Slot", "通る点")},
     {TEXT_NOOP("ObjectDescription", "点%2を通り直線%1に平行な直線")},
     EvalParallel},
    {"L3", Asks({L, P}, {Lout}), TEXT_NOOP("Construction", "垂線（とその足）"),
     {TEXT_NOOP("Slot", "垂直にする直線"), TEXT_NOOP("Slot", "通る点")},
     {TEXT_NOOP("ObjectDescription", "点%2を通り直線%1に垂直な直線")},
     EvalPerpendicular},
    {"L4", Asks({S}, {Lout}), TEXT_NOOP("Construction", "垂直二等分線"),
     {TEXT_NOOP("Slot", "線分")},
     {TEXT_NOOP("ObjectDescription", "線分%1の垂直二等分線")},
     EvalPerpendicularBisector},
    {"L5", Asks({P, C}, {Lout, Lout}), TEXT_NOOP("Construction", "円の接線（１点を通る）"),
     {TEXT_NOOP("Slot", "通る点"), TEXT_NOOP("Slot", "円")},
     {TEXT_NOOP("ObjectDescription", "点%1を通る円%2の1本目の接線"), TEXT_NOOP("ObjectDescription", "点%1を通る円%2の2本目の接線")},
     EvalTangentsFromPoint},
    {"L6", Asks({C, C}, {Lout, Lout}), TEXT_NOOP("Construction", "２円の共通外接線"),
     kTwoCircles,
     {TEXT_NOOP("ObjectDescription", "円%1と円%2の1本目の共通外接線"), TEXT_NOOP("ObjectDescription", "円%1と円%2の2本目の共通外接線")},
     EvalOuterTangents},
    {"L7", Asks({C, C}, {Lout, Lout}), TEXT_NOOP("Construction", "２円の共通内接線"),
     kTwoCircles,
     {TEXT_NOOP("ObjectDescription", "円%1と円%2の1本目の共通内接線"), TEXT_NOOP("ObjectDescription", "円%1と円%2の2本目の共通内接線")},
     EvalInnerTangents},
    {"L8", Asks({P, C}, {Lout}), TEXT_NOOP("Construction", "極線"),
     {TEXT_NOOP("Slot", "極"), TEXT_NOOP("Slot", "円")},
     {TEXT_NOOP("ObjectDescription", "点%1の円%2に関する極線")},
     EvalPolar},
    {"LH1", Asks({P, P, P}, {Ray}), TEXT_NOOP("Construction", "角の２等分線(3点)"),
     kAngle,
     {TEXT_NOOP("ObjectDescription", "∠%1%2%3の二等分線")},
     EvalAngleBisector},
    {"LH2+", Asks({P, P, P, N, X}), "",
     {kAngle[0], kAngle[1], kAngle[2], TEXT_NOOP("Slot", "等分する数")},
     {},
     kComputesNothing, kNoLabel, NewNumber("3"), &kAngleDivisionSteps},
    // The steps the "LH2+" expansion writes.
    {kAngleDivisionCode, kFromFilesOnly, TEXT_NOOP("Construction", "角のｎ等分線(3点と n(等分)の中の m 番目[0->すべて]を入力)"),
     {},
     {TEXT_NOOP("ObjectDescription", "∠%1%2%3を%4等分する%5番目の線")},
     EvalAngleDivision},
    {kPolygonCode, Asks({N, X}), TEXT_NOOP("Construction", "多角形"),
     {TEXT_NOOP("Slot", "頂点の数")},
     {},
     kComputesNothing, kNoLabel, NewNumber("3"), &kPolygonSteps},
    {"LRGN", Asks({N, P, P, X}), TEXT_NOOP("Construction", "正多角形(一辺とする2点)"),
     {TEXT_NOOP("Slot", "頂点の数"), TEXT_NOOP("Slot", "一辺の始点"), TEXT_NOOP("Slot", "一辺の終点")},
     {},
     kComputesNothing, kNoLabel, NewNumber("3"), &kRegularPolygonSteps},
    {"C1", Asks({P, N}, {Cout}), TEXT_NOOP("Construction", "円（中心と半径）"),
     {TEXT_NOOP("Slot", "中心となる点"), TEXT_NOOP("Slot", "半径")},
     {TEXT_NOOP("ObjectDescription", "点%1を中心とする半径%2の円")},
     EvalCentreAndRadius},
    {"C2", Asks({P, P}, {Cout}), TEXT_NOOP("Construction", "円（中心と一点）"),
     {TEXT_NOOP("Slot", "中心となる点"), TEXT_NOOP("Slot", "円が通る点")},
     {TEXT_NOOP("ObjectDescription", "点%1を中心とし点%2を通る円")},
     EvalCentreAndPoint},
    {"C3", Asks({P, P, P}, {Cout}), TEXT_NOOP("Construction", "円（３点）"),
     {TEXT_NOOP("Slot", "円が通る1つ目の点"), TEXT_NOOP("Slot", "円が通る2つ目の点"), TEXT_NOOP("Slot", "円が通る3つ目の点")},
     {TEXT_NOOP("ObjectDescription", "点%1,点%2,点%3を通る円")},
     EvalCircumcircle},
    {"C4", Asks({S}, {Cout}), TEXT_NOOP("Construction", "円（直径）"),
     {TEXT_NOOP("Slot", "直径とする線分")},
     {TEXT_NOOP("ObjectDescription", "線分%1を直径とする円")},
     EvalCircleOnDiameter},
    {"C5", Asks({P, P, P}, {Cout}), TEXT_NOOP("Construction", "内接円"),
     kTriangle,
     {TEXT_NOOP("ObjectDescription", "三角形%1%2%3の内接円")},
     EvalIncircle},
    {"C6", Asks({P, P, P}, {Cout}), TEXT_NOOP("Construction", "一傍接円"),
     kTriangle,
     {TEXT_NOOP("ObjectDescription", "三角形%1%2%3の頂点%1に対する傍接円")},
     EvalExcircle},
    {"C7", Asks({P, P, P}, {Cout}), TEXT_NOOP("Construction", "九点円"),
     kTriangle,
     {TEXT_NOOP("ObjectDescription", "三角形%1%2%3の九点円")},
     EvalNinePointCircle},
    {"ND2P", Asks({P, P}, {Nout}), TEXT_NOOP("Construction", "距離(2点)"),
     kTwoPoints,
     {TEXT_NOOP("ObjectDescription", "点%1と点%2の距離")},
     EvalPointToPoint, "%1%2"},
    {"NDPL", Asks({P, L}, {Nout}), TEXT_NOOP("Construction", "距離(点,直線)"),
     {TEXT_NOOP("Slot", "点"), TEXT_NOOP("Slot", "直線")},
     {TEXT_NOOP("ObjectDescription", "点%1と直線%2の距離")},
     EvalPointToLine, "距離(%1, 直線%2)"},
    {"NDPC", Asks({P, C}, {Nout}), TEXT_NOOP("Construction", "距離(点,円)"),
     {TEXT_NOOP("Slot", "点"), TEXT_NOOP("Slot", "円")},
     {TEXT_NOOP("ObjectDescription", "点%1と円%2の距離")},
     EvalPointToCircle, "距離(%1, 円%2)"},
    {"ND2L", Asks({L, L}, {Nout}), TEXT_NOOP("Construction", "距離(2直線)"),
     kTwoLines,
     {TEXT_NOOP("ObjectDescription", "直線%1と直線%2の距離")},
     EvalLineToLine, "距離(直線%1, 直線%2)"},
    {"NDLC", Asks({L, C}, {Nout}), TEXT_NOOP("Construction", "距離(直線,円)"),
     kLineAndCircle,
     {TEXT_NOOP("ObjectDescription", "直線%1と円%2の距離")},
     EvalLineToCircle, "距離(直線%1, 円%2)"},
    {"ND2C", Asks({C, C}, {Nout}), TEXT_NOOP("Construction", "距離(2円)"),
     kTwoCircles,
     {TEXT_NOOP("ObjectDescription", "円%1と円%2の距離")},
     EvalCircleToCircle, "距離(円%1, 円%2)"},
    {"NA3P", Asks({P, P, P}, {Nout}), TEXT_NOOP("Construction", "角度(3点/0-180)"),
     kAngle,
     {kUnsignedAngle},
     EvalUnsignedAngle, "∠%1%2%3"},
    // An older spelling of "NA3P".
    {"NA3M", kFromFilesOnly, "",
     {},
     {kUnsignedAngle},
     EvalUnsignedAngle, "∠%1%2%3"},
    {"NA3*", Asks({P, P, P}, {Nout}), TEXT_NOOP("Construction", "角度(3点/1-360)"),
     kAngle,
     {TEXT_NOOP("ObjectDescription", "∠%1%2%3の大きさ(0〜360度)")},
     EvalFullTurnAngle, "∠%1%2%3"},
    {"NA3+", Asks({P, P, P}, {Nout}), TEXT_NOOP("Construction", "角度(3点/+-180)"),
     kAngle,
     {TEXT_NOOP("ObjectDescription", "∠%1%2%3の大きさ(-180〜180度)")},
     EvalSignedAngle, "∠%1%2%3"},
    {"NA2L", Asks({L, L}, {Nout}), TEXT_NOOP("Construction", "角度(2直線)"),
     kTwoLines,
     {TEXT_NOOP("ObjectDescription", "直線%1と直線%2のなす角")},
     EvalAngleOfLines, "角度(直線%1, 直線%2)"},
    {"NAR3", Asks({P, P, P}, {Nout}), TEXT_NOOP("Construction", "面積(3角形)"),
     kTriangle,
     {TEXT_NOOP("ObjectDescription", "三角形%1%2%3の面積")},
     EvalTriangleArea, "Δ%1%2%3"},
    {"NAR+", Asks({P, P, P}, {Nout}), TEXT_NOOP("Construction", "面積(3角形,+/-)"),
     kTriangle,
     {TEXT_NOOP("ObjectDescription", "三角形%1%2%3の向きつきの面積")},
     EvalSignedTriangleArea, "Δ%1%2%3"},
    {"NLC", Asks({C}, {Nout}), TEXT_NOOP("Construction", "円周"),
     kOneCircle,
     {TEXT_NOOP("ObjectDescription", "円%1の円周の長さ")},
     EvalCircumference, "円%1の円周"},
    {"NRC", Asks({C}, {Nout}), TEXT_NOOP("Construction", "円の半径"),
     kOneCircle,
     {TEXT_NOOP("ObjectDescription", "円%1の半径")},
     EvalRadius, "円%1の半径"},
    {"NSIN", Asks({N}, {Nout}), TEXT_NOOP("Construction", "SIN"),
     kAngleInDegrees,
     {TEXT_NOOP("ObjectDescription", "%1度の正弦(sin)")},
     EvalSineOfDegrees, "SIN(%1)"},
    {"NCOS", Asks({N}, {Nout}), TEXT_NOOP("Construction", "COS"),
     kAngleInDegrees,
     {TEXT_NOOP("ObjectDescription", "%1度の余弦(cos)")},
     EvalCosineOfDegrees, "COS(%1)"},
    {"NTAN", Asks({N}, {Nout}), TEXT_NOOP("Construction", "TAN"),
     kAngleInDegrees,
     {TEXT_NOOP("ObjectDescription", "%1度の正接(tan)")},
     EvalTangentOfDegrees, "TAN(%1)"},
    {kFormulaCode, kFromFilesOnly, TEXT_NOOP("Construction", "数式計算"),
     {},
     {TEXT_NOOP("ObjectDescription", "数式の値")},
     EvalFormula, kFormulaLabel},
};

// family 0 admits every code; otherwise the first letter must match. kFormulaCode starts with C
// but yields a number, so no family admits it. For example, 'C' passes C1 to C7 but not CALC, and
// 'N' does not pass CALC either.
bool InFamily(std::string_view code, char family) {
  if (family == 0) return true;
  return !code.empty() && code.front() == family && code != kFormulaCode;
}

}  // namespace

// Gives the whole table in its declared order.
std::span<const Construction> Constructions() { return kConstructions; }

// Comparison is exact, so callers must strip blanks first, as Trim and TrimRight do in the code
// lookups.
const Construction* FindConstruction(std::string_view code) {
  const auto* found = std::find_if(std::begin(kConstructions), std::end(kConstructions),
                                   [code](const Construction& c) { return c.code == code; });
  return found == std::end(kConstructions) ? nullptr : found;
}

// Looks up the code that StepCode reads from the step.
const Construction* StepConstruction(const ConstStep& step) { return FindConstruction(StepCode(step)); }

void RunConstruction(Evaluation& ev, Int16 step, char family) {
  const Construction* construction = StepConstruction(ev.store.Step(step));
  // Compound commands, the free-point code and the bound-point code have no evaluator, so their
  // steps end here unchanged.
  if (construction == nullptr || construction->evaluate == nullptr) return;
  // The family test comes after the evaluator test, so a code outside the family is skipped the
  // same way.
  if (!InFamily(construction->code, family)) return;
  // StepSlots is built only once the step will really be computed; the evaluator reaches the
  // step's inputs and outputs through it.
  StepSlots slots(ev.store, step);
  construction->evaluate(ev, slots);
}

}  // namespace zuzever
