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
constexpr InputSlot L{kLineKind};
constexpr InputSlot S{kLineKind, kSegment};
constexpr InputSlot C{kCircleKind};
constexpr InputSlot N{kDialogNumberKind};
constexpr InputSlot X{kExpansionKind};

// Output slot kinds.
constexpr OutputSlot Pcross{kPointKind, kCrossMarker};
constexpr OutputSlot Pfree{kPointKind, kDotMarker, true};
constexpr OutputSlot Pdot{kPointKind, kDotMarker};
constexpr OutputSlot Lout{kLineKind};
constexpr OutputSlot Ray{kLineKind, kRay};
constexpr OutputSlot Cout{kCircleKind};
constexpr OutputSlot Nout{kDialogNumberKind};

constexpr Requirement Asks(std::array<InputSlot, kSlotCount> inputs, std::array<OutputSlot, kSlotCount> outputs = {}) {
  return {true, inputs, outputs};
}

constexpr Requirement kFromFilesOnly{};
constexpr StepEvaluator kComputesNothing = nullptr;
constexpr std::string_view kNoLabel;

constexpr DialogOpening NewNumber(std::string_view text) { return {true, text}; }

constexpr Construction kConstructions[] = {
    {"P1", Asks({P, P, P}, {Pcross}), TEXT_NOOP("Construction", "三角形の外心"), EvalCircumcentre},
    {"P2", Asks({P, P, P}, {Pcross}), TEXT_NOOP("Construction", "三角形の内心"), EvalIncentre},
    {"P3", Asks({P, P, P}, {Pcross}), TEXT_NOOP("Construction", "三角形の重心"), EvalCentroid},
    {"P4", Asks({P, P, P}, {Pcross}), TEXT_NOOP("Construction", "三角形の垂心"), EvalOrthocentre},
    {"P5", Asks({P, P, P}, {Pcross}), TEXT_NOOP("Construction", "三角形の一傍心"), EvalExcentre},
    {"P6", Asks({P, P, P}, {Pcross}), TEXT_NOOP("Construction", "三角形の九点円の中心"), EvalNinePointCentre},
    {"PC1", Asks({L, L}, {Pcross}), TEXT_NOOP("Construction", "交点（２直線）"), EvalLinesMeet},
    {"PC2", Asks({L, C}, {Pcross, Pcross}), TEXT_NOOP("Construction", "交点（直線と円）"), EvalLineMeetsCircle},
    {"PC3", Asks({C, C}, {Pcross, Pcross}), TEXT_NOOP("Construction", "交点（２円）"), EvalCirclesMeet},
    {kDivisionCode, Asks({P, P, N, N}, {Pcross}), TEXT_NOOP("Construction", "内分・外分"), EvalDivision, kNoLabel, NewNumber("")},
    {"PNEQ", Asks({P, P, N, X}), TEXT_NOOP("Construction", "ｎ等分"), kComputesNothing, kNoLabel, NewNumber("2"), &kDivisionSteps},
    {"PEXT", Asks({P, P, N}, {Pcross}), TEXT_NOOP("Construction", "２点からの延長"), EvalExtension},
    {kRotationCode, Asks({P, P, N}, {Pcross}), TEXT_NOOP("Construction", "点の回転"), EvalRotation},
    {"PT2", Asks({P, L}, {Pcross}), TEXT_NOOP("Construction", "点の線対称移動"), EvalMirrorInLine},
    {"PT3", Asks({P, P}, {Pcross}), TEXT_NOOP("Construction", "点の点対称移動"), EvalMirrorInPoint},
    {"PT4", Asks({P, C}, {Pcross}), TEXT_NOOP("Construction", "点の円に関する反転"), EvalInversion},
    // The free-point command claims its point before it places it.
    {kFreePointCode, Asks({}, {Pfree}), TEXT_NOOP("Construction", "新しい点を取る")},
    // A bound point is placed on its carrier by the passes, not by its step.
    // Its command asks for a line; "円上" asks for a circle in its place.
    {kBoundPointCode, Asks({L}, {Pdot}), TEXT_NOOP("Construction", "図形上に点を取る"), kComputesNothing, kNoLabel, {}, nullptr, true},
    {"PXY", Asks({N, N}, {Pcross}), TEXT_NOOP("Construction", "x,y座標から点を作る"), EvalCoordinates},
    {"PO+", Asks({P, P}, {Pcross}), TEXT_NOOP("Construction", "(複素数としての)和"), EvalComplexSum},
    {"PO-", Asks({P, P}, {Pcross}), TEXT_NOOP("Construction", "(複素数としての)差"), EvalComplexDifference},
    {"PO*", Asks({P, P}, {Pcross}), TEXT_NOOP("Construction", "(複素数としての)積"), EvalComplexProduct},
    {"PO/", Asks({P, P}, {Pcross}), TEXT_NOOP("Construction", "(複素数としての)商"), EvalComplexQuotient},
    {"PO-1", Asks({P}, {Pcross}), TEXT_NOOP("Construction", "(複素数としての)逆数"), EvalComplexReciprocal},
    {"PO^", Asks({P, N}, {Pcross}), TEXT_NOOP("Construction", "(複素数としての)巾(べき)"), EvalComplexPower},
    {kJoinCode, Asks({P, P}, {Lout}), TEXT_NOOP("Construction", "２点を結ぶ"), EvalLineThroughPoints, "%1%2"},
    {"L2", Asks({L, P}, {Lout}), TEXT_NOOP("Construction", "平行線"), EvalParallel},
    {"L3", Asks({L, P}, {Lout}), TEXT_NOOP("Construction", "垂線（とその足）"), EvalPerpendicular},
    {"L4", Asks({S}, {Lout}), TEXT_NOOP("Construction", "垂直二等分線"), EvalPerpendicularBisector},
    {"L5", Asks({P, C}, {Lout, Lout}), TEXT_NOOP("Construction", "円の接線（１点を通る）"), EvalTangentsFromPoint},
    {"L6", Asks({C, C}, {Lout, Lout}), TEXT_NOOP("Construction", "２円の共通外接線"), EvalOuterTangents},
    {"L7", Asks({C, C}, {Lout, Lout}), TEXT_NOOP("Construction", "２円の共通内接線"), EvalInnerTangents},
    {"L8", Asks({P, C}, {Lout}), TEXT_NOOP("Construction", "極線"), EvalPolar},
    {"LH1", Asks({P, P, P}, {Ray}), TEXT_NOOP("Construction", "角の２等分線(3点)"), EvalAngleBisector},
    {"LH2+", Asks({P, P, P, N, X}), "", kComputesNothing, kNoLabel, NewNumber("3"), &kAngleDivisionSteps},
    // The steps the "LH2+" expansion writes.
    {kAngleDivisionCode, kFromFilesOnly, TEXT_NOOP("Construction", "角のｎ等分線(3点と n(等分)の中の m 番目[0->すべて]を入力)"), EvalAngleDivision},
    {kPolygonCode, Asks({N, X}), TEXT_NOOP("Construction", "多角形"), kComputesNothing, kNoLabel, NewNumber("3"), &kPolygonSteps},
    {"LRGN", Asks({N, P, P, X}), TEXT_NOOP("Construction", "正多角形(一辺とする2点)"), kComputesNothing, kNoLabel, NewNumber("3"),
     &kRegularPolygonSteps},
    {"C1", Asks({P, N}, {Cout}), TEXT_NOOP("Construction", "円（中心と半径）"), EvalCentreAndRadius},
    {"C2", Asks({P, P}, {Cout}), TEXT_NOOP("Construction", "円（中心と一点）"), EvalCentreAndPoint},
    {"C3", Asks({P, P, P}, {Cout}), TEXT_NOOP("Construction", "円（３点）"), EvalCircumcircle},
    {"C4", Asks({S}, {Cout}), TEXT_NOOP("Construction", "円（直径）"), EvalCircleOnDiameter},
    {"C5", Asks({P, P, P}, {Cout}), TEXT_NOOP("Construction", "内接円"), EvalIncircle},
    {"C6", Asks({P, P, P}, {Cout}), TEXT_NOOP("Construction", "一傍接円"), EvalExcircle},
    {"C7", Asks({P, P, P}, {Cout}), TEXT_NOOP("Construction", "九点円"), EvalNinePointCircle},
    {"ND2P", Asks({P, P}, {Nout}), TEXT_NOOP("Construction", "距離(2点)"), EvalPointToPoint, "%1%2"},
    {"NDPL", Asks({P, L}, {Nout}), TEXT_NOOP("Construction", "距離(点,直線)"), EvalPointToLine, "距離(%1, 直線%2)"},
    {"NDPC", Asks({P, C}, {Nout}), TEXT_NOOP("Construction", "距離(点,円)"), EvalPointToCircle, "距離(%1, 円%2)"},
    {"ND2L", Asks({L, L}, {Nout}), TEXT_NOOP("Construction", "距離(2直線)"), EvalLineToLine, "距離(直線%1, 直線%2)"},
    {"NDLC", Asks({L, C}, {Nout}), TEXT_NOOP("Construction", "距離(直線,円)"), EvalLineToCircle, "距離(直線%1, 円%2)"},
    {"ND2C", Asks({C, C}, {Nout}), TEXT_NOOP("Construction", "距離(2円)"), EvalCircleToCircle, "距離(円%1, 円%2)"},
    {"NA3P", Asks({P, P, P}, {Nout}), TEXT_NOOP("Construction", "角度(3点/0-180)"), EvalUnsignedAngle, "∠%1%2%3"},
    // An older spelling of "NA3P".
    {"NA3M", kFromFilesOnly, "", EvalUnsignedAngle, "∠%1%2%3"},
    {"NA3*", Asks({P, P, P}, {Nout}), TEXT_NOOP("Construction", "角度(3点/1-360)"), EvalFullTurnAngle, "∠%1%2%3"},
    {"NA3+", Asks({P, P, P}, {Nout}), TEXT_NOOP("Construction", "角度(3点/+-180)"), EvalSignedAngle, "∠%1%2%3"},
    {"NA2L", Asks({L, L}, {Nout}), TEXT_NOOP("Construction", "角度(2直線)"), EvalAngleOfLines, "角度(直線%1, 直線%2)"},
    {"NAR3", Asks({P, P, P}, {Nout}), TEXT_NOOP("Construction", "面積(3角形)"), EvalTriangleArea, "Δ%1%2%3"},
    {"NAR+", Asks({P, P, P}, {Nout}), TEXT_NOOP("Construction", "面積(3角形,+/-)"), EvalSignedTriangleArea, "Δ%1%2%3"},
    {"NLC", Asks({C}, {Nout}), TEXT_NOOP("Construction", "円周"), EvalCircumference, "円%1の円周"},
    {"NRC", Asks({C}, {Nout}), TEXT_NOOP("Construction", "円の半径"), EvalRadius, "円%1の半径"},
    {"NSIN", Asks({N}, {Nout}), TEXT_NOOP("Construction", "SIN"), EvalSineOfDegrees, "SIN(%1)"},
    {"NCOS", Asks({N}, {Nout}), TEXT_NOOP("Construction", "COS"), EvalCosineOfDegrees, "COS(%1)"},
    {"NTAN", Asks({N}, {Nout}), TEXT_NOOP("Construction", "TAN"), EvalTangentOfDegrees, "TAN(%1)"},
    {kFormulaCode, kFromFilesOnly, TEXT_NOOP("Construction", "数式計算"), EvalFormula, kFormulaLabel},
};

bool InFamily(std::string_view code, char family) {
  if (family == 0) return true;
  return !code.empty() && code.front() == family && code != kFormulaCode;
}

}  // namespace

std::span<const Construction> Constructions() { return kConstructions; }

const Construction* FindConstruction(std::string_view code) {
  const auto* found = std::find_if(std::begin(kConstructions), std::end(kConstructions),
                                   [code](const Construction& c) { return c.code == code; });
  return found == std::end(kConstructions) ? nullptr : found;
}

const Construction* StepConstruction(const ConstStep& step) { return FindConstruction(StepCode(step)); }

void RunConstruction(Evaluation& ev, Int16 step, char family) {
  const Construction* construction = StepConstruction(ev.store.Step(step));
  if (construction == nullptr || construction->evaluate == nullptr) return;
  if (!InFamily(construction->code, family)) return;
  StepSlots slots(ev.store, step);
  construction->evaluate(ev, slots);
}

}  // namespace zuzever
