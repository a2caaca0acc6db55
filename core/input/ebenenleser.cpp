#include "input/leser.h"
#include "input/zerlegung.h"

namespace zentavo::input {

namespace {

bool IstZiffer(char c) {
  return c >= '0' && c <= '9';
}

// The nearest position before Vor holding c; 0 when there is none.
Stelle LetztesVor(Stelle Vor, char c, const Text& s) {
  for (Stelle i = Vor - 1; i >= 1; --i)
    if (s[i - 1] == c) return i;
  return 0;
}

// The stretch [Anfang, Ende] of the normal's triple: directly behind the
// "x", or else the last bracketed triple before it with a "-" in front.
// A text with neither gives an empty stretch, so the normal reads as zero
// with the conversion report.
void NormalenStrecke(const Text& s, Stelle X, Stelle& Anfang, Stelle& Ende) {
  if (ZeichenSuchen(X, '(', s) == X + 1) {
    Anfang = X + 1;
    Ende = ZeichenSuchen(X, ')', s);
    return;
  }
  Ende = LetztesVor(X, ')', s);
  Anfang = Ende > 0 ? LetztesVor(Ende, '(', s) : 0;
  if (Anfang == 0) {
    Ende = -1;
    return;
  }
  if (ZeichenIst(s, Anfang - 1, '-')) --Anfang;
}

// The constant c of "N x - c": from the first to the last digit, with a
// "w" in front and one or two minus signs before it. The number is D = c,
// so its sign is the opposite of the signs in front. A text without a
// digit has c = 0, which converts without a report; the log's D is then
// -0.
void KonstanteZerlegen(const Text& s, TZahlbau& D) {
  Stelle f = 0, l = 0;
  for (Stelle i = 1; i <= static_cast<Stelle>(s.size()); ++i)
    if (IstZiffer(s[i - 1])) {
      if (f == 0) f = i;
      l = i;
    }
  if (f == 0) {
    BisherigeZahlSetzen("0", lrKonstante, D);
    D.Terme[0].Negativ = true;
    return;
  }
  // A "w" in front goes with the number.
  const Stelle Anfang = ZeichenIst(s, f - 1, 'w') ? f - 1 : f;
  BisherigeZahlSetzen(Ausschnitt(s, Anfang, l - Anfang + 1), lrKonstante, D);
  // The second test makes a minus in front of the "w" count.
  D.Terme[0].Negativ = ZeichenIst(s, f - 1, '-') == ZeichenIst(s, f - 2, '-');
}

}  // namespace

void EbeneNFZerlegen(const Text& s, TZahlbauTripel& N, TZahlbau& D) {
  const Stelle X = Position('x', s);
  const bool Negiert = ZeichenIst(s, X - 1, '-');
  Stelle Anfang, Ende;
  NormalenStrecke(s, X, Anfang, Ende);
  TripelZerlegen(Ausschnitt(s, Anfang, Ende - Anfang + 1), N);
  if (Negiert) Negieren(N);
  Text Rest = s;
  Entfernen(Rest, Anfang, Ende - Anfang + 1);
  KonstanteZerlegen(Rest, D);
}

void EbenePFZerlegen(const Text& s, TZahlbauTripel& A, TZahlbauTripel& U, TZahlbauTripel& V) {
  // The first parameter letter, whichever it is.
  const std::size_t Buchstabe = s.find_first_of("rstuv");
  const Stelle i = Buchstabe == Text::npos ? 0 : static_cast<Stelle>(Buchstabe) + 1;
  const bool Negiert = ZeichenIst(s, i - 1, '-');
  const Stelle a = ZeichenSuchen(i, '(', s);
  const Stelle b = ZeichenSuchen(i, ')', s);
  TripelZerlegen(Ausschnitt(s, a, b - a + 1), V);
  if (Negiert) Negieren(V);
  // The term goes with the sign that joins it to the rest.
  Text Rest = s;
  if (i > 1)
    Entfernen(Rest, i - 1, b - i + 2);
  else
    Entfernen(Rest, 1, b);
  GeradeZerlegen(Rest, A, U);
}

void EbeneNFLesen(Text s, TVektor& N, double& D) {
  TObjektbau Objekt;
  BisherigeSchreibweiseZerlegen(s, oaEbeneNF, Objekt);
  TVektor P, U, V;
  ObjektAblegen(Objekt, {P, U, V, N, D});
}

void EbenePFLesen(Text s, TVektor& A, TVektor& U, TVektor& V) {
  TObjektbau Objekt;
  BisherigeSchreibweiseZerlegen(s, oaEbenePF, Objekt);
  TVektor N;
  double D;
  ObjektAblegen(Objekt, {A, U, V, N, D});
}

}  // namespace zentavo::input
