#pragma once
// The block of a pair that the analysis calculates rather than the
// command's evaluators: one with a figure or with a sphere.

#include <string>

#include "analyse/analyse.h"
#include "base/fenster.h"
#include "input/zerlegung.h"

namespace zentavo::figur {
using namespace zentavo::analyse;
using namespace zentavo::base;
using namespace zentavo::input;

// Writes the block of the figure's or the sphere's pair (FigurBerechnen,
// KugelBerechnen); whether it wrote one.
bool AnalyseblockBerechnen(TFensterSicht& Form, const TPaarLesung& Lesung, const TAnalyse& A);

// The case its block names; empty for any other pair.
std::string AnalyseblockFall(const TAnalyse& A);

}  // namespace zentavo::figur
