/*
 * Computes triangle centres either by building lines with the kernel routines and intersecting
 * them, or by weighting the vertex coordinates directly. Each public function first marks its
 * result invalid when any input point is invalid. The nine-point centre reuses the circumcentre on
 * the side midpoints, and the angle bisector reuses the incentre, so each inherits the other's
 * handling of degenerate triangles.
 */
#include "geometry/triangle_centres.h"

#include "geometry/kernels.h"

namespace zuzever {

namespace {

bool AllValid(const GeoPoint& a, const GeoPoint& b, const GeoPoint& c) {
  return a.chk != 0 && b.chk != 0 && c.chk != 0;
}

// The sides from A: line AB and line AC, each with P1 = A.
void SidesFromA(const GeoPoint& a, const GeoPoint& b, const GeoPoint& c, GeoLine& ab, GeoLine& ac) {
  LineThroughPoints(a, b, ab);
  LineThroughPoints(a, c, ac);
}

void Midpoint(const GeoPoint& a, const GeoPoint& b, GeoPoint& out) {
  // Equal weights of 1 and 1 give the point halfway from A to B.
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
  SidesFromA(a, b, c, ab, ac);
  // Each side line is turned into its perpendicular bisector in place; the circumcentre is where
  // two of them meet.
  MidPerpendicular(ab, ab);
  MidPerpendicular(ac, ac);
  IntersectLines(ab, ac, out);
}

void Incentre(const GeoPoint& a, const GeoPoint& b, const GeoPoint& c, GeoPoint& out) {
  if (!AllValid(a, b, c)) {
    out.chk = kFalse;
    return;
  }
  // Each vertex weighted by the length of the side facing it.
  GeoNumber facing_a;
  GeoNumber facing_b;
  GeoNumber facing_c;
  PointDistance(a, b, facing_c);
  PointDistance(b, c, facing_a);
  PointDistance(c, a, facing_b);
  const double wa = facing_a.Value;
  const double wb = facing_b.Value;
  const double wc = facing_c.Value;
  // Example: A (0, 0), B (4, 0) and C (0, 3) give weights 5, 3 and 4 with sum 12, so the incentre
  // is (12/12, 12/12) = (1, 1).
  const double s = wa + wb + wc;
  // The sum is 0 only when all three points coincide, and then A's position is the answer.
  if (s != 0) {
    WritePoint(out, {(wc * c.X + wa * a.X + wb * b.X) / s, (wc * c.Y + wa * a.Y + wb * b.Y) / s});
  } else {
    WritePoint(out, PositionOf(a));
  }
}

void Centroid(const GeoPoint& a, const GeoPoint& b, const GeoPoint& c, GeoPoint& out) {
  if (!AllValid(a, b, c)) {
    out.chk = kFalse;
    return;
  }
  WritePoint(out, {(a.X + b.X + c.X) / 3, (a.Y + b.Y + c.Y) / 3});
}

void Orthocentre(const GeoPoint& a, const GeoPoint& b, const GeoPoint& c, GeoPoint& out) {
  if (!AllValid(a, b, c)) {
    out.chk = kFalse;
    return;
  }
  GeoLine ab;
  GeoLine ac;
  SidesFromA(a, b, c, ab, ac);
  GeoLine altitude_c;
  GeoLine altitude_b;
  // These are the altitudes from C and from B, perpendicular to AB and to AC; two altitudes are
  // enough to fix the meeting point.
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
  // beyond_b lies on line AB past B, so the angle beyond_b B C is the exterior angle at B and its
  // bisector is the external one.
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
  // The nine-point centre is the circumcentre of the triangle formed by the side midpoints.
  Circumcentre(mid_ab, mid_bc, mid_ca, out);
}

void AngleBisectorLine(const GeoPoint& p, const GeoPoint& v, const GeoPoint& q, GeoLine& out) {
  if (!AllValid(p, v, q)) {
    out.chk = kFalse;
    return;
  }
  GeoPoint incentre;
  // The incentre of P V Q lies on the bisector of the angle at V, so the line from V through it is
  // that bisector.
  Incentre(p, v, q, incentre);
  LineThroughPoints(v, incentre, out);
}

}  // namespace zuzever
