#include "klick.h"

#include "analyse/analyse.h"
#include "command/berechnen.h"
#include "figur/figurblock.h"

using namespace zentavo::analyse;
using namespace zentavo::command;
using namespace zentavo::figur;

void Klicken(TFensterSicht& Form) {
  TRechnung Rechnung;
  if (!Berechnen(Form, Rechnung)) return;
  // A pair with a figure gets its block from the figures' command, or,
  // not calculated, none.
  if (MitFigur(Rechnung.Lesung) && !FigurBerechnen(Form, Rechnung.Lesung, Analysieren(Rechnung.Lesung))) return;
  BlockAbschliessen(Form);
}
