#pragma once
// Normalisation of an input text and detection of its kind.

#include <array>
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
// The parameter letters of a text in the existing notation, in the order
// written (0 for none).
std::array<char32_t, 2> ParameterImText(const Text& s);

}  // namespace zentavo::input
