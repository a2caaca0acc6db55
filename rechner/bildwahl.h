#pragma once
// The picture's options of zentavo-rechner --bild, which it hands on to its
// helper zentavo-bild word for word: one list of options for both.

#include <CLI/CLI.hpp>
#include <optional>
#include <string>
#include <vector>

#include "bild/projektion.h"
#include "bild/szene.h"

namespace zentavo::rechner {

struct TBildoptionen {
  std::string Ansicht = "schraeg";
  bool Massstab = false, Kaestchen = false, Koordinatenwege = false;
  int Dpi = 96;
};

// Adds --ansicht, --massstab, --kaestchen, --koordinatenwege and --dpi,
// each checked as it is read.
void BildoptionenAnmelden(CLI::App& Befehl, TBildoptionen& Optionen);
// Whether any of them was given.
bool BildoptionenGegeben(const CLI::App& Befehl);
// The options as words of a call.
std::vector<std::string> Bildargumente(const TBildoptionen& Optionen);

// "schraeg" the oblique view, "frei" the free view as the window first
// turns it, "DREHUNG,NEIGUNG" a free view in degrees (the tilt from −89 to
// 89); nothing for any other text.
std::optional<zentavo::bild::TAnsicht> AnsichtLesen(const std::string& Text);

// The pair's picture as the options ask: its scene and its view, whose
// hints it writes to standard error, as every picture of the calculator.
struct TBildauftrag {
  zentavo::bild::TSzene Szene;
  zentavo::bild::TAnsicht Ansicht;
};
TBildauftrag BildauftragBauen(const std::string& Objekt1, const std::string& Objekt2, const TBildoptionen& Optionen);

}  // namespace zentavo::rechner
