#pragma once
// Centres of the triangle A B C and the angle bisector; each result is
// invalid when any of its points is. The result may be one of the inputs.
#include "model/records.h"

namespace zuzever {

void Circumcentre(const GeoPoint& a, const GeoPoint& b, const GeoPoint& c, GeoPoint& out);
// Valid whenever the points are: collinear points give a point on their
// line, coincident ones their common position.
void Incentre(const GeoPoint& a, const GeoPoint& b, const GeoPoint& c, GeoPoint& out);
void Centroid(const GeoPoint& a, const GeoPoint& b, const GeoPoint& c, GeoPoint& out);
void Orthocentre(const GeoPoint& a, const GeoPoint& b, const GeoPoint& c, GeoPoint& out);
// The excentre opposite A.
void Excentre(const GeoPoint& a, const GeoPoint& b, const GeoPoint& c, GeoPoint& out);
void NinePointCentre(const GeoPoint& a, const GeoPoint& b, const GeoPoint& c, GeoPoint& out);
// The bisector of the angle P V Q: P1 = V, P2 = the incentre of P V Q,
// direction from V toward it; invalid when the incentre is within 0.01 of V.
void AngleBisectorLine(const GeoPoint& p, const GeoPoint& v, const GeoPoint& q, GeoLine& out);

}  // namespace zuzever
