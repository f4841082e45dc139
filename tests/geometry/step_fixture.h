#pragma once
// A figure filled by hand, with what evaluation needs beside it: given
// objects (valid, made by no step) and completed steps over them.
#include <gtest/gtest.h>

#include <initializer_list>
#include <string>

#include "geometry/evaluation.h"
#include "geometry/pipeline.h"
#include "model/figure_store.h"
#include "platform/canvas.h"
#include "platform/headless_platform.h"
#include "support/figure_builder.h"

namespace zuzever {

class StepFixture : public testing::Test {
 protected:
  FigureStore& store() { return figure; }
  GeoPoint& point(Int16 i) { return figure.objects.Point(i); }
  GeoLine& line(Int16 i) { return figure.objects.Line(i); }
  GeoCircle& circle(Int16 i) { return figure.objects.Circle(i); }
  GeoNumber& number(Int16 i) { return figure.objects.Number(i); }

  ObjRef AddPoint(double x, double y) { return zuzever::AddPoint(figure, x, y); }
  ObjRef AddLine(double x, double y, double dx, double dy) { return zuzever::AddLine(figure, x, y, dx, dy); }
  ObjRef AddSegment(double x1, double y1, double x2, double y2) {
    return zuzever::AddSegment(figure, x1, y1, x2, y2);
  }
  ObjRef AddCircle(double cx, double cy, double r) { return zuzever::AddCircle(figure, cx, cy, r); }
  ObjRef AddNumber(double value, const std::string& name = "") {
    return zuzever::AddNumber(figure, name, value, kTrue);
  }
  Int16 AddStep(const char* code, std::initializer_list<ObjRef> inputs,
                std::initializer_list<Int16> output_kinds) {
    return zuzever::AddStep(figure, code, inputs, output_kinds);
  }

  ObjRef Output(Int16 step, int slot = 1) { return figure.Step(step).Outputs[slot]; }
  void Invalidate(ObjRef ref) { figure.objects.SetChk(ref, 0); }
  // Every step evaluated again, as a full redraw does before drawing.
  void Evaluate() { EvaluateFigure(ev); }
  void Reset() { ResetFigure(figure, kObjCapacity); }

  FigureStore figure;
  EvalState state;
  NullCanvas canvas{401, 301};
  HeadlessPlatform platform{canvas};
  Evaluation ev{figure, state, platform};
};

}  // namespace zuzever
