#include "klick.h"

#include "command/berechnen.h"

void Klicken(TFensterSicht& Form) {
  Berechnen(Form);
}
