#include "klick.h"

#include "command/berechnen.h"

void Klicken(TFensterSicht& Form) {
  TRechnung Rechnung;
  Berechnen(Form, Rechnung);
  BlockAbschliessen(Form);
}
