#pragma once
// Floating-point faults at the operations where they happen: a value that is
// stored into a double, a division. No signals, no trap masks.

#include <cmath>

#include "base/vektor.h"

namespace zentavo::base {

// Whether an extended value fits the double range.
inline bool PasstInDouble(Erweitert Wert) {
  return !std::isinf(static_cast<double>(Wert)) || erw::isinf(Wert);
}
// Raises the overflow fault of storing a value beyond the double range.
[[noreturn]] void UeberlaufAusloesen();
// Rounds an extended value to the double it is stored as; a value beyond
// the double range raises the overflow fault. Inline, since every stored
// intermediate of the log passes through here: a call would take each
// extended value through memory and back.
inline double Ablegen(Erweitert Wert) {
  if (!PasstInDouble(Wert)) [[unlikely]]
    UeberlaufAusloesen();
  return static_cast<double>(Wert);
}
// a / b; b = 0 raises division by zero, 0 / 0 the invalid operation.
Erweitert Teilen(Erweitert a, Erweitert b);
// Square root; a negative argument raises the invalid operation.
Erweitert Wurzel(Erweitert a);

}  // namespace zentavo::base
