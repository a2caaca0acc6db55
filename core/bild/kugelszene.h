#pragma once
// The picture of a sphere, alone or with a point, a line, a plane or a
// second sphere, as a scene like a pair's.

#include "bild/szene.h"

namespace zentavo::bild {

// Each sphere with its centre M and its equator (the circle in the plane
// x3 = m3); the partner as a pair draws it, a point P joined to M, a line g
// with its support point A, a plane E as its patch; the points where a line
// meets the sphere (S1, S2) or where a line, a plane or a second sphere
// touches it (B); the foot F of M on a line or a plane with the
// perpendicular and its right-angle mark; the circle where a plane or a
// second sphere cuts it, with its centre M'; the tangent plane T at a point
// on the sphere. The region holds every sphere whole. A sphere the analysis
// refused, or does not calculate with its partner, leaves the axes alone.
TSzene KugelszeneBauen(const TKugelergebnis& K, const TSzenenwahl& Wahl);

}  // namespace zentavo::bild
