#include <cmath>

#include "base/arithmetik.h"
#include "input/leser.h"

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

// The constant: from the first to the last digit, with a "w" in front and
// one or two minus signs before it; 0 when the text holds no digit.
// Every failure of its conversion is reported, the overflow included.
double KonstanteLesen(const Text& s) {
  Stelle f = 0, l = 0;
  for (Stelle i = 1; i <= static_cast<Stelle>(s.size()); ++i)
    if (IstZiffer(s[i - 1])) {
      if (f == 0) f = i;
      l = i;
    }
  if (f == 0) return 0;
  Text Zahltext = Kopie(s, f, l - f + 1);
  if (ZeichenIst(s, f - 1, 'w')) Zahltext = "w" + Zahltext;
  const Stelle w = Position('w', Zahltext);
  if (w > 0) Entfernen(Zahltext, w, 1);
  Erweitert Wert;
  double Zahl = 0;
  if (ZahlUmwandeln(Zahltext, Wert) && PasstInDouble(Wert))
    Zahl = static_cast<double>(Wert);
  else
    UmwandlungsFehlerMelden(false);
  if (w > 0) Zahl = Ablegen(Wurzel(std::fabs(static_cast<Erweitert>(Zahl))));
  if (ZeichenIst(s, f - 1, '-')) Zahl = -Zahl;
  if (ZeichenIst(s, f - 2, '-')) Zahl = -Zahl;
  return Zahl;
}

}  // namespace

void EbeneNFLesen(Text s, TVektor& N, double& D) {
  const Stelle X = Position('x', s);
  const bool Negiert = ZeichenIst(s, X - 1, '-');
  Stelle Anfang, Ende;
  NormalenStrecke(s, X, Anfang, Ende);
  TripelLesen(Kopie(s, Anfang, Ende - Anfang + 1), N);
  Entfernen(s, Anfang, Ende - Anfang + 1);
  if (Negiert) Negieren(N);
  // N x - c = 0 means N . x = c.
  D = -KonstanteLesen(s);
}

void EbenePFLesen(Text s, TVektor& A, TVektor& U, TVektor& V) {
  Stelle i = 0;
  for (char c : {'r', 's', 't', 'u', 'v'}) {
    const Stelle p = Position(c, s);
    if (p > 0 && (i == 0 || p < i)) i = p;
  }
  const bool Negiert = ZeichenIst(s, i - 1, '-');
  const Stelle a = ZeichenSuchen(i, '(', s);
  const Stelle b = ZeichenSuchen(i, ')', s);
  TripelLesen(Kopie(s, a, b - a + 1), V);
  if (Negiert) Negieren(V);
  // The term goes with the sign that joins it to the rest.
  if (i > 1)
    Entfernen(s, i - 1, b - i + 2);
  else
    Entfernen(s, 1, b);
  GeradeLesen(s, A, U);
}
