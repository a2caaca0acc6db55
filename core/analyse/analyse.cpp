#include "analyse/analyse.h"

#include <algorithm>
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

// A whole number x >= 0 as m 2^e, m its leading 64 bits: exact in long
// double, whose significand holds 64 bits.
long double Fuehrend(const mpz_class& x, long& e) {
  e = std::max(0L, static_cast<long>(mpz_sizeinbase(x.get_mpz_t(), 2)) - 64);
  mpz_class m;
  mpz_tdiv_q_2exp(m.get_mpz_t(), x.get_mpz_t(), static_cast<mp_bitcnt_t>(e));
  return static_cast<long double>(m.get_ui());
}

// A fraction q >= 0 in extended precision. Not through a double: a squared
// sine of a tiny angle can lie below the smallest double, and a double has
// 11 bits fewer than the angle is computed with.
long double Naeherung(const mpq_class& q) {
  long eZ = 0, eN = 0;
  const long double z = Fuehrend(q.get_num(), eZ), n = Fuehrend(q.get_den(), eN);
  return std::ldexp(z / n, static_cast<int>(eZ - eN));
}
long double Naeherung(long double x) {
  return x;
}

// The angle from both squares: atan2 of the sine over the cosine keeps
// every digit at 0 and 90 degrees, where acos or asin of a value near 1
// loses them.
template <class Z>
TWinkelwert Winkelwert(const TWinkelquadrate<Z>& Q, bool& Exakt) {
  TWinkelwert W;
  W.Sinus = Q.Sinus;
  W.Trig = Wurzelwert(Q.Trig, Exakt);
  W.Grad = Grad(Q.Trig, Q.Sinus);
  if (!W.Grad.Exakt) {
    const long double Trig = std::sqrt(Naeherung(Q.Trig)), Gegen = std::sqrt(Naeherung(Q.Gegen));
    const long double Bogen = Q.Sinus ? std::atan2(Trig, Gegen) : std::atan2(Gegen, Trig);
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
  if (P.Winkel) A.Winkel = Winkelwert(*P.Winkel, A.Exakt);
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
    if (!A.Exakt) {
      A.Rundung = TRundungsgrund::Wurzelziehen;
      A.Hinweise.push_back("Eine Wurzel ließ sich in den Grenzen der exakten Rechnung nicht vereinfachen.");
    }
  } else {
    A.Hinweise.push_back(
        "Eine Zahl ist nicht exakt (Wurzel einer Nichtquadratzahl) oder überschreitet die Grenzen der exakten "
        "Rechnung; alle Werte in erweiterter Genauigkeit.");
    Fuellen(A, Naeherungswerte(B1), Naeherungswerte(B2), MitWeg);
    A.Rundung = MitWurzel(B1) || MitWurzel(B2) ? TRundungsgrund::Wurzel : TRundungsgrund::Grenze;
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
