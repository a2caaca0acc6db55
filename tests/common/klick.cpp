#include "klick.h"

#include "command/berechnen.h"

using namespace zentavo::command;

void Klicken(TFensterSicht& Form) {
  TRechnung Rechnung;
  if (Berechnen(Form, Rechnung)) BlockAbschliessen(Form);
}
