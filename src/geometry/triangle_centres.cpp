#include "geometry/triangle_centres.h"

#include "geometry/kernels.h"

namespace zuzever {

namespace {

bool AllValid(const GeoPoint& a, const GeoPoint& b, const GeoPoint& c) {
  return a.chk != 0 && b.chk != 0 && c.chk != 0;
}

void Midpoint(const GeoPoint& a, const GeoPoint& b, GeoPoint& out) {
  const GeoNumber one = ValidNumber(1);
  DivisionPoint(a, b, one, one, out);
}

}  // namespace

void Circumcentre(const GeoPoint& a, const GeoPoint& b, const GeoPoint& c, GeoPoint& out) {
  if (!AllValid(a, b, c)) {
    out.chk = kFalse;
    return;
  }
  GeoLine ab;
  GeoLine ac;
  LineThroughPoints(a, b, ab);
  LineThroughPoints(a, c, ac);
  MidPerpendicular(ab, ab);
  MidPerpendicular(ac, ac);
  IntersectLines(ab, ac, out);
}

void Incentre(const GeoPoint& a, const GeoPoint& b, const GeoPoint& c, GeoPoint& out) {
  if (!AllValid(a, b, c)) {
    out.chk = kFalse;
    return;
  }
  GeoNumber side_ab;
  GeoNumber side_bc;
  GeoNumber side_ca;
  PointDistance(a, b, side_ab);
  PointDistance(b, c, side_bc);
  PointDistance(c, a, side_ca);
  const double cw = side_ab.Value;
  const double aw = side_bc.Value;
  const double bw = side_ca.Value;
  const double s = aw + bw + cw;
  if (s != 0) {
    const double x = (cw * c.X + aw * a.X + bw * b.X) / s;
    const double y = (cw * c.Y + aw * a.Y + bw * b.Y) / s;
    out.X = x;
    out.Y = y;
  } else {
    CopyCoords(a, out);
  }
  out.chk = kTrue;
}

void Centroid(const GeoPoint& a, const GeoPoint& b, const GeoPoint& c, GeoPoint& out) {
  if (!AllValid(a, b, c)) {
    out.chk = kFalse;
    return;
  }
  const double x = (a.X + b.X + c.X) / 3;
  const double y = (a.Y + b.Y + c.Y) / 3;
  out.X = x;
  out.Y = y;
  out.chk = kTrue;
}

void Orthocentre(const GeoPoint& a, const GeoPoint& b, const GeoPoint& c, GeoPoint& out) {
  if (!AllValid(a, b, c)) {
    out.chk = kFalse;
    return;
  }
  GeoLine ab;
  GeoLine ac;
  LineThroughPoints(a, b, ab);
  LineThroughPoints(a, c, ac);
  GeoLine altitude_c;
  GeoLine altitude_b;
  PerpendicularThrough(ab, c, altitude_c);
  PerpendicularThrough(ac, b, altitude_b);
  IntersectLines(altitude_c, altitude_b, out);
}

void Excentre(const GeoPoint& a, const GeoPoint& b, const GeoPoint& c, GeoPoint& out) {
  if (!AllValid(a, b, c)) {
    out.chk = kFalse;
    return;
  }
  GeoPoint beyond_b;
  ExtendBeyond(a, b, ValidNumber(1), beyond_b);
  GeoLine internal_a;
  GeoLine external_b;
  AngleBisectorLine(b, a, c, internal_a);
  AngleBisectorLine(beyond_b, b, c, external_b);
  IntersectLines(internal_a, external_b, out);
}

void NinePointCentre(const GeoPoint& a, const GeoPoint& b, const GeoPoint& c, GeoPoint& out) {
  if (!AllValid(a, b, c)) {
    out.chk = kFalse;
    return;
  }
  GeoPoint mid_ab;
  GeoPoint mid_bc;
  GeoPoint mid_ca;
  Midpoint(a, b, mid_ab);
  Midpoint(b, c, mid_bc);
  Midpoint(c, a, mid_ca);
  Circumcentre(mid_ab, mid_bc, mid_ca, out);
}

void AngleBisectorLine(const GeoPoint& p, const GeoPoint& v, const GeoPoint& q, GeoLine& out) {
  if (!AllValid(p, v, q)) {
    out.chk = kFalse;
    return;
  }
  GeoPoint incentre;
  Incentre(p, v, q, incentre);
  LineThroughPoints(v, incentre, out);
}

}  // namespace zuzever
