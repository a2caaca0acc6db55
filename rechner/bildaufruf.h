#pragma once
// zentavo-rechner --bild: the picture of one pair as a file, drawn by the
// helper zentavo-bild, which alone loads Qt.

#include <string>

#include "bildwahl.h"

namespace zentavo::rechner {

// Writes the picture of the pair, 800 × 600 or at the scale the options ask
// for, as SVG (or PNG when the name does not end in ".svg"); false when the
// file cannot be written, the picture cannot be made as asked or the
// helper cannot be run.
bool BildSchreiben(const std::string& Datei, const std::string& Objekt1, const std::string& Objekt2,
                   const TBildoptionen& Optionen);

}  // namespace zentavo::rechner
