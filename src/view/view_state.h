#pragma once
// The view: scale and visible range of the world, and the axis switch.
#include "model/records.h"

namespace zuzever {

constexpr double kStandardDp = 0.05;  // world units per pixel

struct ViewState {
  double dp = kStandardDp;
  double MaxOfX = 0;
  double MaxOfY = 0;
  // The world point at the centre of the canvas: the origin until the view
  // is panned or zoomed about another point.
  double CentreX = 0;
  double CentreY = 0;
  Int16 AxisSW = kFalse;
};

}  // namespace zuzever
