#pragma once
// The results log of a pair with a figure: the figure alone, or with a
// point or a line. Its numbers come from the figures' analysis, written
// as the log writes numbers (7 significant digits); its lines use only
// Windows-1252 characters besides the texts as typed.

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
// the figure is no figure or the pair is not calculated (FigurFehler).
std::vector<std::string> FigurZeilen(const TPaarLesung& Lesung, const TAnalyse& A);

// Why the pair is not calculated: the corners make no figure, or the
// figure has a partner it is not calculated with; empty otherwise.
std::string FigurFehler(const TAnalyse& A);

// The figure's command: writes the block (without its separator, which
// the caller adds after the solution path) and shows the kinds; or, for
// a pair not calculated, writes nothing and shows why in the error label.
// Returns whether it wrote the block.
bool FigurBerechnen(TFensterSicht& Form, const TPaarLesung& Lesung, const TAnalyse& A);

// The kind's name, as the labels show it; the case the block names.
std::string FigurArtname(const TFigurergebnis& F);
std::string FigurFall(const TFigurergebnis& F);

}  // namespace zentavo::figur
