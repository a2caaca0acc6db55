#pragma once
// zentavo-rechner --bild: the picture of one pair as a file, without a
// display.

#include <string>

// Writes the picture of the pair, 800 × 600, as SVG (or PNG when the name
// does not end in ".svg"); false when the file cannot be written.
bool BildSchreiben(const std::string& Datei, const std::string& Objekt1, const std::string& Objekt2);
