#pragma once
// A click with the solution path, as the window and the calculator make
// it: the pair's block, then the path built from the same reading and one
// analysis, then the separator. PfadDesPaares builds the analysis and the
// path of a pair as such a click does, without writing them.

#include <exception>
#include <string>

#include "analyse/analyse.h"
#include "command/berechnen.h"
#include "testfenster.h"
#include "weg/darstellung.h"
#include "weg/weg.h"

// The analysis with the path's values, and the path that narrates it.
struct TPfad {
  TAnalyse Analyse;
  TWeg Weg;
};

// The path of the calculation Berechnen just made into Form's log.
inline TPfad PfadDerRechnung(const TTestFenster& Form, const TRechnung& R) {
  TPfad P{Analysieren(R.Lesung, true), {}};
  P.Weg = WegBauen(P.Analyse, {Ergebniszeilen(Form.Log, R.Fall), R.Urteil});
  return P;
}

inline TWeg WegDerRechnung(const TTestFenster& Form, const TRechnung& R) {
  return PfadDerRechnung(Form, R).Weg;
}

// A whole click with the path in the log; a fault leaves as EFehler with
// the block unclosed and without its path.
inline void KlickenMitWeg(TTestFenster& Form) {
  TRechnung R;
  Berechnen(Form, R);
  for (const std::string& Zeile : WegZeilen(WegDerRechnung(Form, R))) Form.ZeileAnhaengen(Zeile);
  BlockAbschliessen(Form);
}

// The analysis and path of a pair as its click builds them: after a fault,
// from the block as far as it got.
inline TPfad PfadDesPaares(const std::string& Text1, const std::string& Text2) {
  TTestFenster Form(Text1, Text2);
  TRechnung R;
  try {
    Berechnen(Form, R);
  } catch (const std::exception&) {
  }
  return PfadDerRechnung(Form, R);
}

inline TWeg WegDesPaares(const std::string& Text1, const std::string& Text2) {
  return PfadDesPaares(Text1, Text2).Weg;
}
