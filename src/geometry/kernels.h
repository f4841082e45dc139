#pragma once
// Plane vectors, 2x2 matrices, angles, points read as complex numbers, and
// the geometric kernels every construction is composed of. The tolerances
// here are the whole engine's: callers inherit them.
//
// Kernels read `chk` of their input records and write `chk` of their result
// records (-1 exists, 0 does not; a result that is not finite does not
// exist); an invalid result's other fields carry no meaning. Only the
// coordinates, direction, value and `chk` of a result are written, never
// names, colours, line types or bindings. A result record may be one of the
// inputs: every input is read before the result is written. Truth values
// are -1 (true) and 0 (false).
#include "model/records.h"

namespace zuzever {

class Notices;

struct Vec2 {
  double x = 0;
  double y = 0;
};

inline Vec2 operator+(Vec2 a, Vec2 b) { return {a.x + b.x, a.y + b.y}; }
inline Vec2 operator-(Vec2 a, Vec2 b) { return {a.x - b.x, a.y - b.y}; }
inline Vec2 operator*(double k, Vec2 v) { return {k * v.x, k * v.y}; }

// Row-major: m11 m12 / m21 m22.
struct Mat2 {
  double m11 = 0;
  double m12 = 0;
  double m21 = 0;
  double m22 = 0;
};

struct PolarForm {
  double modulus = 0;
  double argument = 0;  // radians
};

// Angle constants written out as the engine uses them.
constexpr double kPi = 3.14159265358979;
constexpr double kHalfPi = 1.570796326794895;
constexpr double kTwoPi = 6.28318530717958;
constexpr double kFourPi = 12.56637061435916;

// Tolerances, absolute, in world units or their powers.
constexpr double kNormalizeMin = 0.01;        // shortest vector that can be normalised
constexpr double kSingularDet = 0.01;         // smaller determinants count as singular
constexpr double kArcCosFold = 0.000001;      // 1 - c*c below this is taken as c = 1
constexpr double kSamePositionTol = 0.001;    // abs(dx) + abs(dy) below this is one place
constexpr double kTangencyTol = 0.0001;       // discriminants this close to 0 are 0
constexpr double kAngleMatchTol = 0.01;       // unit-arm match and the straight-angle test

double DegreesToRadians(double degrees);
double RadiansToDegrees(double radians);

// Vector, matrix and angle operations.
double VecLength(Vec2 v);
// Divides v by its length; fails (0) and leaves v as it was below 0.01.
Int16 NormalizeVec(Vec2& v);
double DotProduct(Vec2 u, Vec2 v);
double Det2x2(const Mat2& m);
// Fails (0) and leaves inv unwritten when abs(det) < 0.01.
Int16 Invert2x2(const Mat2& m, Mat2& inv);
// x and m rounded half to even; quotient truncated toward zero; result
// shifted up by m when negative.
double ModReal(double x, double m);
// Arc cosine folded into (-pi/2, pi/2].
double FoldedArcCos(double c);
// Direction of v in [0, 2pi), but -pi/2 or pi/2 for a vertical v, and 0
// when v cannot be normalised.
double DirectionAngle(Vec2 v);
// Argument in [0, 2pi).
PolarForm ToPolar(Vec2 v);
Vec2 FromPolar(double modulus, double argument);
// v raised to t as a complex number; the result is not finite for the
// origin with a negative exponent.
Vec2 PolarPower(Vec2 v, double t);

Vec2 PositionOf(const GeoPoint& p);
Vec2 DirectionOf(const GeoLine& l);
Vec2 FirstPointOf(const GeoLine& l);
Vec2 SecondPointOf(const GeoLine& l);
Vec2 CentreOf(const GeoCircle& k);

// Result writers: the record is valid exactly when everything written is
// finite, so an overflow never reaches a valid record.
void WritePoint(GeoPoint& out, Vec2 position);
void WriteLine(GeoLine& out, Vec2 first, Vec2 second, Vec2 dir);
void WriteNumber(GeoNumber& out, double value);

// Valid temporary records for intermediate results.
GeoNumber ValidNumber(double value);
GeoPoint ValidPoint(Vec2 position);

// Copies the coordinate pair only.
void CopyCoords(const GeoPoint& from, GeoPoint& to);

// Geometric kernels.
void PointDistance(const GeoPoint& p, const GeoPoint& q, GeoNumber& out);
// P moved one unit toward Q.
void UnitStepToward(const GeoPoint& p, const GeoPoint& q, GeoPoint& out);
// Validity is not consulted.
Int16 SamePosition(const GeoPoint& p, const GeoPoint& q);
// P1 = A, P2 = B, unit direction A -> B; invalid when closer than 0.01.
void LineThroughPoints(const GeoPoint& a, const GeoPoint& b, GeoLine& out);
void CircleCentre(const GeoCircle& k, GeoPoint& out);
void LineEndpoints(const GeoLine& l, GeoPoint& first, GeoPoint& second);
// AP : PB = m : n; invalid when m + n = 0.
void DivisionPoint(const GeoPoint& a, const GeoPoint& b, const GeoNumber& m, const GeoNumber& n,
                   GeoPoint& out);
// P turned about C by `degrees`, counterclockwise when positive.
void RotateAbout(const GeoPoint& p, const GeoPoint& c, const GeoNumber& degrees, GeoPoint& out);
void ReflectInPoint(const GeoPoint& p, const GeoPoint& c, GeoPoint& out);
// B + t (B - A).
void ExtendBeyond(const GeoPoint& a, const GeoPoint& b, const GeoNumber& t, GeoPoint& out);
void ParallelThrough(const GeoLine& l, const GeoPoint& p, GeoLine& out);
// P1 = P, P2 = the foot on L, direction L's turned counterclockwise.
void PerpendicularThrough(const GeoLine& l, const GeoPoint& p, GeoLine& out);
// Both defining points at the midpoint of P1 P2.
void MidPerpendicular(const GeoLine& s, GeoLine& out);
// Whole lines; invalid when the sine of their angle is below 0.01.
void IntersectLines(const GeoLine& l, const GeoLine& m, GeoPoint& out);
// The foot of P on L, taken as the meeting point of L and its perpendicular
// through P.
void FootOfPerpendicular(const GeoLine& l, const GeoPoint& p, GeoPoint& out);
// a x + b y + c = 0.
void LineFromCoefficients(const GeoNumber& a, const GeoNumber& b, const GeoNumber& c, GeoLine& out);
void PolarOfPoint(const GeoPoint& p, const GeoCircle& k, GeoLine& out);
// `first` is further along the line's direction.
void IntersectLineCircle(const GeoLine& l, const GeoCircle& k, GeoPoint& first, GeoPoint& second);
// `first` lies left of the direction from the first centre to the second.
void IntersectCircles(const GeoCircle& k1, const GeoCircle& k2, GeoPoint& first, GeoPoint& second);
// Angles at vertex V between arms toward P and Q, in degrees.
// (-90, 90]; 0 when an arm is shorter than 0.01.
void VertexAngleRaw(const GeoPoint& p, const GeoPoint& v, const GeoPoint& q, GeoNumber& out);
// [0, 180).
void VertexAngle(const GeoPoint& p, const GeoPoint& v, const GeoPoint& q, GeoNumber& out);
// (-180, 180], counterclockwise positive. Shows "Error in Angle" in a
// message box when neither sign turns one arm onto the other.
void SignedVertexAngle(Notices& notices, const GeoPoint& p, const GeoPoint& v, const GeoPoint& q,
                       GeoNumber& out);
// (-90, 90].
void LineAngle(const GeoLine& l, const GeoLine& m, GeoNumber& out);

}  // namespace zuzever
