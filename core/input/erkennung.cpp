#include "input/erkennung.h"

#include <algorithm>
#include <iterator>

const char* const ObjektNamen[4] = {"Punkt", "Gerade", "Ebene (PF)", "Ebene (NF)"};

namespace {

const char ParameterBuchstaben[] = "rstuv";

TZeichenMenge ZeichenMengeVon(const Text& s) {
  TZeichenMenge Menge;
  for (unsigned char c : s) Menge.set(c);
  return Menge;
}

}  // namespace

Text LeerzeichenEntfernen(const Text& s) {
  Text Ergebnis;
  Ergebnis.reserve(s.size());
  std::remove_copy(s.begin(), s.end(), std::back_inserter(Ergebnis), ' ');
  return Ergebnis;
}

int ParameterAnzahl(const TZeichenMenge& Menge) {
  int Anzahl = 0;
  for (const char* c = ParameterBuchstaben; *c; ++c)
    if (Menge.test(static_cast<unsigned char>(*c))) ++Anzahl;
  return Anzahl;
}

void ObjektArtErkennen(const Text& s, TObjektArt& Art) {
  const TZeichenMenge Menge = ZeichenMengeVon(s);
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
