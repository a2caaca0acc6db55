/*
 * Throws floating-point faults as exceptions, comparing operands before the division or root runs.
 */
#include "base/arithmetik.h"

#include <cfloat>
#include <cmath>

#include "base/fehler.h"

namespace zentavo::base {

void UeberlaufAusloesen() {
  throw EUeberlauf();
}

Erweitert Teilen(Erweitert a, Erweitert b) {
  // Also true for -0; a NaN divisor passes on.
  if (b == 0) {
    if (a == 0) throw EUngueltigeOperation();
    throw EDivisionDurchNull();
  }
  return a / b;
}

Erweitert Wurzel(Erweitert a) {
  // -0 and NaN pass, as neither compares below zero.
  if (a < 0) throw EUngueltigeOperation();
  return erw::sqrt(a);
}

}  // namespace zentavo::base
