#pragma once
// A click with the solution path, as the window and the calculator make
// it: the pair's block, then the path built from the same reading and one
// analysis, then the separator. WegDesPaares builds the path of a pair as
// such a click does, without writing it.

#include <exception>
#include <string>

#include "analyse/analyse.h"
#include "command/berechnen.h"
#include "testfenster.h"
#include "weg/darstellung.h"
#include "weg/weg.h"

// The path of the calculation Berechnen just made into Form's log.
inline TWeg WegDerRechnung(const TTestFenster& Form, const TRechnung& R) {
  return WegBauen(R.Lesung, Analysieren(R.Lesung), {Ergebniszeilen(Form.Log, R.Fall), R.Urteil});
}

// A whole click with the path in the log; a fault leaves as EFehler with
// the block unclosed and without its path.
inline void KlickenMitWeg(TTestFenster& Form) {
  TRechnung R;
  Berechnen(Form, R);
  for (const std::string& Zeile : WegZeilen(WegDerRechnung(Form, R))) Form.ZeileAnhaengen(Zeile);
  BlockAbschliessen(Form);
}

// The path of a pair as its click builds it: after a fault, from the block
// as far as it got.
inline TWeg WegDesPaares(const std::string& Text1, const std::string& Text2) {
  TTestFenster Form(Text1, Text2);
  TRechnung R;
  try {
    Berechnen(Form, R);
  } catch (const std::exception&) {
  }
  return WegDerRechnung(Form, R);
}
