#pragma once
// One click of "Berechnen" as the window makes it with the solution path
// off: the pair's block, then the separator that closes it. A fault leaves
// as EFehler with the block as far as it got, unclosed.

#include "command/berechnen.h"

inline void Klicken(TFensterSicht& Form, TRechnung& Rechnung) {
  Berechnen(Form, Rechnung);
  BlockAbschliessen(Form);
}

inline void Klicken(TFensterSicht& Form) {
  TRechnung Rechnung;
  Klicken(Form, Rechnung);
}
