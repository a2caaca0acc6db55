#pragma once
// A click on "Berechnen", as every window makes it (the desktop's and the
// browser's): the command writes the pair's block through the window, the
// path follows inside the block where the log is to hold it, and the
// block is closed. The click's reading, its lines, its analysis and its
// path are kept for the side view, built once where asked for.

#include <cstddef>
#include <optional>
#include <string>
#include <vector>

#include "analyse/analyse.h"
#include "base/fenster.h"
#include "command/berechnen.h"
#include "weg/weg.h"

namespace zentavo::klick {

struct TLetzteRechnung {
  zentavo::command::TRechnung Rechnung;
  std::vector<std::string> Zeilen;  // the lines the click wrote
  std::size_t Block = 0;            // how many of them are the block, to its last result line
  std::optional<zentavo::analyse::TAnalyse> Analyse;
  std::optional<zentavo::weg::TWeg> Weg;
  // Whether the click calculated: it wrote a block, or a fault ended one.
  // A text not understood, or a figure or sphere that is not calculated,
  // writes nothing.
  bool Gerechnet = false;
};

// The click on the window's two texts. WegInsProtokoll: the path's lines
// go into the log, before the block's separator. A fault of the
// calculation ends the block without its separator and is thrown on, for
// the window's message, after the path was written.
void Klicken(zentavo::base::TFensterSicht& Fenster, TLetzteRechnung& Letzte, bool WegInsProtokoll);

// The path of the last click that calculated.
const zentavo::weg::TWeg& LetzterWeg(TLetzteRechnung& Letzte);

}  // namespace zentavo::klick
