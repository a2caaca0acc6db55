#pragma once
// Normalisation of an input text and detection of its kind.

#include <bitset>
#include <cstdint>

#include "base/objektart.h"
#include "base/texte.h"

namespace zentavo::input {
using namespace zentavo::base;

extern const char* const ObjektNamen[4];

using TZeichenMenge = std::bitset<256>;

// The text without its blanks (code 32); an rvalue is cleaned in place.
Text LeerzeichenEntfernen(Text s);
int ParameterAnzahl(const TZeichenMenge& Menge);
void ObjektArtErkennen(const Text& s, TObjektArt& Art);

}  // namespace zentavo::input
