#pragma once
// The solution path of a pair with a figure: a triangle, a quadrilateral,
// a pyramid, a tetrahedron or a Spat alone, or with a point or a line.
// Internal to the path (weg/); WegBauen calls it.

#include <vector>

#include "weg/weg.h"

namespace zentavo::weg {

// The steps from "Gegeben" to "Antwort"; none where the corners make no
// figure or the pair is not calculated.
std::vector<TWegSchritt> FigurSchritte(const TAnalyse& A);

}  // namespace zentavo::weg
