#pragma once
// The results log of a pair with a sphere: the sphere alone, or with a
// point, a line, a plane or a second sphere. Its numbers come from the
// spheres' analysis, written as the log writes numbers (7 significant
// digits); its lines use only Windows-1252 characters besides the texts as
// typed.

#include <string>
#include <vector>

#include "analyse/analyse.h"
#include "base/fenster.h"
#include "input/zerlegung.h"

namespace zentavo::figur {
using namespace zentavo::analyse;
using namespace zentavo::base;
using namespace zentavo::input;

// The block's lines from its header to its last result line; empty where
// a text makes no sphere or the pair is not calculated (KugelFehler).
std::vector<std::string> KugelZeilen(const TPaarLesung& Lesung, const TAnalyse& A);

// Why the pair is not calculated: a text makes no sphere, or the partner
// is one the sphere is not calculated with; empty otherwise.
std::string KugelFehler(const TAnalyse& A);

// The sphere's command: writes the block (without its separator) and
// shows the kinds; or writes nothing and shows why in the error label.
// Returns whether it wrote the block.
bool KugelBerechnen(TFensterSicht& Form, const TPaarLesung& Lesung, const TAnalyse& A);

// The case the block names: "Kugel", "Kugel-Punkt", …, "Zwei Kugeln".
std::string KugelFall(const TKugelergebnis& K);

}  // namespace zentavo::figur
