#pragma once
// The command "Berechnen": reads the two typed objects, evaluates the pair
// and appends one block to the results log of the given window.
// Errors that end the command (arithmetic faults) leave as EFehler; the
// caller shows them.

#include "base/fenster.h"

void Berechnen(TFensterSicht& Form);
