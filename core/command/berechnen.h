#pragma once
// The command "Berechnen": reads the two typed objects once, evaluates the
// pair and appends its block to the results log of the given window, up to
// the last result line. The caller closes the block (BlockAbschliessen),
// after adding what it adds there (the solution path), and hands the same
// reading to the analysis, the path and the picture.
// Errors that end the command (arithmetic faults) leave as EFehler; the
// caller shows them, and the record holds what was reached before.

#include <optional>

#include "base/fenster.h"
#include "base/lage.h"
#include "base/rechenstand.h"
#include "input/zerlegung.h"

namespace zentavo::command {
using namespace zentavo::base;
using namespace zentavo::input;

// What one calculation arrives at besides its lines.
struct TRechnung {
  TPaarLesung Lesung;           // the pair as read
  const char* Fall = nullptr;   // the case the log names; none before its line
  std::optional<TLage> Urteil;  // the verdict the log states; none where it states none
  TLogwerte Werte;              // the values of its result lines
};

// A record used again keeps its storage. False, with nothing written to
// the log and the reason in the error label, where a typed text is not
// understood (Ablehnungsmeldung): then there is no block to close. A pair
// with a figure or a sphere (MitFigurOderKugel) is only read: true, with nothing written; the
// caller writes its block with the figures' command (figur/figurblock.h).
bool Berechnen(TFensterSicht& Form, TRechnung& Rechnung);

// The separator line and the blank line that end a block.
void BlockAbschliessen(TFensterSicht& Form);

}  // namespace zentavo::command
