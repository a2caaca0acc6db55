/*
 * Runs the calculation on a recording window, then builds the path from the log it wrote and the
 * reading, verdict and values left in the TRechnung. A fault still yields a path.
 */
#include "wegklick.h"

#include <exception>

#include "command/berechnen.h"
#include "figur/analyseblock.h"
#include "weg/darstellung.h"

using namespace zentavo::command;
using namespace zentavo::figur;
using namespace zentavo::weg;

namespace {

TPfad PfadDerRechnung(const TTestFenster& Form, const TRechnung& R) {
  TPfad P{Analysieren(R.Lesung, true), {}};
  P.Weg = WegBauen(P.Analyse, {Ergebniszeilen(Form.Log, R.Fall), R.Urteil, R.Werte});
  return P;
}

}  // namespace

TPfad PfadDesPaares(const std::string& Text1, const std::string& Text2) {
  TTestFenster Form(Text1, Text2);
  TRechnung R;
  try {
    // The result is ignored, so a refused pair goes on to the path too.
    Berechnen(Form, R);
  } catch (const std::exception&) {
  }
  return PfadDerRechnung(Form, R);
}

TWeg WegDesPaares(const std::string& Text1, const std::string& Text2) {
  return PfadDesPaares(Text1, Text2).Weg;
}

void KlickenMitWeg(TTestFenster& Form) {
  TRechnung R;
  const auto WegAnhaengen = [&] {
    // The loop's range is evaluated once, so the path is built from the log before its own lines
    // join it.
    for (const std::string& Zeile : WegZeilen(PfadDerRechnung(Form, R).Weg)) Form.ZeileAnhaengen(Zeile);
  };
  try {
    if (!Berechnen(Form, R)) return;
  } catch (const std::exception&) {
    WegAnhaengen();
    throw;
  }
  // A pair with a figure or a sphere: its block, or, not calculated,
  // nothing.
  if (MitFigurOderKugel(R.Lesung) && !AnalyseblockBerechnen(Form, R.Lesung, Analysieren(R.Lesung))) return;
  WegAnhaengen();
  BlockAbschliessen(Form);
}
