/*
 * Tests FigureStore's object tables and their helpers. ResetFigure empties the objects, the
 * snapshot and the step list and sets the capacity, and ClearObject puts a record back to its
 * defaults. SetObjName and ObjName write and read names in fixed-width fields. Indices out of
 * range, and kinds outside the point, line, circle and number tables, read as cleared records and
 * take no writes. The swap helpers and CopyLeading move data between point records and into the
 * snapshot.
 */
#include <gtest/gtest.h>

#include <string>

#include "model/construction_list.h"
#include "model/figure_store.h"
#include "model/fixed_text.h"

namespace zuzever {
namespace {

TEST(FigureStore, ResetGivesEmptyFigureWithDefaultNames) {
  FigureStore store;
  EXPECT_EQ(store.LMCT, 0);
  for (Int16 count : store.NumOfObj) EXPECT_EQ(count, 0);
  // Default point names count upward by character code from A, so index 27 gives "[", the
  // character after Z, and index 30 gives "^". Lines and circles are named by their decimal index,
  // and numbers have no default name.
  EXPECT_EQ(ObjName(store, {kPointKind, 1}), "A");
  EXPECT_EQ(ObjName(store, {kPointKind, 27}), "[");
  EXPECT_EQ(ObjName(store, {kPointKind, 30}), "^");
  EXPECT_EQ(ObjName(store, {kLineKind, 5}), "5");
  EXPECT_EQ(ObjName(store, {kCircleKind, 12}), "12");
  EXPECT_EQ(ObjName(store, {kNumberKind, 3}), "");
}

TEST(FigureStore, ResetEmptiesAFilledFigureAndItsList) {
  FigureStore store;
  // Sets counts, a moved point, a name, a snapshot entry and a step, all of which ResetFigure must
  // wipe.
  store.NumOfObj = {2, 3, 1, 1};
  store.objects.Point(2).X = 5;
  SetObjName(store, {kPointKind, 2}, "P");
  store.FigureSnapshot.Point(2).X = 5;
  ASSERT_TRUE(AppendStep(store, "P1"));
  store.Step(1).Outputs[1] = {kPointKind, 3};

  ResetFigure(store, kObjCapacity);

  EXPECT_EQ(store.LMCT, 0);
  for (Int16 count : store.NumOfObj) EXPECT_EQ(count, 0);
  EXPECT_EQ(store.objects.Point(2).X, 0);
  EXPECT_EQ(ObjName(store, {kPointKind, 2}), "B");
  EXPECT_EQ(store.FigureSnapshot.Point(2).X, 0);
  EXPECT_EQ(StepCode(store.Step(1)), "");
  EXPECT_EQ(store.Step(1).Outputs[1], ObjRef{});
  // Resetting with kObjCapacity gives room for 60 steps again.
  EXPECT_EQ(store.StepCapacity(), 60);
}

TEST(FigureStore, ResetWithANegativeCapacityGivesEmptyTables) {
  FigureStore store;
  // A negative capacity is taken as 0: no step can be appended, and point 1 already reads as a
  // cleared record.
  ResetFigure(store, -5);
  EXPECT_EQ(store.ObjCapacity, 0);
  EXPECT_FALSE(AppendStep(store, "P1"));
  EXPECT_EQ(store.objects.Point(1).chk, 0);
}

TEST(FigureStore, ClearedPointIsNeitherFreeNorBoundAndGetsItsNameBack) {
  FigureStore store;
  GeoPoint& p = store.objects.Point(4);
  p = GeoPoint{1.5, -2, 12, 9, -1, 2, -1, 3, 2, 0.25, "Q"};
  ClearObject(store, {kPointKind, 4});
  EXPECT_EQ(p.X, 0);
  EXPECT_EQ(p.Y, 0);
  EXPECT_EQ(p.Color, kDefaultColor);
  EXPECT_EQ(p.LocusColor, 0);
  EXPECT_EQ(p.chk, 0);
  EXPECT_EQ(p.Marker, 0);
  EXPECT_EQ(p.Independent, 0);
  EXPECT_EQ(p.BoundKind, 0);
  EXPECT_EQ(p.BoundIndex, 0);
  EXPECT_EQ(p.Parameter, 0);
  // The name field is ten characters wide and padded with blanks; "D" is the default name for
  // index 4.
  EXPECT_EQ(p.Name, "D         ");
}

TEST(FigureStore, ClearedNumberLineAndCircleGetDefaults) {
  FigureStore store;
  store.objects.Number(2) = GeoNumber{3, -1, "r", -1, "N1+N2"};
  store.objects.Line(2).LineType = kRay;
  store.objects.Line(2).chk = -1;
  store.objects.Circle(2).Radius = 4;
  store.objects.Circle(2).Color = 3;
  ClearObject(store, {kNumberKind, 2});
  ClearObject(store, {kLineKind, 2});
  ClearObject(store, {kCircleKind, 2});
  EXPECT_EQ(store.objects.Number(2).Value, 0);
  EXPECT_EQ(store.objects.Number(2).Independent, 0);
  // A cleared number's formula and name are blank fields of full width, not empty strings.
  EXPECT_EQ(store.objects.Number(2).Formula, std::string(kFormulaWidth, ' '));
  EXPECT_EQ(store.objects.Number(2).Name, std::string(kNumberNameWidth, ' '));
  EXPECT_EQ(store.objects.Line(2).LineType, kWholeLine);
  EXPECT_EQ(store.objects.Line(2).chk, 0);
  EXPECT_EQ(ObjName(store, {kLineKind, 2}), "2");
  EXPECT_EQ(store.objects.Circle(2).Radius, 0);
  EXPECT_EQ(store.objects.Circle(2).Color, kDefaultColor);
  EXPECT_EQ(ObjName(store, {kCircleKind, 2}), "2");
}

TEST(FigureStore, NamesAreStoredWithoutLeadingBlanksAndCutToTheirWidth) {
  struct Case {
    ObjRef ref;
    std::string given;
    std::string field;  // the whole fixed-width field
  };
  // Leading blanks are dropped and the rest is padded or cut to the field: ten characters for
  // points, lines and circles, forty for numbers. The width counts characters, not bytes, so the
  // eleven-character Japanese name keeps ten characters.
  const Case cases[] = {
      {{kPointKind, 1}, "  P", "P         "},
      {{kPointKind, 1}, "ABCDEFGHIJKLM", "ABCDEFGHIJ"},
      {{kLineKind, 1}, "l1 ", "l1        "},
      {{kCircleKind, 1}, "円周の長さを測る円です", "円周の長さを測る円で"},
      {{kNumberKind, 1}, " AB", "AB" + std::string(38, ' ')},
      {{kNumberKind, 1}, std::string(45, 'x'), std::string(40, 'x')},
  };
  for (const Case& c : cases) {
    FigureStore store;
    SetObjName(store, c.ref, c.given);
    const std::string field = c.ref.kind == kNumberKind ? store.objects.Number(1).Name
                              : c.ref.kind == kPointKind ? store.objects.Point(1).Name
                              : c.ref.kind == kLineKind  ? store.objects.Line(1).Name
                                                         : store.objects.Circle(1).Name;
    EXPECT_EQ(field, c.field) << c.given;
    // ObjName returns the field without its trailing blanks.
    EXPECT_EQ(ObjName(store, c.ref), TrimRight(c.field)) << c.given;
  }
}

TEST(FigureStore, IndexZeroAndIndicesPastTheCapacityReadAsClearedRecords) {
  FigureStore store;
  // Writes to index 0, to index 31 (past the capacity of 30) and to a negative index do not stick;
  // reading any of them gives a cleared record.
  store.objects.Point(0).chk = -1;
  store.objects.Point(0).X = 9;
  store.objects.Line(31).chk = -1;
  EXPECT_EQ(store.objects.Point(0).chk, 0);
  EXPECT_EQ(store.objects.Point(0).X, 0);
  EXPECT_EQ(store.objects.Line(31).chk, 0);
  EXPECT_EQ(store.objects.Circle(-1).Color, kDefaultColor);
  // The const accessors behave the same way, and steps 0 and 61 lie outside the 60 steps.
  const FigureStore& view = store;
  EXPECT_EQ(view.objects.Number(0).chk, 0);
  EXPECT_EQ(view.objects.Chk({kPointKind, 0}), 0);
  EXPECT_EQ(view.Step(0).Inputs[1], ObjRef{});
  EXPECT_EQ(view.Step(61).Inputs[1], ObjRef{});
}

TEST(FigureStore, KindsOutsideTheFourTablesAreLeftAlone) {
  FigureStore store;
  store.objects.Point(1).chk = -1;
  // Calls for kinds without a table do nothing. Point 1, which shares index 1, keeps its chk and
  // its name.
  SetObjName(store, {kExpansionKind, 1}, "X");
  ClearObject(store, {5, 1});
  store.objects.SetChk({kDialogNumberKind, 1}, -1);
  EXPECT_EQ(ObjName(store, {kExpansionKind, 1}), "");
  EXPECT_EQ(store.objects.Chk({kDialogNumberKind, 1}), 0);
  EXPECT_EQ(ObjName(store, {kPointKind, 1}), "A");
  EXPECT_EQ(store.objects.Point(1).chk, -1);
}

TEST(FigureStore, SwapPointCoordsExchangesOnlyThePosition) {
  GeoPoint a{1, 2, 3, 4, -1, 1, -1, 2, 5, 0.5, "A"};
  GeoPoint b{7, 8, 9, 0, 0, 0, 0, 0, 0, 0, "B"};
  // SwapPointCoords exchanges only X and Y, so a ends up with 7, 8 but keeps its own colour and
  // name.
  SwapPointCoords(a, b);
  EXPECT_EQ(a.X, 7);
  EXPECT_EQ(a.Y, 8);
  EXPECT_EQ(a.Color, 3);
  EXPECT_EQ(a.Name, "A");
  EXPECT_EQ(b.X, 1);
  EXPECT_EQ(b.Y, 2);
  EXPECT_EQ(b.BoundIndex, 0);
  // SwapPoints exchanges the whole records: a gets B's name and the X of 1 it held just before,
  // and b gets A's BoundIndex of 5.
  SwapPoints(a, b);
  EXPECT_EQ(a.Name, "B");
  EXPECT_EQ(a.X, 1);
  EXPECT_EQ(b.Name, "A");
  EXPECT_EQ(b.BoundIndex, 5);
}

TEST(FigureStore, SnapshotCopiesOnlyTheLiveEntries) {
  FigureStore store;
  store.NumOfObj[kPointKind] = 2;
  for (Int16 i = 1; i <= 3; ++i) store.objects.Point(i).X = i;
  store.objects.Circle(1).Radius = 4;
  // CopyLeading copies, per kind, only as many entries as NumOfObj lists: two points and no
  // circles, so point 3 and circle 1 stay zero in the snapshot.
  store.FigureSnapshot.CopyLeading(store.objects, store.NumOfObj);
  EXPECT_EQ(store.FigureSnapshot.Point(1).X, 1);
  EXPECT_EQ(store.FigureSnapshot.Point(2).X, 2);
  EXPECT_EQ(store.FigureSnapshot.Point(3).X, 0);
  EXPECT_EQ(store.FigureSnapshot.Circle(1).Radius, 0);
}

}  // namespace
}  // namespace zuzever
