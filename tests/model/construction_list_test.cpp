/*
 * Tests the construction list held in FigureStore. AppendStep adds a step by its code,
 * NextWantedSlot and SetNextInput fill its input slots one pick at a time, CompleteStep claims
 * indices for its outputs, and DropLastStep or DiscardStep take a step back off. Each test builds
 * its own store, so counts set by hand in NumOfObj stand for objects already in the figure. The
 * later tests check that undo gives back what a step claimed and keeps what later objects still
 * use, and that the step and object limits refuse without changing anything.
 */
#include <gtest/gtest.h>

#include "model/construction_list.h"
#include "model/figure_store.h"
#include "model/fixed_text.h"

namespace zuzever {
namespace {

// Opens a step with the given input and output slot kinds.
void OpenStep(FigureStore& store, std::string_view code, std::initializer_list<Int16> inputs,
              std::initializer_list<Int16> outputs) {
  // An ASSERT inside a helper ends only the helper, not the calling test.
  ASSERT_TRUE(AppendStep(store, code));
  // The step just appended is the last one, at index LMCT.
  ConstStep& step = store.Step(store.LMCT);
  int i = 1;
  // Slots count from 1, and each gets its kind with index 0, which NextWantedSlot treats as still
  // to be picked.
  for (Int16 kind : inputs) step.Inputs[i++] = {kind, 0};
  i = 1;
  // Outputs also start at slot 1, and index 0 leaves them unclaimed until CompleteStep runs.
  for (Int16 kind : outputs) step.Outputs[i++] = {kind, 0};
}

void FillInputs(FigureStore& store, std::initializer_list<Int16> indices) {
  for (Int16 index : indices) {
    // Each index must go into a slot that wants a pick; an expansion or completion state fails the
    // helper before SetNextInput writes anything.
    ASSERT_EQ(NextWantedSlot(store).what, WantedSlot::kPick);
    SetNextInput(store, index);
  }
}

TEST(ConstructionList, AppendStoresTheCodeTrimmedAndInUpperCase) {
  FigureStore store;
  // The leading blank is dropped and the code is upper-cased and padded to five characters, as "P1
  // " shows; StepCode trims that padding off again.
  ASSERT_TRUE(AppendStep(store, " p1"));
  EXPECT_EQ(store.LMCT, 1);
  EXPECT_EQ(store.Step(1).Code, "P1   ");
  EXPECT_EQ(StepCode(store.Step(1)), "P1");
  ASSERT_TRUE(AppendStep(store, "na3+ "));
  EXPECT_EQ(store.Step(2).Code, "NA3+ ");
  // A code that is too long is cut rather than refused, so "toolong" keeps its first five letters.
  ASSERT_TRUE(AppendStep(store, "toolong"));
  EXPECT_EQ(store.Step(3).Code, "TOOLO");
}

TEST(ConstructionList, NextWantedSlotReportsPicksExpansionAndCompletion) {
  FigureStore store;
  // Slots 1 and 2 want points, slot 3 wants a number typed in a dialog, and slot 4 wants an
  // expansion; the step has no outputs.
  OpenStep(store, "PNEQ", {kPointKind, kPointKind, kDialogNumberKind, kExpansionKind}, {});
  EXPECT_EQ(NextWantedSlot(store).slot, 1);
  FillInputs(store, {1, 2});
  const NextSlot number = NextWantedSlot(store);
  EXPECT_EQ(number.what, WantedSlot::kPick);
  EXPECT_EQ(number.slot, 3);
  // A dialog number slot stores the index it is given under the number kind: index 4 becomes
  // {kNumberKind, 4}.
  SetNextInput(store, 4);
  EXPECT_EQ(store.Step(1).Inputs[3], (ObjRef{kNumberKind, 4}));
  // Once the picks are done, the expansion slot is reported as kExpand, not kPick.
  const NextSlot expand = NextWantedSlot(store);
  EXPECT_EQ(expand.what, WantedSlot::kExpand);
  EXPECT_EQ(expand.slot, 4);

  // NextWantedSlot follows the last step. With both point inputs of this second step filled and
  // only an output left, it reports kComplete.
  OpenStep(store, "ND2P", {kPointKind, kPointKind}, {kDialogNumberKind});
  FillInputs(store, {1, 2});
  EXPECT_EQ(NextWantedSlot(store).what, WantedSlot::kComplete);
}

TEST(ConstructionList, CompleteClaimsNewIndicesAndGivesMarkers) {
  FigureStore store;
  store.NumOfObj[kPointKind] = 2;
  OpenStep(store, "PC3", {kCircleKind, kCircleKind}, {kPointKind, kPointKind});
  // SlotOutType is set per output slot: for a point it becomes the Marker, and for a line it
  // becomes the LineType, as the next test shows.
  SlotTypes types;
  types.SlotOutType[1] = 1;
  types.SlotOutType[2] = 1;
  FillInputs(store, {1, 2});
  // -1 means every output was claimed. Two points already exist, so the outputs take indices 3 and
  // 4.
  EXPECT_EQ(CompleteStep(store, types), -1);
  EXPECT_EQ(store.Step(1).Outputs[1], (ObjRef{kPointKind, 3}));
  EXPECT_EQ(store.Step(1).Outputs[2], (ObjRef{kPointKind, 4}));
  EXPECT_EQ(store.NumOfObj[kPointKind], 4);
  EXPECT_EQ(store.objects.Point(3).Marker, 1);
  EXPECT_EQ(store.objects.Point(4).Marker, 1);
}

TEST(ConstructionList, CompleteTurnsNumberOutputsIntoNumbersAndSetsLineTypes) {
  FigureStore store;
  store.NumOfObj[kNumberKind] = 1;
  // Output slot 2 has kind 0 and stays empty. The dialog number output becomes an ordinary number
  // at index 2, because one number exists already.
  OpenStep(store, "X", {}, {kDialogNumberKind, 0, kLineKind});
  SlotTypes types;
  types.SlotOutType[3] = kSegment;
  EXPECT_EQ(CompleteStep(store, types), -1);
  EXPECT_EQ(store.Step(1).Outputs[1], (ObjRef{kNumberKind, 2}));
  EXPECT_EQ(store.Step(1).Outputs[2], ObjRef{});
  EXPECT_EQ(store.Step(1).Outputs[3], (ObjRef{kLineKind, 1}));
  EXPECT_EQ(store.objects.Line(1).LineType, kSegment);
}

TEST(ConstructionList, StepReopenedAfterUndoStartsEmpty) {
  FigureStore store;
  store.NumOfObj[kCircleKind] = 2;
  // Circles 1 and 2 serve as the inputs. No points exist, so this step claims points 1 and 2.
  OpenStep(store, "PC3", {kCircleKind, kCircleKind}, {kPointKind, kPointKind});
  FillInputs(store, {1, 2});
  ASSERT_EQ(CompleteStep(store), -1);
  DropLastStep(store);

  // The step reopened at position 1 must carry only its own output. Slots 2 to kSlotCount are
  // checked empty, and the point count after completing goes from 0 to 1.
  OpenStep(store, "P1", {}, {kPointKind});
  EXPECT_EQ(store.LMCT, 1);
  for (int i = 2; i <= kSlotCount; ++i) EXPECT_EQ(store.Step(1).Outputs[i], ObjRef{});
  ASSERT_EQ(CompleteStep(store), -1);
  EXPECT_EQ(store.NumOfObj[kPointKind], 1);
}

TEST(ConstructionList, UndoGivesBackAndClearsTheOutputs) {
  FigureStore store;
  store.NumOfObj[kPointKind] = 6;
  store.NumOfObj[kLineKind] = 2;
  OpenStep(store, "TWO", {kPointKind}, {kPointKind, kLineKind});
  FillInputs(store, {1});
  ASSERT_EQ(CompleteStep(store), -1);
  store.objects.Point(7).chk = -1;
  SetObjName(store, {kPointKind, 7}, "M");
  store.objects.Line(3).X2 = 4;
  SetObjName(store, {kLineKind, 3}, "m");

  DropLastStep(store);

  EXPECT_EQ(store.LMCT, 0);
  EXPECT_EQ(store.NumOfObj[kPointKind], 6);
  EXPECT_EQ(store.NumOfObj[kLineKind], 2);
  EXPECT_EQ(ObjName(store, {kPointKind, 7}), "G");
  EXPECT_EQ(ObjName(store, {kLineKind, 3}), "3");
  EXPECT_EQ(store.objects.Point(7).chk, 0);
  EXPECT_EQ(store.objects.Line(3).X2, 0);
  // The step record itself is emptied, not only hidden by the lower LMCT.
  EXPECT_EQ(StepCode(store.Step(1)), "");
  EXPECT_EQ(store.Step(1).Inputs[1], ObjRef{});
  EXPECT_EQ(store.Step(1).Outputs[1], ObjRef{});
}

TEST(ConstructionList, UndoOfATwoPointStepGivesBackBothPoints) {
  FigureStore store;
  store.NumOfObj[kPointKind] = 1;
  store.NumOfObj[kLineKind] = 1;
  store.NumOfObj[kCircleKind] = 1;
  OpenStep(store, "PC2", {kLineKind, kCircleKind}, {kPointKind, kPointKind});
  FillInputs(store, {1, 1});
  ASSERT_EQ(CompleteStep(store), -1);
  store.objects.Point(2).chk = -1;
  store.objects.Point(3).chk = -1;

  DropLastStep(store);

  // Both claimed points, 2 and 3, are freed, so the count goes from 3 back to 1.
  EXPECT_EQ(store.NumOfObj[kPointKind], 1);
  EXPECT_EQ(store.objects.Point(2).chk, 0);
  EXPECT_EQ(store.objects.Point(3).chk, 0);
}

TEST(ConstructionList, UndoKeepsTheNumbersTheStepUsed) {
  FigureStore store;
  store.NumOfObj[kPointKind] = 2;
  OpenStep(store, "C1", {kPointKind, kDialogNumberKind}, {kCircleKind});
  // Number 1 is claimed and given a value as if typed, then picked for the dialog number slot, so
  // it is an input and not an output of the step.
  FillInputs(store, {1});
  store.objects.Number(ClaimObject(store, kNumberKind)).Value = 2.5;
  SetNextInput(store, 1);
  ASSERT_EQ(CompleteStep(store), -1);

  DropLastStep(store);

  // Only the circle output is freed; the number the step read keeps its index and value.
  EXPECT_EQ(store.NumOfObj[kNumberKind], 1);
  EXPECT_EQ(store.objects.Number(1).Value, 2.5);
  EXPECT_EQ(store.NumOfObj[kCircleKind], 0);
}

TEST(ConstructionList, UndoKeepsAMeasuredNumberWithNumbersAboveItAsAGivenNumber) {
  FigureStore store;
  store.NumOfObj[kPointKind] = 2;
  OpenStep(store, "ND2P", {kPointKind, kPointKind}, {kDialogNumberKind});
  FillInputs(store, {1, 2});
  ASSERT_EQ(CompleteStep(store), -1);
  // ND2P's measured output is number 1, and the number claimed afterwards sits above it as number
  // 2.
  ASSERT_EQ(ClaimObject(store, kNumberKind), 2);  // typed in for a later step

  DropLastStep(store);

  // Because number 2 sits above it, number 1 is kept rather than freed. The count stays at 2, and
  // number 1 is marked Independent, as a given number.
  EXPECT_EQ(store.NumOfObj[kNumberKind], 2);
  EXPECT_EQ(store.objects.Number(1).Independent, kTrue);
}

// A file may list a step whose output is not the highest of its kind: the
// highest takes its place, and every step and bound point follows it.
TEST(ConstructionList, UndoOfAnOutputBelowTheHighestMovesTheHighestIntoItsPlace) {
  FigureStore store;
  store.NumOfObj[kPointKind] = 3;
  store.NumOfObj[kLineKind] = 2;
  ConstStep& first = store.Step(++store.LMCT);
  first.Code = FixedText("L1", kCodeWidth);
  first.Inputs[1] = {kPointKind, 1};
  first.Inputs[2] = {kPointKind, 2};
  first.Outputs[1] = {kLineKind, 2};
  ConstStep& second = store.Step(++store.LMCT);
  second.Code = FixedText("L1", kCodeWidth);
  second.Inputs[1] = {kPointKind, 2};
  second.Inputs[2] = {kPointKind, 1};
  second.Outputs[1] = {kLineKind, 1};
  store.objects.Line(2).X1 = 7;
  SetObjName(store, {kLineKind, 2}, "g");
  store.objects.Point(3).BoundKind = kLineKind;
  store.objects.Point(3).BoundIndex = 2;

  DropLastStep(store);

  EXPECT_EQ(store.LMCT, 1);
  EXPECT_EQ(store.NumOfObj[kLineKind], 1);
  EXPECT_EQ(store.Step(1).Outputs[1], (ObjRef{kLineKind, 1}));
  EXPECT_EQ(store.objects.Line(1).X1, 7);
  EXPECT_EQ(ObjName(store, {kLineKind, 1}), "g");
  EXPECT_EQ(store.objects.Point(3).BoundIndex, 1);
  EXPECT_EQ(ObjName(store, {kLineKind, 2}), "2");
}

TEST(ConstructionList, UndoAndDiscardOnAnEmptyListChangeNothing) {
  FigureStore store;
  // On an empty list both calls leave LMCT at 0, and the next append still becomes step 1.
  DropLastStep(store);
  DiscardStep(store);
  EXPECT_EQ(store.LMCT, 0);
  ASSERT_TRUE(AppendStep(store, "P1"));
  EXPECT_EQ(store.LMCT, 1);
}

TEST(ConstructionList, DiscardDropsOnlyThePendingStep) {
  FigureStore store;
  store.NumOfObj[kPointKind] = 3;
  // PT3 claims point 4. P1 stays pending, with only one of its three inputs picked.
  OpenStep(store, "PT3", {kPointKind, kPointKind}, {kPointKind});
  FillInputs(store, {1, 2});
  ASSERT_EQ(CompleteStep(store), -1);
  OpenStep(store, "P1", {kPointKind, kPointKind, kPointKind}, {kPointKind});
  FillInputs(store, {1});

  // Only the pending step 2 is removed and cleared; step 1 and its point 4 stay.
  DiscardStep(store);

  EXPECT_EQ(store.LMCT, 1);
  EXPECT_EQ(store.NumOfObj[kPointKind], 4);
  EXPECT_EQ(StepCode(store.Step(2)), "");
  EXPECT_EQ(store.Step(2).Inputs[1], ObjRef{});
  EXPECT_EQ(StepCode(store.Step(1)), "PT3");
  EXPECT_EQ(store.Step(1).Outputs[1], (ObjRef{kPointKind, 4}));
}

TEST(ConstructionList, SixtyFirstStepIsRefusedAndTheListStaysAsItWas) {
  FigureStore store;
  // The default step capacity is 60; the 61st append returns false and leaves step 60 as it was.
  for (int i = 1; i <= 60; ++i) ASSERT_TRUE(AppendStep(store, "L1"));
  EXPECT_FALSE(AppendStep(store, "P1"));
  EXPECT_EQ(store.LMCT, 60);
  EXPECT_EQ(StepCode(store.Step(60)), "L1");
  EXPECT_EQ(StepLimitMessage(store), "作図手続きは60までです。これ以上は作図できません。");
}

TEST(ConstructionList, ThirtyFirstObjectIsRefusedAndTheFigureStaysAsItWas) {
  FigureStore store;
  // Only point index 30 is free, but PC2 needs two points.
  store.NumOfObj[kPointKind] = 29;
  store.NumOfObj[kLineKind] = 30;
  OpenStep(store, "PC2", {kLineKind, kCircleKind}, {kPointKind, kPointKind});
  SlotTypes types;
  types.SlotOutType[1] = 1;

  // The refusal returns the kind that ran out. Nothing is claimed: both outputs keep index 0 and
  // point 30 gets no Marker.
  EXPECT_EQ(CompleteStep(store, types), kPointKind);
  EXPECT_EQ(store.NumOfObj[kPointKind], 29);
  EXPECT_EQ(store.Step(1).Outputs[1], (ObjRef{kPointKind, 0}));
  EXPECT_EQ(store.Step(1).Outputs[2], (ObjRef{kPointKind, 0}));
  EXPECT_EQ(store.objects.Point(30).Marker, 0);

  OpenStep(store, "L1", {kPointKind, kPointKind}, {kLineKind});
  // Lines are already at 30, so this step is refused with kLineKind even though none of its inputs
  // were picked.
  EXPECT_EQ(CompleteStep(store), kLineKind);
  EXPECT_EQ(store.NumOfObj[kLineKind], 30);
  // ClaimObject returns 0 for a full kind or a kind with no table, and otherwise the next free
  // index; point 30 is still free after the refusal.
  EXPECT_EQ(ClaimObject(store, kLineKind), 0);
  EXPECT_EQ(ClaimObject(store, kPointKind), 30);
  EXPECT_EQ(ClaimObject(store, kExpansionKind), 0);
}

TEST(ConstructionList, ObjectLimitMessagesNameTheKind) {
  const FigureStore store;
  // Each message names the kind and the capacity; kind 7, which is outside the four tables, gets a
  // general word instead of a kind's name.
  EXPECT_EQ(ObjectLimitMessage(store, kNumberKind), "数は30までです。これ以上は作図できません。");
  EXPECT_EQ(ObjectLimitMessage(store, kPointKind), "点は30までです。これ以上は作図できません。");
  EXPECT_EQ(ObjectLimitMessage(store, kLineKind), "直線は30までです。これ以上は作図できません。");
  EXPECT_EQ(ObjectLimitMessage(store, kCircleKind), "円は30までです。これ以上は作図できません。");
  EXPECT_EQ(ObjectLimitMessage(store, 7), "図形は30までです。これ以上は作図できません。");
}

TEST(ConstructionList, LimitMessagesFollowTheCapacity) {
  FigureStore store;
  // A capacity of 12 gives 12 objects per kind and 24 steps, so the step limit is twice the object
  // limit, just as 30 gives 60.
  ResetFigure(store, 12);
  EXPECT_EQ(ObjectLimitMessage(store, kPointKind), "点は12までです。これ以上は作図できません。");
  EXPECT_EQ(StepLimitMessage(store), "作図手続きは24までです。これ以上は作図できません。");
}

}  // namespace
}  // namespace zuzever
