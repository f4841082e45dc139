/*
 * Tests how a construction code sets up a command step: the input and output kinds it asks for,
 * the line type and output type of each slot, and whether outputs are claimed in advance or on
 * completion. It also covers each code's description and refusal message, and whether a figure
 * holds enough objects of each kind to open the command. Most tests open a command on a fresh
 * FigureStore by appending a step and then setting its requirements, in the order the helper below
 * keeps. CheckSufficient and CompleteStep then work on the SlotTypes that second call returned.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "geometry/construction_codes.h"
#include "model/construction_list.h"
#include "model/figure_store.h"

namespace zuzever {
namespace {

// The slots a command for `code` would ask for, as the command opens it.
SlotTypes OpenCommand(FigureStore& store, std::string_view code) {
  // The step has to exist before requirements are set on it; a failed append is reported, but the
  // requirements are still asked for.
  EXPECT_TRUE(AppendStep(store, code));
  return SetStepRequirements(store, code);
}

// Slot arrays are indexed from 1 and element 0 is unused, so only slots 1 to kSlotCount are
// compared.
std::vector<Int16> Kinds(const std::array<ObjRef, kSlotCount + 1>& slots) {
  std::vector<Int16> kinds;
  for (int i = 1; i <= kSlotCount; ++i) kinds.push_back(slots[i].kind);
  return kinds;
}

std::vector<Int16> Slots(const std::array<Int16, kSlotCount + 1>& list) {
  return {list.begin() + 1, list.end()};
}

TEST(ConstructionCodes, RequirementsOfRepresentativeCodes) {
  // Short names, so that each row below reads as its slot kinds: 0 is an empty slot, and -1 in the
  // type rows means the slot asks no type.
  constexpr Int16 P = kPointKind, L = kLineKind, C = kCircleKind, N = kDialogNumberKind,
                  X = kExpansionKind;
  struct Case {
    const char* code;
    std::vector<Int16> inputs;
    std::vector<Int16> outputs;
    std::vector<Int16> line_types;
    std::vector<Int16> out_types;
  };
  const Case cases[] = {
      {"P1", {P, P, P, 0, 0}, {P, 0, 0, 0, 0}, {-1, -1, -1, -1, -1}, {1, -1, -1, -1, -1}},
      {"PC2", {L, C, 0, 0, 0}, {P, P, 0, 0, 0}, {-1, -1, -1, -1, -1}, {1, 1, -1, -1, -1}},
      {"PN", {P, P, N, N, 0}, {P, 0, 0, 0, 0}, {-1, -1, -1, -1, -1}, {1, -1, -1, -1, -1}},
      {"PBND", {L, 0, 0, 0, 0}, {P, 0, 0, 0, 0}, {-1, -1, -1, -1, -1}, {0, -1, -1, -1, -1}},
      {"PNEQ", {P, P, N, X, 0}, {0, 0, 0, 0, 0}, {-1, -1, -1, -1, -1}, {-1, -1, -1, -1, -1}},
      {"LH2+", {P, P, P, N, X}, {0, 0, 0, 0, 0}, {-1, -1, -1, -1, -1}, {-1, -1, -1, -1, -1}},
      {"LRGN", {N, P, P, X, 0}, {0, 0, 0, 0, 0}, {-1, -1, -1, -1, -1}, {-1, -1, -1, -1, -1}},
      {"L1", {P, P, 0, 0, 0}, {L, 0, 0, 0, 0}, {-1, -1, -1, -1, -1}, {-1, -1, -1, -1, -1}},
      {"L4", {L, 0, 0, 0, 0}, {L, 0, 0, 0, 0}, {1, -1, -1, -1, -1}, {-1, -1, -1, -1, -1}},
      {"L7", {C, C, 0, 0, 0}, {L, L, 0, 0, 0}, {-1, -1, -1, -1, -1}, {-1, -1, -1, -1, -1}},
      {"LH1", {P, P, P, 0, 0}, {L, 0, 0, 0, 0}, {-1, -1, -1, -1, -1}, {2, -1, -1, -1, -1}},
      {"C4", {L, 0, 0, 0, 0}, {C, 0, 0, 0, 0}, {1, -1, -1, -1, -1}, {-1, -1, -1, -1, -1}},
      {"NA3*", {P, P, P, 0, 0}, {N, 0, 0, 0, 0}, {-1, -1, -1, -1, -1}, {-1, -1, -1, -1, -1}},
      {"NTAN", {N, 0, 0, 0, 0}, {N, 0, 0, 0, 0}, {-1, -1, -1, -1, -1}, {-1, -1, -1, -1, -1}},
      {" PXY ", {N, N, 0, 0, 0}, {P, 0, 0, 0, 0}, {-1, -1, -1, -1, -1}, {1, -1, -1, -1, -1}},
  };
  // Each code gets a fresh store, so its step is always step 1. The row for " PXY " shows that
  // blanks around a code are ignored.
  for (const Case& c : cases) {
    FigureStore store;
    const SlotTypes types = OpenCommand(store, c.code);
    const ConstStep& step = store.Step(1);
    EXPECT_EQ(Kinds(step.Inputs), c.inputs) << c.code;
    EXPECT_EQ(Kinds(step.Outputs), c.outputs) << c.code;
    EXPECT_EQ(Slots(types.SlotLineType), c.line_types) << c.code;
    EXPECT_EQ(Slots(types.SlotOutType), c.out_types) << c.code;
    // None of these codes claims an output on opening, so every output slot keeps index 0 until
    // the step completes.
    for (int i = 1; i <= kSlotCount; ++i) EXPECT_EQ(step.Outputs[i].index, 0) << c.code;
  }
}

// Codes with no requirement row, including an unknown code and the empty string, leave every slot
// empty and ask for nothing, so the command is complete at once and counts as sufficient.
TEST(ConstructionCodes, CodesWithoutARequirementRowLeaveTheStepEmpty) {
  for (const char* code : {"CALC", "LH2", "LPG+", "NA3M", "ZZZ", ""}) {
    FigureStore store;
    const SlotTypes types = OpenCommand(store, code);
    for (int i = 1; i <= kSlotCount; ++i) {
      EXPECT_EQ(store.Step(1).Inputs[i], ObjRef{}) << code;
      EXPECT_EQ(store.Step(1).Outputs[i], ObjRef{}) << code;
      EXPECT_EQ(types.SlotLineType[i], -1) << code;
      EXPECT_EQ(types.SlotOutType[i], -1) << code;
    }
    EXPECT_EQ(NextWantedSlot(store).what, WantedSlot::kComplete) << code;
    EXPECT_TRUE(CheckSufficient(store, types)) << code;
  }
}

TEST(ConstructionCodes, NewPointTakesThePointClaimedInAdvance) {
  FigureStore store;
  // With four points, the claim takes index 5. The claim is made before the requirements are set,
  // and SetStepRequirements puts that point in the output slot. With no inputs, nothing is left to
  // ask.
  store.NumOfObj[kPointKind] = 4;
  ASSERT_TRUE(AppendStep(store, "PNEW"));
  ASSERT_EQ(ClaimObject(store, kPointKind), 5);
  const SlotTypes types = SetStepRequirements(store, "PNEW");
  EXPECT_EQ(store.Step(1).Outputs[1], (ObjRef{kPointKind, 5}));
  EXPECT_EQ(types.SlotOutType[1], 0);
  EXPECT_EQ(NextWantedSlot(store).what, WantedSlot::kComplete);
}

TEST(ConstructionCodes, CompletedCommandsGiveTheirMarkersAndLineTypes) {
  FigureStore store;
  store.NumOfObj = {0, 3, 1, 1};
  store.objects.Point(1).Marker = 0;
  const SlotTypes intersection = OpenCommand(store, "PC2");
  SetNextInput(store, 1);
  SetNextInput(store, 1);
  // CompleteStep returns -1 for each of these steps. The markers and line type checked next match
  // the output types 1 and 2 these codes set on opening.
  ASSERT_EQ(CompleteStep(store, intersection), -1);
  EXPECT_EQ(store.objects.Point(4).Marker, 1);
  EXPECT_EQ(store.objects.Point(5).Marker, 1);

  const SlotTypes bisector = OpenCommand(store, "LH1");
  for (Int16 i = 1; i <= 3; ++i) SetNextInput(store, i);
  ASSERT_EQ(CompleteStep(store, bisector), -1);
  EXPECT_EQ(store.Step(2).Outputs[1], (ObjRef{kLineKind, 2}));
  EXPECT_EQ(store.objects.Line(2).LineType, kRay);

  const SlotTypes radius = OpenCommand(store, "NRC");
  SetNextInput(store, 1);
  ASSERT_EQ(CompleteStep(store, radius), -1);
  EXPECT_EQ(store.Step(3).Outputs[1], (ObjRef{kNumberKind, 1}));
}

// A code with no description of its own is described by the code itself, trailing blanks are
// ignored, and the empty code gives an empty description.
TEST(ConstructionCodes, Descriptions) {
  struct Case {
    const char* code;
    const char* description;
  };
  const Case cases[] = {
      {"P1", "三角形の外心"},
      {"PC1", "交点（２直線）"},
      {"PNEW", "新しい点を取る"},
      {"PBND", "図形上に点を取る"},
      {"PO^", "(複素数としての)巾(べき)"},
      {"L1", "２点を結ぶ"},
      {"LH2", "角のｎ等分線(3点と n(等分)の中の m 番目[0->すべて]を入力)"},
      {"LH2+", "LH2+"},
      {"LPG+", "LPG+"},
      {"LRGN", "正多角形(一辺とする2点)"},
      {"C4", "円（直径）"},
      {"NA3*", "角度(3点/1-360)"},
      {"NA3M", "NA3M"},
      {"NRC", "円の半径"},
      {"NSIN", "SIN"},
      {"CALC", "数式計算"},
      {"NRC  ", "円の半径"},
      {"", ""},
  };
  for (const Case& c : cases) EXPECT_EQ(CodeDescription(c.code), c.description) << c.code;
}

// The message quotes the description, or the bare code when it has none.
TEST(ConstructionCodes, InsufficientMessageQuotesTheDescription) {
  EXPECT_EQ(InsufficientMessage("P1"),
            "「三角形の外心」の元にするものが足りません。まず,それを作ってください。");
  EXPECT_EQ(InsufficientMessage("LH2+"),
            "「LH2+」の元にするものが足りません。まず,それを作ってください。");
}

// Counts for a test figure: the number of points, one line per listed line type in that order, and
// the number of circles.
struct Figure {
  Int16 points = 0;
  std::vector<Int16> line_types;
  Int16 circles = 0;
};

// Writes the counts and line types straight into a fresh store, then opens the command on it and
// asks whether the figure is enough.
bool Sufficient(std::string_view code, const Figure& figure) {
  FigureStore store;
  store.NumOfObj[kPointKind] = figure.points;
  store.NumOfObj[kCircleKind] = figure.circles;
  for (Int16 type : figure.line_types) {
    store.objects.Line(++store.NumOfObj[kLineKind]).LineType = type;
  }
  return CheckSufficient(store, OpenCommand(store, code));
}

// The rows show what each code needs: P1 three points, PC1 two lines of any type, PC3 two circles,
// L5 a point and a circle. PN needs only its two points, and PXY needs nothing, so their
// dialog-number slots ask nothing of the figure.
TEST(ConstructionCodes, SufficiencyCountsObjectsOfEachKind) {
  struct Case {
    const char* code;
    Figure figure;
    bool sufficient;
  };
  const Case cases[] = {
      {"P1", {2, {}, 0}, false},
      {"P1", {3, {}, 0}, true},
      {"PC1", {0, {kWholeLine, kRay}, 0}, true},
      {"PC1", {5, {kSegment}, 5}, false},
      {"PC3", {0, {}, 1}, false},
      {"PC3", {0, {}, 2}, true},
      {"PN", {2, {}, 0}, true},
      {"PN", {1, {}, 0}, false},
      {"PXY", {0, {}, 0}, true},
      {"NSIN", {0, {}, 0}, true},
      {"LPGN", {0, {}, 0}, true},
      {"L5", {1, {}, 0}, false},
      {"L5", {1, {}, 1}, true},
      {"NDLC", {0, {kSegment}, 1}, true},
  };
  for (const Case& c : cases) {
    EXPECT_EQ(Sufficient(c.code, c.figure), c.sufficient)
        << c.code << " with " << c.figure.points << " points";
  }
}

// L4 and C4 ask for a segment. Lines of other types do not count, and neither do the line types 7
// and -1, which are outside the known ones.
TEST(ConstructionCodes, SegmentSlotsNeedSegments) {
  struct Case {
    const char* code;
    std::vector<Int16> line_types;
    bool sufficient;
  };
  const Case cases[] = {
      {"L4", {kWholeLine, kRay, kWholeLine}, false},
      {"L4", {kRay, kSegment}, true},
      {"C4", {kWholeLine, kRay}, false},
      {"C4", {kSegment}, true},
      // A line type a file brought in counts as no type at all.
      {"C4", {7, -1}, false},
  };
  for (const Case& c : cases) {
    EXPECT_EQ(Sufficient(c.code, {0, c.line_types, 0}), c.sufficient) << c.code;
  }
  EXPECT_EQ(InsufficientMessage("L4"),
            "「垂直二等分線」の元にするものが足りません。まず,それを作ってください。");
  EXPECT_EQ(InsufficientMessage("C4"),
            "「円（直径）」の元にするものが足りません。まず,それを作ってください。");
}

// With one segment and one ray in the figure, two segment slots would need two segments and fail,
// while a segment slot and a ray slot each find their own line.
TEST(ConstructionCodes, EverySlotLineTypeAsksForItsOwnCount) {
  FigureStore store;
  for (Int16 type : {kSegment, kRay}) store.objects.Line(++store.NumOfObj[kLineKind]).LineType = type;
  SlotTypes types = OpenCommand(store, "PC1");
  types.SlotLineType[1] = kSegment;
  types.SlotLineType[2] = kSegment;
  EXPECT_FALSE(CheckSufficient(store, types));
  types.SlotLineType[2] = kRay;
  EXPECT_TRUE(CheckSufficient(store, types));
}

}  // namespace
}  // namespace zuzever
