#include "base/arithmetik.h"

#include <cfloat>
#include <cmath>

#include "base/fehler.h"

bool PasstInDouble(Erweitert Wert) {
  return !std::isinf(static_cast<double>(Wert)) || std::isinf(Wert);
}

double Ablegen(Erweitert Wert) {
  if (!PasstInDouble(Wert)) throw EUeberlauf();
  return static_cast<double>(Wert);
}

Erweitert Teilen(Erweitert a, Erweitert b) {
  if (b == 0) {
    if (a == 0) throw EUngueltigeOperation();
    throw EDivisionDurchNull();
  }
  return a / b;
}

Erweitert Wurzel(Erweitert a) {
  if (a < 0) throw EUngueltigeOperation();
  return std::sqrt(a);
}
