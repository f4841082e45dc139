#pragma once
// A headless application whose figure is filled by hand: given objects
// (valid, made by no step) and completed steps over them.
#include <gtest/gtest.h>

#include <cmath>
#include <initializer_list>
#include <string>

#include "model/construction_list.h"
#include "model/figure_store.h"
#include "model/fixed_text.h"
#include "platform/headless_platform.h"
#include "shell/app.h"
#include "test_records.h"

namespace zuzever {

class StepFixture : public testing::Test {
 protected:
  FigureStore& store() { return app.store; }
  GeoPoint& point(Int16 i) { return app.store.Objects.Point(i); }
  GeoLine& line(Int16 i) { return app.store.Objects.Line(i); }
  GeoCircle& circle(Int16 i) { return app.store.Objects.Circle(i); }
  GeoNumber& number(Int16 i) { return app.store.Objects.Number(i); }

  ObjRef AddPoint(double x, double y) {
    const Int16 i = Claim(kPointKind);
    point(i).X = x;
    point(i).Y = y;
    point(i).Independent = kTrue;
    point(i).chk = kTrue;
    return {kPointKind, i};
  }

  // A line through (x, y) with direction (dx, dy), made unit here.
  ObjRef AddLine(double x, double y, double dx, double dy) {
    const Int16 i = Claim(kLineKind);
    SetLine(line(i), x, y, dx, dy);
    return {kLineKind, i};
  }

  ObjRef AddSegment(double x1, double y1, double x2, double y2) {
    const ObjRef s = AddLine(x1, y1, x2 - x1, y2 - y1);
    line(s.index).X2 = x2;
    line(s.index).Y2 = y2;
    line(s.index).LineType = kSegment;
    return s;
  }

  ObjRef AddCircle(double cx, double cy, double r) {
    const Int16 i = Claim(kCircleKind);
    SetCircle(circle(i), cx, cy, r);
    return {kCircleKind, i};
  }

  ObjRef AddNumber(double value, const std::string& name = "") {
    const Int16 i = Claim(kNumberKind);
    number(i).Value = value;
    number(i).Independent = kTrue;
    number(i).chk = kTrue;
    SetObjName(store(), {kNumberKind, i}, name);
    return {kNumberKind, i};
  }

  // Appends a completed step; a number output is asked for as kind 100, as
  // the requirement table does.
  Int16 AddStep(const char* code, std::initializer_list<ObjRef> inputs,
                std::initializer_list<Int16> output_kinds) {
    EXPECT_TRUE(AppendStep(store(), code));
    ConstStep& step = store().Step(store().LMCT);
    int slot = 1;
    for (ObjRef in : inputs) step.Inputs[slot++] = in;
    slot = 1;
    for (Int16 kind : output_kinds) {
      step.Outputs[slot++] = ObjRef{kind == kNumberKind ? Int16{kDialogNumberKind} : kind, 0};
    }
    EXPECT_EQ(CompleteStep(store()), -1);
    return store().LMCT;
  }

  ObjRef Output(Int16 step, int slot = 1) { return store().Step(step).Outputs[slot]; }

  void Invalidate(ObjRef ref) { store().Objects.SetChk(ref, 0); }

  NullCanvas canvas{401, 301};
  HeadlessPlatform platform{canvas};
  App app{platform};

 private:
  Int16 Claim(Int16 kind) {
    const Int16 i = ClaimObject(store(), kind);
    EXPECT_NE(i, 0);
    return i;
  }
};

}  // namespace zuzever
