#include "analyse/analyse.h"

#include <cmath>

#include "analyse/objektwerte.h"
#include "base/zaehler.h"
#include "input/zerlegung.h"

namespace zentavo::analyse {
using namespace zentavo::base;
using namespace zentavo::input;

namespace {

// The angle in degrees from the square of its cosine or sine: exact for
// 0, 30, 45, 60 and 90 degrees, the only ones whose trigonometric squares
// are 0, 1/4, 1/2, 3/4 and 1.
TZahlwert Grad(const mpq_class& TrigQuadrat, bool Sinus) {
  const int Kosinusgrad[] = {90, 60, 45, 30, 0};
  for (int i = 0; i <= 4; ++i)
    if (TrigQuadrat * 4 == i) {
      const int g = Sinus ? 90 - Kosinusgrad[i] : Kosinusgrad[i];
      return {TWurzelzahl{g, 1}, static_cast<double>(g)};
    }
  return {std::nullopt, 0};
}

TZahlwert Grad(long double, bool) {
  return {std::nullopt, 0};
}

long double Naeherung(const mpq_class& q) {
  return q.get_d();
}
long double Naeherung(long double x) {
  return x;
}

template <class Z>
TWinkelwert Winkelwert(const Z& TrigQuadrat, bool Sinus, bool& Exakt) {
  TWinkelwert W;
  W.Sinus = Sinus;
  W.Trig = Wurzelwert(TrigQuadrat, Exakt);
  W.Grad = Grad(TrigQuadrat, Sinus);
  if (!W.Grad.Exakt) {
    const long double t = std::sqrt(std::fmin(1.0L, Naeherung(TrigQuadrat)));
    const long double Bogen = Sinus ? std::asin(t) : std::acos(t);
    W.Grad.Wert = static_cast<double>(Bogen * 180 / 3.141592653589793238462643383279502884L);
  }
  return W;
}

bool MitWurzel(const TObjektbau& O) {
  const auto Zahl = [](const TZahlbau& z) {
    for (const TZahlterm& t : z.Terme)
      if (!t.Wurzel.empty() || !t.Nennerwurzel.empty()) return true;
    return false;
  };
  for (const TZahlbauTripel& T : O.T)
    for (const TZahlbau& z : T)
      if (Zahl(z)) return true;
  return Zahl(O.Konstante);
}

template <class Z>
void Fuellen(TAnalyse& A, const TWerte<Z>& O1, const TWerte<Z>& O2, bool MitWeg) {
  A.Objekte = {ObjektBeschreiben(O1, A.Exakt), ObjektBeschreiben(O2, A.Exakt)};
  if (O1.Entartet) A.Entartet.push_back(1);
  if (O2.Entartet) A.Entartet.push_back(2);
  if (!A.Entartet.empty()) {
    A.Lage = TLage::entartet;
    if (MitWeg) WegObjekte(O1, O2, A.Weg.emplace());
    return;
  }
  if (MitWeg) A.Weg.emplace();
  const TPaar<Z> P = PaarRechnen(O1, O2, A.Weg ? &*A.Weg : nullptr);
  A.Lage = P.Lage;
  if (P.AbstandQuadrat) A.Abstand = Wurzelwert(*P.AbstandQuadrat, A.Exakt);
  if (P.TrigQuadrat) A.Winkel = Winkelwert(*P.TrigQuadrat, P.Sinus, A.Exakt);
  if (P.Schnittpunkt) A.Schnittpunkt = Punktwert(*P.Schnittpunkt);
  if (P.Schnittgerade)
    A.Schnittgerade = TGeradenwert{Punktwert(P.Schnittgerade->first), Punktwert(P.Schnittgerade->second)};
  for (const TVek<Z>& F : P.Lotfusspunkte) A.Lotfusspunkte.push_back(Punktwert(F));
  if (P.Spiegelpunkt) A.Spiegelpunkt = Punktwert(*P.Spiegelpunkt);
}

}  // namespace

TAnalyse Analysieren(const TPaarLesung& Lesung, bool MitWeg) {
  Zaehlen(Zaehler.Analysen);
  const TObjektbau &B1 = Lesung.Objekt[0], &B2 = Lesung.Objekt[1];
  TAnalyse A;
  const auto E1 = ExakteWerte(B1), E2 = ExakteWerte(B2);
  if (E1 && E2) {
    A.Exakt = true;
    Fuellen(A, *E1, *E2, MitWeg);
    if (!A.Exakt) A.Hinweise.push_back("Eine Wurzel ließ sich in den Grenzen der exakten Rechnung nicht vereinfachen.");
  } else {
    A.Hinweise.push_back(
        "Eine Zahl ist nicht exakt (Wurzel einer Nichtquadratzahl) oder überschreitet die Grenzen der exakten "
        "Rechnung; alle Werte in erweiterter Genauigkeit.");
    Fuellen(A, Naeherungswerte(B1), Naeherungswerte(B2), MitWeg);
    A.WurzelEingabe = MitWurzel(B1) || MitWurzel(B2);
  }
  for (int i = 0; i < 2; ++i) A.Objekte[i].Parameter = Lesung.Objekt[i].Parameter;
  return A;
}

TAnalyse Analysieren(const std::string& Text1, const std::string& Text2) {
  TPaarLesung Lesung;
  PaarLesen(Text1, Text2, Lesung);
  return Analysieren(Lesung);
}

}  // namespace zentavo::analyse
