#pragma once
// A click on "Berechnen" in a window, as the window makes it with the
// solution path off: the pair's block, then the separator that closes it;
// a fault leaves as EFehler with the block as far as it got, unclosed; a
// text not understood writes nothing, nor does a pair with a figure that
// is not calculated.
// The tests of the layers below the command link this (zentavo_testklick)
// rather than the command, so their own code still cannot include it.

#include "base/fenster.h"

using namespace zentavo::base;

void Klicken(TFensterSicht& Form);
