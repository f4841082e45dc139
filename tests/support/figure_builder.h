#pragma once
// Figures built by hand for the tests of every folder: objects put straight
// into the store (valid, made by no step), completed steps over them, and
// free points as the free-point command leaves them.
#include <gtest/gtest.h>

#include <cmath>
#include <initializer_list>
#include <string>

#include "model/construction_list.h"
#include "model/figure_store.h"
#include "model/fixed_text.h"
#include "support/test_records.h"

namespace zuzever {

inline Int16 ClaimForTest(FigureStore& store, Int16 kind) {
  const Int16 i = ClaimObject(store, kind);
  EXPECT_NE(i, 0) << "kind " << kind << " is full";
  return i;
}

// A free point: valid and independent.
inline ObjRef AddPoint(FigureStore& store, double x, double y, Int16 marker = 0,
                       Int16 color = kDefaultColor) {
  const Int16 i = ClaimForTest(store, kPointKind);
  GeoPoint& p = store.objects.Point(i);
  p.X = x;
  p.Y = y;
  p.Marker = marker;
  p.Color = color;
  p.chk = kTrue;
  p.Independent = kTrue;
  return {kPointKind, i};
}

// A line through (x, y) with direction (dx, dy), made unit here.
inline ObjRef AddLine(FigureStore& store, double x, double y, double dx, double dy) {
  const Int16 i = ClaimForTest(store, kLineKind);
  SetLine(store.objects.Line(i), x, y, dx, dy);
  return {kLineKind, i};
}

// A line of the given type from (x1, y1) to (x2, y2), directed that way.
inline ObjRef AddLineThrough(FigureStore& store, double x1, double y1, double x2, double y2,
                             Int16 line_type, Int16 color = kDefaultColor) {
  const ObjRef ref = AddLine(store, x1, y1, x2 - x1, y2 - y1);
  GeoLine& l = store.objects.Line(ref.index);
  l.X2 = x2;
  l.Y2 = y2;
  l.LineType = line_type;
  l.Color = color;
  return ref;
}

inline ObjRef AddSegment(FigureStore& store, double x1, double y1, double x2, double y2) {
  return AddLineThrough(store, x1, y1, x2, y2, kSegment);
}

inline ObjRef AddCircle(FigureStore& store, double cx, double cy, double r,
                        Int16 color = kDefaultColor) {
  const Int16 i = ClaimForTest(store, kCircleKind);
  SetCircle(store.objects.Circle(i), cx, cy, r);
  store.objects.Circle(i).Color = color;
  return {kCircleKind, i};
}

// `independent` -1 for a given number, 0 for one a step computes.
inline ObjRef AddNumber(FigureStore& store, const std::string& name, double value,
                        Int16 independent) {
  const Int16 i = ClaimForTest(store, kNumberKind);
  GeoNumber& n = store.objects.Number(i);
  n.Value = value;
  n.chk = kTrue;
  n.Independent = independent;
  SetObjName(store, {kNumberKind, i}, name);
  return {kNumberKind, i};
}

// Appends a completed step; a number output is asked for as kind 100, as
// the requirement table does.
inline Int16 AddStep(FigureStore& store, const char* code, std::initializer_list<ObjRef> inputs,
                     std::initializer_list<Int16> output_kinds) {
  EXPECT_TRUE(AppendStep(store, code));
  ConstStep& step = store.Step(store.LMCT);
  int slot = 1;
  for (ObjRef in : inputs) step.Inputs[slot++] = in;
  slot = 1;
  for (Int16 kind : output_kinds) {
    step.Outputs[slot++] = ObjRef{kind == kNumberKind ? Int16{kDialogNumberKind} : kind, 0};
  }
  EXPECT_EQ(CompleteStep(store), -1);
  return store.LMCT;
}

// A free point placed as the free-point command leaves it: its "PNEW" step
// and the point with the record's own mark and colour.
inline Int16 AddFreePoint(FigureStore& store, double x, double y) {
  const Int16 p = ++store.NumOfObj[kPointKind];
  ConstStep& step = store.Step(++store.LMCT);
  step.Code = FixedText("PNEW", kCodeWidth);
  step.Outputs[1] = {kPointKind, p};
  GeoPoint& point = store.objects.Point(p);
  point.X = x;
  point.Y = y;
  point.chk = kTrue;
  point.Independent = kTrue;
  return p;
}

}  // namespace zuzever
