/*
 * Implements vector, angle and complex-number helpers and the geometric kernels built on them.
 * Each kernel first checks the chk of its inputs and marks the result invalid if any input is
 * invalid. It then computes with Vec2 values and passes them to WritePoint, WriteLine or
 * WriteNumber, which set chk from finiteness. Several kernels are composed of others: ExtendBeyond
 * and ReflectInPoint go through DivisionPoint, the perpendicular kernels through IntersectLines,
 * PolarOfPoint through LineFromCoefficients, and the angle kernels through FoldedArcCos.
 */
#include "geometry/kernels.h"

#include <cmath>

#include "model/interface_text.h"
#include "platform/notices.h"

namespace zuzever {

namespace {

bool Finite(Vec2 v) { return std::isfinite(v.x) && std::isfinite(v.y); }

Int16 Truth(bool b) { return b ? kTrue : kFalse; }

// Writes an angle in degrees found from a folded arc cosine.
void WriteDegrees(GeoNumber& out, double radians) { WriteNumber(out, RadiansToDegrees(radians)); }

// Both arms turned onto each other within the match tolerance.
bool ArmsMatch(const GeoPoint& t, const GeoPoint& w) {
  return std::abs(t.X - w.X) < kAngleMatchTol && std::abs(t.Y - w.Y) < kAngleMatchTol;
}

}  // namespace

double DegreesToRadians(double degrees) { return degrees * kPi / 180; }
double RadiansToDegrees(double radians) { return radians * 180 / kPi; }

double VecLength(Vec2 v) { return std::sqrt(v.x * v.x + v.y * v.y); }

Int16 NormalizeVec(Vec2& v) {
  const double length = VecLength(v);
  // Written so that a NaN length fails as well.
  if (!(length >= kNormalizeMin)) return kFalse;
  v.x /= length;
  v.y /= length;
  return kTrue;
}

double DotProduct(Vec2 u, Vec2 v) { return u.x * v.x + u.y * v.y; }

double Det2x2(const Mat2& m) { return m.m11 * m.m22 - m.m21 * m.m12; }

Int16 Invert2x2(const Mat2& m, Mat2& inv) {
  const double d = Det2x2(m);
  // The negated test also rejects a NaN determinant; the inverse is the adjugate divided by d.
  if (!(std::abs(d) >= kSingularDet)) return kFalse;
  inv = Mat2{m.m22 / d, -m.m12 / d, -m.m21 / d, m.m11 / d};
  return kTrue;
}

double ModReal(double x, double m) {
  // Rounds half to even under the default rounding mode.
  const double whole_x = std::nearbyint(x);
  const double whole_m = std::nearbyint(m);
  // A modulus that rounds to 0 cannot divide: x is returned as it is.
  if (whole_m == 0) return x;
  // Example: ModReal(7.5, 2pi) rounds to 8 and 6, so k = 1 and the result is 7.5 - 2pi, about
  // 1.22; ModReal(-1, 2pi) gets k = 0 and r = -1, which is shifted to 2pi - 1.
  const double k = std::trunc(whole_x / whole_m);
  double r = x - k * m;
  if (r < 0) r += m;
  return r;
}

double FoldedArcCos(double c) {
  // Any abs(c) above about 0.9999995, whether near 1 or near -1, becomes c = 1 and returns 0, so a
  // straight angle reads as 0.
  if (1 - c * c < kArcCosFold) c = 1;
  if (c == 0) return kHalfPi;
  // atan of sine over cosine is negative for c < 0; for example, c = -0.5 gives -pi/3.
  return std::atan(std::sqrt(1 - c * c) / c);
}

double DirectionAngle(Vec2 v) {
  Vec2 u = v;
  if (!NormalizeVec(u)) return 0;
  if (u.x != 0) {
    double a = std::atan(u.y / u.x);
    // atan covers only the right half-plane; adding pi carries a left-pointing vector's angle
    // across before the wrap.
    if (u.x < 0) a += kPi;
    return ModReal(a, kTwoPi);
  }
  return u.y > 0 ? kHalfPi : -kHalfPi;
}

PolarForm ToPolar(Vec2 v) {
  PolarForm polar;
  polar.modulus = std::sqrt(std::abs(v.x * v.x + v.y * v.y));
  if (v.x != 0) {
    polar.argument = std::atan(v.y / v.x);
  } else if (v.y > 0) {
    polar.argument = kHalfPi;
  } else if (v.y == 0) {
    polar.argument = 0;
    return polar;
  } else {
    polar.argument = -kHalfPi;
  }
  if (v.x < 0) polar.argument += kPi;
  // Example: v = (0, -1) gives -pi/2; adding 4pi gives about 11.00, which ModReal wraps to 3pi/2.
  polar.argument = ModReal(polar.argument + kFourPi, kTwoPi);
  return polar;
}

Vec2 FromPolar(double modulus, double argument) {
  return {modulus * std::cos(argument), modulus * std::sin(argument)};
}

Vec2 PolarPower(Vec2 v, double t) {
  const PolarForm polar = ToPolar(v);
  return FromPolar(std::pow(polar.modulus, t), polar.argument * t);
}

Vec2 PositionOf(const GeoPoint& p) { return {p.X, p.Y}; }
Vec2 DirectionOf(const GeoLine& l) { return {l.DirX, l.DirY}; }
Vec2 FirstPointOf(const GeoLine& l) { return {l.X1, l.Y1}; }
Vec2 SecondPointOf(const GeoLine& l) { return {l.X2, l.Y2}; }
Vec2 CentreOf(const GeoCircle& k) { return {k.CX, k.CY}; }

GeoNumber ValidNumber(double value) {
  GeoNumber n;
  n.Value = value;
  n.chk = kTrue;
  return n;
}

GeoPoint ValidPoint(Vec2 position) {
  GeoPoint p;
  p.X = position.x;
  p.Y = position.y;
  p.chk = kTrue;
  return p;
}

void WritePoint(GeoPoint& out, Vec2 position) {
  out.X = position.x;
  out.Y = position.y;
  out.chk = Truth(Finite(position));
}

void WriteLine(GeoLine& out, Vec2 first, Vec2 second, Vec2 dir) {
  out.X1 = first.x;
  out.Y1 = first.y;
  out.X2 = second.x;
  out.Y2 = second.y;
  out.DirX = dir.x;
  out.DirY = dir.y;
  out.chk = Truth(Finite(first) && Finite(second) && Finite(dir));
}

void WriteNumber(GeoNumber& out, double value) {
  out.Value = value;
  out.chk = Truth(std::isfinite(value));
}

void CopyCoords(const GeoPoint& from, GeoPoint& to) {
  to.X = from.X;
  to.Y = from.Y;
}

void PointDistance(const GeoPoint& p, const GeoPoint& q, GeoNumber& out) {
  if (p.chk == 0 || q.chk == 0) {
    out.chk = kFalse;
    return;
  }
  WriteNumber(out, std::sqrt((p.X - q.X) * (p.X - q.X) + (p.Y - q.Y) * (p.Y - q.Y)));
}

void UnitStepToward(const GeoPoint& p, const GeoPoint& q, GeoPoint& out) {
  const bool inputs_valid = p.chk != 0 && q.chk != 0;
  const Vec2 from = PositionOf(p);
  Vec2 w = PositionOf(q) - from;
  // The result is marked invalid first, so every early return leaves it invalid; P and Q closer
  // than 0.01 give no direction.
  out.chk = kFalse;
  if (!inputs_valid || !NormalizeVec(w)) return;
  WritePoint(out, from + w);
}

Int16 SamePosition(const GeoPoint& p, const GeoPoint& q) {
  return Truth(std::abs(p.X - q.X) + std::abs(p.Y - q.Y) < kSamePositionTol);
}

void LineThroughPoints(const GeoPoint& a, const GeoPoint& b, GeoLine& out) {
  if (a.chk == 0 || b.chk == 0) {
    out.chk = kFalse;
    return;
  }
  const Vec2 first = PositionOf(a);
  const Vec2 second = PositionOf(b);
  Vec2 dir = second - first;
  // The line is written even when the points nearly coincide and is only then marked invalid, so
  // its coordinates still change.
  const Int16 normalized = NormalizeVec(dir);
  WriteLine(out, first, second, dir);
  if (!normalized) out.chk = kFalse;
}

void CircleCentre(const GeoCircle& k, GeoPoint& out) {
  if (k.chk == 0) {
    out.chk = kFalse;
    return;
  }
  WritePoint(out, CentreOf(k));
}

void LineEndpoints(const GeoLine& l, GeoPoint& first, GeoPoint& second) {
  if (l.chk == 0) {
    first.chk = kFalse;
    second.chk = kFalse;
    return;
  }
  WritePoint(first, FirstPointOf(l));
  WritePoint(second, SecondPointOf(l));
}

void DivisionPoint(const GeoPoint& a, const GeoPoint& b, const GeoNumber& m, const GeoNumber& n,
                   GeoPoint& out) {
  const bool valid = a.chk != 0 && b.chk != 0 && m.chk != 0 && n.chk != 0;
  // Example: A = (0,0), B = (10,0), m = 1, n = 4 gives ((4*0 + 1*10)/5, 0) = (2, 0), so AP = 2 and
  // PB = 8.
  const double sum = m.Value + n.Value;
  if (!valid || sum == 0) {
    out.chk = kFalse;
    return;
  }
  const Vec2 pa = PositionOf(a);
  const Vec2 pb = PositionOf(b);
  WritePoint(out, {(n.Value * pa.x + m.Value * pb.x) / sum, (n.Value * pa.y + m.Value * pb.y) / sum});
}

void RotateAbout(const GeoPoint& p, const GeoPoint& c, const GeoNumber& degrees, GeoPoint& out) {
  if (c.chk == 0 || p.chk == 0 || degrees.chk == 0) {
    out.chk = kFalse;
    return;
  }
  const double theta = DegreesToRadians(degrees.Value);
  const Vec2 centre = PositionOf(c);
  const Vec2 d = PositionOf(p) - centre;
  const double cs = std::cos(theta);
  const double sn = std::sin(theta);
  WritePoint(out, {centre.x + cs * d.x - sn * d.y, centre.y + sn * d.x + cs * d.y});
}

void ExtendBeyond(const GeoPoint& a, const GeoPoint& b, const GeoNumber& t, GeoPoint& out) {
  if (a.chk == 0 || b.chk == 0 || t.chk == 0) {
    out.chk = kFalse;
    return;
  }
  // The weights 1 + t and -t sum to 1, giving -t A + (1 + t) B = B + t (B - A); with t = 1 this is
  // 2B - A.
  DivisionPoint(a, b, ValidNumber(1 + t.Value), ValidNumber(-t.Value), out);
}

void ReflectInPoint(const GeoPoint& p, const GeoPoint& c, GeoPoint& out) {
  if (p.chk == 0 || c.chk == 0) {
    out.chk = kFalse;
    return;
  }
  ExtendBeyond(p, c, ValidNumber(1), out);
}

void ParallelThrough(const GeoLine& l, const GeoPoint& p, GeoLine& out) {
  if (l.chk == 0 || p.chk == 0) {
    out.chk = kFalse;
    return;
  }
  const Vec2 dir = DirectionOf(l);
  const Vec2 through = PositionOf(p);
  WriteLine(out, through, through + dir, dir);
}

void PerpendicularThrough(const GeoLine& l, const GeoPoint& p, GeoLine& out) {
  if (l.chk == 0 || p.chk == 0) {
    out.chk = kFalse;
    return;
  }
  const Vec2 through = PositionOf(p);
  // (-DirY, DirX) is L's direction turned a quarter turn counterclockwise.
  const Vec2 dir{-l.DirY, l.DirX};
  GeoLine perpendicular;
  WriteLine(perpendicular, through, through + dir, dir);
  GeoPoint foot;
  // When L's direction is a unit vector, the determinant inside IntersectLines is -1, far above
  // its singular limit.
  IntersectLines(l, perpendicular, foot);
  WriteLine(out, through, PositionOf(foot), dir);
}

void MidPerpendicular(const GeoLine& s, GeoLine& out) {
  if (s.chk == 0) {
    out.chk = kFalse;
    return;
  }
  const GeoPoint mid = ValidPoint({(s.X1 + s.X2) / 2, (s.Y1 + s.Y2) / 2});
  PerpendicularThrough(s, mid, out);
}

void IntersectLines(const GeoLine& l, const GeoLine& m, GeoPoint& out) {
  if (l.chk == 0 || m.chk == 0) {
    out.chk = kFalse;
    return;
  }
  // Columns L.Dir and -M.Dir: solving for the parameters along both lines.
  const Mat2 columns{l.DirX, -m.DirX, l.DirY, -m.DirY};
  Mat2 inverse;
  if (!Invert2x2(columns, inverse)) {
    out.chk = kFalse;
    return;
  }
  // Only t, the parameter along L, is needed; the first row of the inverse applied to M.P1 - L.P1
  // solves L.P1 + t L.Dir = M.P1 + u M.Dir.
  const Vec2 s = FirstPointOf(m) - FirstPointOf(l);
  const double t = inverse.m11 * s.x + inverse.m12 * s.y;
  WritePoint(out, FirstPointOf(l) + t * DirectionOf(l));
}

void FootOfPerpendicular(const GeoLine& l, const GeoPoint& p, GeoPoint& out) {
  GeoLine perpendicular;
  PerpendicularThrough(l, p, perpendicular);
  IntersectLines(l, perpendicular, out);
}

void LineFromCoefficients(const GeoNumber& a, const GeoNumber& b, const GeoNumber& c, GeoLine& out) {
  if (a.chk == 0 || b.chk == 0 || c.chk == 0 || (a.Value == 0 && b.Value == 0)) {
    out.chk = kFalse;
    return;
  }
  // (b, -a) is perpendicular to the normal (a, b), so it runs along the line; a tiny pair such as
  // (0.005, 0.005) passes the both-zero test but fails here.
  Vec2 dir{b.Value, -a.Value};
  if (!NormalizeVec(dir)) {
    out.chk = kFalse;
    return;
  }
  // A vertical line takes its x-axis crossing -c/a, any other line its y-axis crossing -c/b; for
  // example, a = 0, b = 2, c = -6 gives y = 3 through (0, 3).
  const Vec2 first = b.Value == 0 ? Vec2{-c.Value / a.Value, 0} : Vec2{0, -c.Value / b.Value};
  WriteLine(out, first, first + dir, dir);
}

void PolarOfPoint(const GeoPoint& p, const GeoCircle& k, GeoLine& out) {
  if (p.chk == 0 || k.chk == 0) {
    out.chk = kFalse;
    return;
  }
  const Vec2 centre = CentreOf(k);
  const Vec2 rel = PositionOf(p) - centre;
  const double r = k.Radius;
  GeoLine centred;
  // Relative to the centre, the polar is rel.x X + rel.y Y = r^2; a P at the centre gives a = b =
  // 0 and so no line.
  LineFromCoefficients(ValidNumber(rel.x), ValidNumber(rel.y), ValidNumber(-(r * r)), centred);
  if (centred.chk == 0) {
    out.chk = kFalse;
    return;
  }
  WriteLine(out, FirstPointOf(centred) + centre, SecondPointOf(centred) + centre, DirectionOf(centred));
}

void IntersectLineCircle(const GeoLine& l, const GeoCircle& k, GeoPoint& first, GeoPoint& second) {
  if (l.chk == 0 || k.chk == 0) {
    first.chk = kFalse;
    second.chk = kFalse;
    return;
  }
  // With a unit direction, e is the signed distance from the centre to the line and t0 is the
  // parameter of the centre's projection onto it.
  const double e = l.DirX * (l.Y1 - k.CY) - l.DirY * (l.X1 - k.CX);
  double s = k.Radius * k.Radius - e * e;
  if (s < -kTangencyTol) {
    first.chk = kFalse;
    second.chk = kFalse;
    return;
  }
  // Values just below 0 would make sqrt return NaN; snapping them to 0 turns a near-tangent line
  // into one touching point, returned as both results.
  if (std::abs(s) < kTangencyTol) s = 0;
  const double h = std::sqrt(s);
  const double t0 = l.DirX * (k.CX - l.X1) + l.DirY * (k.CY - l.Y1);
  const Vec2 origin = FirstPointOf(l);
  const Vec2 dir = DirectionOf(l);
  // Example: a line through (0,0) along (1,0) and a circle at (3,4) with radius 5 give e = -4, s =
  // 9, h = 3 and t0 = 3, so first is (6,0) and second is (0,0).
  WritePoint(first, origin + (t0 + h) * dir);
  WritePoint(second, origin + (t0 - h) * dir);
}

void IntersectCircles(const GeoCircle& k1, const GeoCircle& k2, GeoPoint& first, GeoPoint& second) {
  const auto none = [&] {
    first.chk = kFalse;
    second.chk = kFalse;
  };
  if (k1.chk == 0 || k2.chk == 0) return none();
  const double dx = k2.CX - k1.CX;
  const double dy = k2.CY - k1.CY;
  const double d2 = dx * dx + dy * dy;
  if (d2 <= 0) return none();
  const double r1 = k1.Radius * k1.Radius;
  const double r2 = k2.Radius * k2.Radius;
  // With r1 and r2 holding squared radii, k equals 4 d2 r1 - (d2 + r1 - r2)^2, sixteen times the
  // squared area of the triangle formed by the centres and a meeting point; its tolerance is
  // therefore in fourth powers of length.
  double k = 2 * d2 * (r1 + r2) - d2 * d2 - (r1 - r2) * (r1 - r2);
  if (k < -kTangencyTol) return none();
  if (std::abs(k) < kTangencyTol) k = 0;
  // a is the fraction of the way from the first centre to the chord's foot, and g scales the
  // perpendicular (-dy, dx), whose length is sqrt(d2), down to half the chord.
  const double a = (d2 + r1 - r2) / (2 * d2);
  const Vec2 foot = CentreOf(k1) + a * Vec2{dx, dy};
  const double g = std::sqrt(k) / (2 * d2);
  const Vec2 half_chord = g * Vec2{-dy, dx};
  // Example: centres (0,0) and (6,0) with radii 5 give d2 = 36, k = 2304, a = 0.5 and g = 2/3, so
  // first is (3,4) and second is (3,-4).
  WritePoint(first, foot + half_chord);
  WritePoint(second, foot - half_chord);
}

void VertexAngleRaw(const GeoPoint& p, const GeoPoint& v, const GeoPoint& q, GeoNumber& out) {
  if (p.chk == 0 || v.chk == 0 || q.chk == 0) {
    out.chk = kFalse;
    return;
  }
  Vec2 u = PositionOf(p) - PositionOf(v);
  Vec2 w = PositionOf(q) - PositionOf(v);
  if (NormalizeVec(u) && NormalizeVec(w)) {
    WriteDegrees(out, FoldedArcCos(DotProduct(u, w)));
  } else {
    // An arm too short to give a direction yields a valid 0, not an invalid result.
    WriteNumber(out, 0);
  }
}

void VertexAngle(const GeoPoint& p, const GeoPoint& v, const GeoPoint& q, GeoNumber& out) {
  if (p.chk == 0 || v.chk == 0 || q.chk == 0) {
    out.chk = kFalse;
    return;
  }
  VertexAngleRaw(p, v, q, out);
  // Obtuse angles come back negative from FoldedArcCos, and adding 180 restores them; for example,
  // -60 becomes 120.
  if (out.Value < 0) out.Value += 180;
}

void SignedVertexAngle(Notices& notices, const GeoPoint& p, const GeoPoint& v, const GeoPoint& q,
                       GeoNumber& out) {
  if (p.chk == 0 || v.chk == 0 || q.chk == 0) {
    out.chk = kFalse;
    return;
  }
  VertexAngle(p, v, q, out);
  GeoPoint u;
  GeoPoint w;
  // u and w lie one unit from V along each arm; turning u about V by the angle must land it on w.
  UnitStepToward(v, p, u);
  UnitStepToward(v, q, w);
  if (u.chk == 0 || w.chk == 0) return;
  GeoPoint turned;
  RotateAbout(u, v, out, turned);
  if (!ArmsMatch(turned, w)) {
    out.Value = -out.Value;
    RotateAbout(u, v, out, turned);
    if (!ArmsMatch(turned, w)) {
      // A straight angle reads as 0 from VertexAngle, so a near-zero value that matches neither
      // turn is taken as 180.
      if (std::abs(out.Value) < kAngleMatchTol) {
        out.Value = 180;
      } else {
        notices.MessageBox(Translate("Message", "Error in Angle"));
      }
    }
  }
  WriteNumber(out, out.Value);
}

void LineAngle(const GeoLine& l, const GeoLine& m, GeoNumber& out) {
  if (l.chk == 0 || m.chk == 0) {
    out.chk = kFalse;
    return;
  }
  // The dot product is used directly as the cosine, so parallel and opposite directions both give
  // 0.
  WriteDegrees(out, FoldedArcCos(DotProduct(DirectionOf(l), DirectionOf(m))));
}

}  // namespace zuzever
