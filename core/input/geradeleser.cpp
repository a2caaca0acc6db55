#include "input/leser.h"

namespace {

// The sum of the first positions of the five parameter letters; in a line
// only one occurs, so this is its position.
Stelle BuchstabenPosition(const Text& s) {
  Stelle Summe = 0;
  for (char c : {'r', 's', 't', 'u', 'v'}) Summe += Position(c, s);
  return Summe;
}

// At most this many characters, from the support point's "(" on, move to
// the front when the parameter term stands first.
const Stelle Verschiebegrenze = 80;

}  // namespace

void GeradeLesen(Text s, TVektor& A, TVektor& U) {
  Stelle L = BuchstabenPosition(s);
  bool StuetzpunktNegiert = false;
  if (L < Position('(', s)) {
    // The parameter term comes first: move the support point to the front,
    // skipping the bracket that directly follows the letter.
    const Stelle q = ZeichenSuchen(L + 2, '(', s);
    StuetzpunktNegiert = ZeichenIst(s, q - 1, '-');
    const Text Stuetzpunkt = Kopie(s, q, Verschiebegrenze);
    Entfernen(s, q, Verschiebegrenze);
    s = Stuetzpunkt + s;
  }
  TripelLesen(s, A);
  if (StuetzpunktNegiert) Negieren(A);

  L = BuchstabenPosition(s);
  const bool RichtungNegiert = ZeichenIst(s, L - 1, '-');
  Entfernen(s, 1, L);
  TripelLesen(s, U);
  if (RichtungNegiert) Negieren(U);
}
