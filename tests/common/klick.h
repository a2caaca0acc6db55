#pragma once
// A click on "Berechnen" in a window, for the tests of the layers below the
// command: the solution path is built from the log the command writes, and
// the readers are checked by what the command makes of their results.
// Those tests link this rather than the command (zentavo_testklick), so
// their own code still cannot include it.

#include "base/fenster.h"

// Runs the command on the window's two texts; a fault that ends it leaves
// as it leaves Berechnen.
void Klicken(TFensterSicht& Form);
