#pragma once
// Floating-point faults at the operations where they happen: a value that is
// stored into a double, a division. No signals, no trap masks.

#include "base/vektor.h"

// Rounds an extended value to the double it is stored as; a value beyond
// the double range raises the overflow fault.
double Ablegen(Erweitert Wert);
// Whether an extended value fits the double range.
bool PasstInDouble(Erweitert Wert);
// a / b; b = 0 raises division by zero, 0 / 0 the invalid operation.
Erweitert Teilen(Erweitert a, Erweitert b);
// Square root; a negative argument raises the invalid operation.
Erweitert Wurzel(Erweitert a);
