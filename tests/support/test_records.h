#pragma once
// Valid records with given geometry, for tests that build figures by hand.
#include <cmath>

#include "model/records.h"

namespace zuzever {

// A line through (x, y) with the unit direction of (dx, dy); P2 = P1 + Dir.
inline void SetLine(GeoLine& l, double x, double y, double dx, double dy) {
  const double length = std::hypot(dx, dy);
  l.X1 = x;
  l.Y1 = y;
  l.DirX = dx / length;
  l.DirY = dy / length;
  l.X2 = x + l.DirX;
  l.Y2 = y + l.DirY;
  l.chk = kTrue;
}

inline void SetCircle(GeoCircle& k, double cx, double cy, double r) {
  k.CX = cx;
  k.CY = cy;
  k.Radius = r;
  k.chk = kTrue;
}

}  // namespace zuzever
