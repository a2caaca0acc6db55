#include "klick.h"

#include "analyse/analyse.h"
#include "command/berechnen.h"
#include "figur/analyseblock.h"

using namespace zentavo::analyse;
using namespace zentavo::command;
using namespace zentavo::figur;

void Klicken(TFensterSicht& Form) {
  TRechnung Rechnung;
  if (!Berechnen(Form, Rechnung)) return;
  // A pair with a figure or a sphere gets its block from the analysis's
  // command, or, not calculated, none.
  if (MitFigurOderKugel(Rechnung.Lesung) && !AnalyseblockBerechnen(Form, Rechnung.Lesung, Analysieren(Rechnung.Lesung)))
    return;
  BlockAbschliessen(Form);
}
