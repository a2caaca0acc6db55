#pragma once
// A click with the solution path, as the window and the calculator make
// it: the pair's block, then the path built from the same reading and one
// analysis, then the separator. The path's tests link this
// (zentavo_testwegklick) rather than the command.

#include <string>

#include "analyse/analyse.h"
#include "testfenster.h"
#include "weg/weg.h"

using namespace zentavo::analyse;
using namespace zentavo::weg;

// The analysis with the path's values, and the path that narrates it.
struct TPfad {
  TAnalyse Analyse;
  TWeg Weg;
};

// The analysis and path of a pair as its click builds them: after a fault,
// from the block as far as it got.
TPfad PfadDesPaares(const std::string& Text1, const std::string& Text2);
TWeg WegDesPaares(const std::string& Text1, const std::string& Text2);

// A whole click with the path in the log; a fault leaves as EFehler with
// the block unclosed, its path written after the lines it got to.
void KlickenMitWeg(TTestFenster& Form);
