#pragma once
// The solution path of a pair with a sphere: the sphere alone, or with a
// point, a line, a plane or a second sphere, in either order. Internal to
// the path (weg/); WegBauen calls it.

#include <vector>

#include "weg/weg.h"

namespace zentavo::weg {

// The steps from "Gegeben" to "Antwort"; none where the text makes no
// sphere or the pair is not calculated.
std::vector<TWegSchritt> KugelSchritte(const TAnalyse& A);

}  // namespace zentavo::weg
