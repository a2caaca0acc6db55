#include "input/leser.h"
#include "input/zerlegung.h"

namespace zentavo::input {

namespace {

// The sum of the first positions of the five parameter letters; in a line
// only one occurs, so this is its position. One pass over the text rather
// than a search for each letter.
Stelle BuchstabenPosition(const Text& s) {
  Stelle Summe = 0;
  unsigned Gesehen = 0;
  for (std::size_t i = 0; i < s.size(); ++i) {
    const unsigned k = static_cast<unsigned char>(s[i]) - static_cast<unsigned>('r');
    if (k < 5 && !(Gesehen & 1u << k)) {
      Gesehen |= 1u << k;
      Summe += static_cast<Stelle>(i) + 1;
    }
  }
  return Summe;
}

// At most this many characters, from the support point's "(" on, move to
// the front when the parameter term stands first.
const Stelle Verschiebegrenze = 80;

// A line whose support point comes first: the first triple of the text,
// and the direction from what is left when everything up to the letter
// goes; a "-" before the letter negates it.
void StuetzpunktVornZerlegen(const Text& s, TZahlbauTripel& A, TZahlbauTripel& U) {
  TripelZerlegen(s, A);
  const Stelle L = BuchstabenPosition(s);
  TripelZerlegen(s, U, L + 1);
  if (ZeichenIst(s, L - 1, '-')) Negieren(U);
}

}  // namespace

void GeradeZerlegen(const Text& s, TZahlbauTripel& A, TZahlbauTripel& U) {
  const Stelle L = BuchstabenPosition(s);
  if (L >= Position('(', s)) {
    StuetzpunktVornZerlegen(s, A, U);
    return;
  }
  // The parameter term comes first: move the support point to the front,
  // skipping the bracket that directly follows the letter.
  const Stelle q = ZeichenSuchen(L + 2, '(', s);
  Text Rest = s;
  Entfernen(Rest, q, Verschiebegrenze);
  StuetzpunktVornZerlegen(Kopie(s, q, Verschiebegrenze) + Rest, A, U);
  if (ZeichenIst(s, q - 1, '-')) Negieren(A);
}

void GeradeLesen(Text s, TVektor& A, TVektor& U) {
  TObjektbau Objekt;
  BisherigeSchreibweiseZerlegen(s, oaGerade, Objekt);
  TVektor V, N;
  double D;
  ObjektAblegen(Objekt, {A, U, V, N, D});
}

}  // namespace zentavo::input
