#pragma once
// Normalisation of an input text and detection of its kind.

#include <bitset>
#include <cstdint>

#include "input/texte.h"

enum TObjektArt : std::uint8_t { oaPunkt = 0, oaGerade = 1, oaEbenePF = 2, oaEbeneNF = 3 };

extern const char* const ObjektNamen[4];

using TZeichenMenge = std::bitset<256>;

Text LeerzeichenEntfernen(const Text& s);
int ParameterAnzahl(const TZeichenMenge& Menge);
void ObjektArtErkennen(const Text& s, TObjektArt& Art);
