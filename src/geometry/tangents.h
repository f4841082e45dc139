#pragma once
// Tangents from a point to a circle and the common tangents of two circles.
#include "model/records.h"

namespace zuzever {

// The two tangents from P to K, both with P1 = P and a direction pointing
// from the point of contact through P, away from the circle. The first
// touches K on the left of the direction from P to the centre, the second on
// the right. Both are invalid when P lies inside K.
void TangentsFromPoint(const GeoPoint& p, const GeoCircle& k, GeoLine& first, GeoLine& second);

// One common tangent of two circles, P1 at its point of contact with K1:
// variants 1 and 2 are the external tangents, 3 and 0 the internal ones;
// 1 and 3 touch K1 on the left of the direction from its centre to K2's,
// 2 and 0 on the right. Invalid for concentric circles, for circles too
// close for the asked pair, and for any other variant.
void CommonTangent(const GeoCircle& k1, const GeoCircle& k2, int variant, GeoLine& out);

}  // namespace zuzever
