/*
 * Finds tangent lines with closed-form vectors. Tangents from a point use the tangent length taken
 * from the point's power. Common tangents use a signed sum or difference of the radii chosen by
 * the variant. Both write their lines through SetLineFrom, which stores a base point, a second
 * point one direction away and the direction, and marks the line valid.
 */
#include "geometry/tangents.h"

#include <cmath>

#include "geometry/kernels.h"

namespace zuzever {

namespace {

// A point closer to the circle than this (by its power) counts as on it.
constexpr double kInsideTolerance = 0.01;

void SetLineFrom(Vec2 first, Vec2 dir, GeoLine& out) {
  out.X1 = first.x;
  out.Y1 = first.y;
  out.X2 = first.x + dir.x;
  out.Y2 = first.y + dir.y;
  out.DirX = dir.x;
  out.DirY = dir.y;
  out.chk = kTrue;
}

struct TangentVariant {
  // rho is minus the component of the centre-to-centre vector along the unit normal; sigma puts
  // the contact r1 along or against that normal from K1's centre.
  double rho;
  double sigma;
};

bool VariantOf(const GeoCircle& k1, const GeoCircle& k2, int variant, TangentVariant& v) {
  const double r1 = k1.Radius;
  const double r2 = k2.Radius;
  switch (variant) {
    case 0: v = {r2 + r1, -1}; return true;
    case 1: v = {r2 - r1, 1}; return true;
    case 2: v = {r1 - r2, -1}; return true;
    case 3: v = {-r2 - r1, 1}; return true;
    default: return false;
  }
}

}  // namespace

void TangentsFromPoint(const GeoPoint& p, const GeoCircle& k, GeoLine& first, GeoLine& second) {
  const auto none = [&] {
    first.chk = kFalse;
    second.chk = kFalse;
  };
  if (p.chk == 0 || k.chk == 0) return none();
  const Vec2 from = PositionOf(p);
  const double dx = k.CX - from.x;
  const double dy = k.CY - from.y;
  const double r = k.Radius;
  const double power = dx * dx + dy * dy - r * r;
  if (power < -kInsideTolerance) return none();
  // A point inside by less than the tolerance counts as on the circle: t is 0, and both lines lie
  // along the tangent there, in opposite directions.
  const double t = power <= 0 ? 0 : std::sqrt(power);
  // Example: P at (0, 0) and K centred at (5, 0) with radius 3 give power 16 and t 4, so dir1 =
  // (-20, -15) and dir2 = (-20, 15), normalised to (-0.8, -0.6) and (-0.8, 0.6).
  Vec2 dir1{r * dy - t * dx, -r * dx - t * dy};
  Vec2 dir2{-t * dx - r * dy, r * dx - t * dy};
  if (!NormalizeVec(dir1) || !NormalizeVec(dir2)) return none();
  SetLineFrom(from, dir1, first);
  SetLineFrom(from, dir2, second);
}

void CommonTangent(const GeoCircle& k1, const GeoCircle& k2, int variant, GeoLine& out) {
  TangentVariant v;
  if (k1.chk == 0 || k2.chk == 0 || !VariantOf(k1, k2, variant, v)) {
    out.chk = kFalse;
    return;
  }
  const double dx = k2.CX - k1.CX;
  const double dy = k2.CY - k1.CY;
  const double d2 = dx * dx + dy * dy;
  // A negative m2 means this variant has no line; for the external variants that happens when one
  // circle lies inside the other.
  const double m2 = d2 - v.rho * v.rho;
  if (d2 <= 0 || m2 < 0) {
    out.chk = kFalse;
    return;
  }
  const double m = std::sqrt(m2);
  // The normal has unit length because (rho² + m²)·d2 = d2². Example: K1 at (0, 0) with radius 1,
  // K2 at (4, 0) with radius 1, variant 1: rho 0, m 4, normal (0, 1), contact (0, 1), direction
  // (1, 0).
  const Vec2 normal{(-v.rho * dx - m * dy) / d2, (m * dx - v.rho * dy) / d2};
  const Vec2 contact{k1.CX + v.sigma * k1.Radius * normal.x, k1.CY + v.sigma * k1.Radius * normal.y};
  SetLineFrom(contact, {normal.y, -normal.x}, out);
}

}  // namespace zuzever
