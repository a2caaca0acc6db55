#include "input/erkennung.h"

#include <bit>
#include <cstring>

namespace zentavo::input {

const char* const ObjektNamen[4] = {"Punkt", "Gerade", "Ebene (PF)", "Ebene (NF)"};

namespace {

const char ParameterBuchstaben[] = "rstuv";

// The letters r to x that occur in s, as the set of their characters. Only
// these decide the kind; they are gathered as bits of a register, since a
// set of all 256 characters updated in memory costs a store per character
// of every typed text.
TZeichenMenge BuchstabenVon(const Text& s) {
  std::uint32_t Bits = 0;
  for (unsigned char c : s) {
    const unsigned k = c - static_cast<unsigned>('r');
    if (k <= 'x' - 'r') Bits |= 1u << k;
  }
  TZeichenMenge Menge;
  for (; Bits != 0; Bits &= Bits - 1) Menge.set('r' + std::countr_zero(Bits));
  return Menge;
}

}  // namespace

Text LeerzeichenEntfernen(Text s) {
  // Every character is copied and only the blanks leave the position
  // unmoved: no branch on where the blanks fall.
  std::size_t n = 0;
  for (const char c : s) {
    s[n] = c;
    n += c != ' ';
  }
  s.resize(n);
  return s;
}

int ParameterAnzahl(const TZeichenMenge& Menge) {
  int Anzahl = 0;
  for (const char* c = ParameterBuchstaben; *c; ++c)
    if (Menge.test(static_cast<unsigned char>(*c))) ++Anzahl;
  return Anzahl;
}

void ObjektArtErkennen(const Text& s, TObjektArt& Art) {
  const TZeichenMenge Menge = BuchstabenVon(s);
  switch (ParameterAnzahl(Menge)) {
    case 0:
      Art = Menge.test('x') ? oaEbeneNF : oaPunkt;
      break;
    case 1:
      Art = oaGerade;
      break;
    default:
      Art = oaEbenePF;
      break;
  }
}

std::array<char32_t, 2> ParameterImText(const Text& s) {
  std::array<char32_t, 2> Buchstaben{};
  int n = 0;
  for (unsigned char c : s)
    if (n < 2 && c != 0 && std::strchr(ParameterBuchstaben, c) && (n == 0 || Buchstaben[0] != c)) Buchstaben[n++] = c;
  return Buchstaben;
}

}  // namespace zentavo::input
