#include "analyse/kugel.h"

#include <cmath>
#include <cstdio>
#include <utility>

#include "analyse/objektwerte.h"
#include "analyse/vektoren.h"

namespace zentavo::analyse {
using namespace zentavo::base;

namespace {

// ---- a number's text in a message, and values with roots ---------------

// The minus of the messages is the typographic one, U+2212.
std::string MitMinus(const std::string& s) {
  return !s.empty() && s[0] == '-' ? "\u2212" + s.substr(1) : s;
}

std::string Zahltext(const mpq_class& q) {
  return MitMinus(CasText(q));
}
std::string Zahltext(const TBruch& q) {
  return Zahltext(Gmp(q));
}

// Seven significant digits with a decimal comma.
std::string Zahltext(Erweitert x) {
  char Puffer[48];
  erw::Drucken(Puffer, sizeof Puffer, 7, 'g', x);
  std::string s = Puffer;
  for (char& c : s)
    if (c == '.') c = ',';
  return MitMinus(s);
}

// √q drawn once for several uses: exact where its square factors were
// found, and in extended precision.
struct TWurzel {
  std::optional<TWurzelzahl> Exakt;
  Erweitert Wert = 0;
};
TWurzel Ziehen(const mpq_class& q, bool& Exakt) {
  TWurzel w{WurzelAus(q), erw::sqrt(Naeherung(q))};
  if (!w.Exakt) Exakt = false;
  return w;
}
TWurzel Ziehen(const TBruch& q, bool& Exakt) {
  return Ziehen(Gmp(q), Exakt);
}
TWurzel Ziehen(Erweitert q, bool&) {
  return {std::nullopt, erw::sqrt(q)};
}

// √a / √b of two drawn roots without drawing again: q1·√n1 / (q2·√n2) =
// q1/(q2·n2)·√(n1·n2), and √(n1·n2) = g·√(n1/g · n2/g) with g = gcd(n1,
// n2), a product of coprime square-free numbers, so square-free.
TWurzel Quotient(const TWurzel& a, const TWurzel& b) {
  TWurzel w{std::nullopt, a.Wert / b.Wert};
  if (a.Exakt && b.Exakt) {
    const mpz_class g = gcd(a.Exakt->Radikand, b.Exakt->Radikand);
    w.Exakt = TWurzelzahl{a.Exakt->Faktor * g / (b.Exakt->Faktor * b.Exakt->Radikand),
                          (a.Exakt->Radikand / g) * (b.Exakt->Radikand / g)};
  }
  return w;
}

TZahlwert Wurzelzahlwert(const TWurzel& w) {
  if (w.Exakt) return {w.Exakt, Gerundet(*w.Exakt)};
  return {std::nullopt, static_cast<double>(w.Wert)};
}

// a + s·w (s = ±1) for a drawn root w.
TZahlwert PlusWurzel(const mpq_class& a, int s, const TWurzel& w) {
  if (!w.Exakt) return {std::nullopt, static_cast<double>(Naeherung(a) + s * w.Wert)};
  const TWurzelzahl x{s * w.Exakt->Faktor, w.Exakt->Radikand, a};
  return {x, Gerundet(x)};
}
TZahlwert PlusWurzel(const TBruch& a, int s, const TWurzel& w) {
  return PlusWurzel(Gmp(a), s, w);
}
TZahlwert PlusWurzel(Erweitert a, int s, const TWurzel& w) {
  return Zahlwert(a + s * w.Wert);
}

// M + w·v: each coordinate M_i + (f·v_i)·√n where w = f·√n is drawn.
TPunktwert Wurzelpunkt(const TVek<mpq_class>& M, const TVek<mpq_class>& v, const TWurzel& w) {
  TPunktwert p;
  if (!w.Exakt) {
    for (int i = 0; i < 3; ++i) p.Wert[i] = static_cast<double>(Naeherung(M[i]) + w.Wert * Naeherung(v[i]));
    return p;
  }
  if (w.Exakt->Radikand == 1) return Punktwert(Plus(M, Mal(w.Exakt->Faktor, v)));
  p.Exakt = M;
  TWurzelanteil& a = p.Wurzel.emplace();
  a.Radikand = w.Exakt->Radikand;
  for (int i = 0; i < 3; ++i) {
    a.Faktoren[i] = w.Exakt->Faktor * v[i];
    p.Wert[i] = Gerundet(TWurzelzahl{a.Faktoren[i], a.Radikand, M[i]});
  }
  return p;
}
TPunktwert Wurzelpunkt(const TVek<TBruch>& M, const TVek<TBruch>& v, const TWurzel& w) {
  return Wurzelpunkt(Gmp(M), Gmp(v), w);
}
TPunktwert Wurzelpunkt(const TVek<Erweitert>& M, const TVek<Erweitert>& v, const TWurzel& w) {
  return Punktwert(Plus(M, Mal(w.Wert, v)));
}

// A distance that is one root.
TWurzelsumme Einzelabstand(const TZahlwert& w) {
  TWurzelsumme s;
  if (w.Exakt) s.Exakt = std::vector{*w.Exakt};
  s.Wert = w.Wert;
  return s;
}

// A point's distance from the surface, √Groesser − √Kleiner of two drawn
// roots: one term where both roots have the same radicand. Where a root is
// not drawn, through the sum of the roots, which keeps the digits where
// the two are close.
template <class Z>
TWurzelsumme Wurzeldifferenz(const Z& Groesser, const Z& Kleiner, const TWurzel& g, const TWurzel& k) {
  if (!g.Exakt || !k.Exakt)
    return {std::nullopt, static_cast<double>((Naeherung(Groesser) - Naeherung(Kleiner)) / (g.Wert + k.Wert))};
  std::vector<TWurzelzahl> Glieder{*g.Exakt};
  if (g.Exakt->Radikand == k.Exakt->Radikand)
    Glieder[0].Faktor -= k.Exakt->Faktor;
  else
    Glieder.push_back({-k.Exakt->Faktor, k.Exakt->Radikand});
  return {Glieder, Gerundet(Glieder)};
}

// r1 + s·r2 of two radii, for the path: exact where it is one number
// a + q·√n (the radicands equal, or one of them 1), else only its double.
TZahlwert Radienverbindung(const TZahlwert& r1, const TZahlwert& r2, int s) {
  if (!r1.Exakt || !r2.Exakt) return {std::nullopt, r1.Wert + s * r2.Wert};
  const TWurzelzahl &a = *r1.Exakt, &b = *r2.Exakt;
  const std::vector<TWurzelzahl> Glieder{a, {s * b.Faktor, b.Radikand}};
  TZahlwert w{std::nullopt, Gerundet(Glieder)};
  if (a.Radikand == b.Radikand)
    w.Exakt = TWurzelzahl{a.Faktor + s * b.Faktor, a.Radikand};
  else if (b.Radikand == 1)
    w.Exakt = TWurzelzahl{a.Faktor, a.Radikand, s * b.Faktor};
  else if (a.Radikand == 1)
    w.Exakt = TWurzelzahl{s * b.Faktor, b.Radikand, a.Faktor};
  return w;
}

// k·r for the radius r = √r²: exact where r is; the π-multiples' value in
// extended precision, rounded once.
TPiwert Pivielfaches(const mpq_class& k, const mpq_class& r2, const TZahlwert& r, bool MitRadius) {
  const Erweitert Wert = Naeherung(k) * (MitRadius ? erw::sqrt(Naeherung(r2)) : 1) * Pi;
  TPiwert p{{std::nullopt, 0}, static_cast<double>(Wert)};
  if (!MitRadius) {
    p.Faktor = Zahlwert(k);
  } else if (r.Exakt) {
    const TWurzelzahl f{k * r.Exakt->Faktor, r.Exakt->Radikand};
    p.Faktor = {f, Gerundet(f)};
  } else {
    p.Faktor.Wert = static_cast<double>(Naeherung(k) * erw::sqrt(Naeherung(r2)));
  }
  return p;
}
TPiwert Pivielfaches(const TBruch& k, const TBruch& r2, const TZahlwert& r, bool MitRadius) {
  return Pivielfaches(Gmp(k), Gmp(r2), r, MitRadius);
}
TPiwert Pivielfaches(Erweitert k, Erweitert r2, const TZahlwert&, bool MitRadius) {
  const Erweitert f = k * (MitRadius ? erw::sqrt(r2) : 1);
  return {Zahlwert(f), static_cast<double>(f * Pi)};
}

// ---- the sphere ---------------------------------------------------------

// A sphere's numbers as its text gives them, then its centre and r².
template <class Z>
struct TKugelzahlen {
  TVek<Z> M{}, Quadrate{}, Linear{};
  std::array<TVek<Z>, 2> Punkte{};
  Z r{}, r2{}, Konstante{};
};

template <class Z>
struct TKugelpaar {
  std::vector<TKugelzahlen<Z>> Kugeln;  // one, or two for a pair of spheres
  std::optional<TWerte<Z>> Partner;
};

template <class Z, class Wandeln>
bool Tripelwert(const TZahlbauTripel& T, Wandeln& Zahl, TVek<Z>& v) {
  return Zahl(T[0], v[0]) && Zahl(T[1], v[1]) && Zahl(T[2], v[2]);
}

template <class Z, class Wandeln>
bool KugelzahlenBilden(const TKugelbau& B, Wandeln& Zahl, TKugelzahlen<Z>& K) {
  switch (B.Form) {
    case TKugelform::Mittelpunktsform:
      return Tripelwert(B.Mittelpunkt, Zahl, K.M) &&
             (B.RadiusGegeben ? Zahl(B.Radius, K.r) : Zahl(B.RadiusQuadrat, K.r2));
    case TKugelform::Allgemein:
      return Tripelwert(B.Quadrate, Zahl, K.Quadrate) && Tripelwert(B.Linear, Zahl, K.Linear) &&
             Zahl(B.Konstante, K.Konstante);
    case TKugelform::DurchPunkt:
      return Tripelwert(B.Mittelpunkt, Zahl, K.M) && Tripelwert(B.Punkte[0], Zahl, K.Punkte[0]);
    case TKugelform::Durchmesser:
      return Tripelwert(B.Punkte[0], Zahl, K.Punkte[0]) && Tripelwert(B.Punkte[1], Zahl, K.Punkte[1]);
  }
  return false;
}

// The centre and r² as the form gives them; why the numbers make no
// sphere, or empty. The expanded form k·x² + b·x + c = 0 with the same
// factor k of each square is, divided by k, (x + b/2k)² = (b/2k)² − c/k.
template <class Z>
std::string Ergaenzen(TKugelform Form, bool RadiusGegeben, TKugelzahlen<Z>& K) {
  Z Massstab = 0;  // the size of the terms r² is added up from
  switch (Form) {
    case TKugelform::Mittelpunktsform:
      if (RadiusGegeben) {
        if (K.r < 0) return "keine Kugel: der Radius r = " + Zahltext(K.r) + " ist negativ";
        K.r2 = K.r * K.r;
      }
      Massstab = K.r2;
      break;
    case TKugelform::Allgemein: {
      const Z k = K.Quadrate[0];
      if (!Gleich(K.Quadrate[1], k) || !Gleich(K.Quadrate[2], k))
        return "keine Kugel: x1², x2² und x3² haben verschiedene Faktoren (" + Zahltext(K.Quadrate[0]) + ", " +
               Zahltext(K.Quadrate[1]) + ", " + Zahltext(K.Quadrate[2]) + ")";
      if (Vorzeichen(k, Summe(K.Quadrate)) == 0) return "keine Kugel: x1², x2² und x3² fehlen";
      K.M = Mal(Z(-1 / (2 * k)), K.Linear);
      const Z c = K.Konstante / k;
      K.r2 = Quadrat(K.M) - c;
      Massstab = Z(Quadrat(K.M) + Betrag(c));
      break;
    }
    case TKugelform::DurchPunkt:
      K.r2 = Quadrat(Minus(K.Punkte[0], K.M));
      Massstab = Z(Quadrat(K.Punkte[0]) + Quadrat(K.M));
      break;
    case TKugelform::Durchmesser:
      K.M = Mitte(K.Punkte[0], K.Punkte[1]);
      K.r2 = Quadrat(Minus(K.Punkte[1], K.Punkte[0])) / 4;
      Massstab = Z(Quadrat(K.Punkte[0]) + Quadrat(K.Punkte[1]));
      break;
  }
  const int s = Vorzeichen(K.r2, Massstab);
  if (s > 0) return {};
  return "keine Kugel: r² = " + (s == 0 ? std::string("0") : Zahltext(K.r2));
}

template <class Z>
TKugel Kugelwerte(const TKugelbau& B, const TKugelzahlen<Z>& K, bool& Exakt) {
  TKugel k;
  k.Name = B.Name;
  k.Mittelpunkt = Punktwert(K.M);
  k.RadiusQuadrat = Zahlwert(K.r2);
  k.Radius = Wurzelwert(K.r2, Exakt);
  k.Linear = Punktwert(Mal(Z(-2), K.M));
  k.Konstante = Zahlwert(Z(Quadrat(K.M) - K.r2));
  k.Oberflaeche = Pivielfaches(Z(4 * K.r2), K.r2, k.Radius, false);
  k.Volumen = Pivielfaches(Z(Z(4) / 3 * K.r2), K.r2, k.Radius, true);
  k.Form = B.Form;
  k.Punktnamen = B.Punktnamen;
  for (int i = 0; i < 2; ++i) k.Punkte[i] = Punktwert(K.Punkte[i]);
  return k;
}

// ---- the partners -------------------------------------------------------

template <class Z>
void MitPunkt(const TKugelzahlen<Z>& K, const TVek<Z>& P, TKugelergebnis& R, bool& Exakt) {
  const TVek<Z> V = Minus(P, K.M);
  const Z D2 = Quadrat(V);
  const int s = Vorzeichen(Z(D2 - K.r2), Z(D2 + K.r2));
  R.Lage = s < 0 ? TKugellage::innen : s == 0 ? TKugellage::auf : TKugellage::aussen;
  // r as the sphere's values drew it, |MP| once for all its uses.
  const TWurzel r{R.Kugeln[0].Radius.Exakt, erw::sqrt(Naeherung(K.r2))}, d = Ziehen(D2, Exakt);
  if (s == 0)
    R.Abstand = Einzelabstand(Zahlwert(Z(0)));
  else
    R.Abstand = s > 0 ? Wurzeldifferenz(D2, K.r2, d, r) : Wurzeldifferenz(K.r2, D2, r, d);
  // M ± r·V/|V|.
  if (!IstNull(D2, [&] { return Z(Quadrat(P) + Quadrat(K.M)); })) {
    const TWurzel q = Quotient(r, d);
    R.Naechster = Wurzelpunkt(K.M, V, q);
    R.Fernster = Wurzelpunkt(K.M, Mal(Z(-1), V), q);
  }
  if (s == 0) R.Tangentialebene = Ebenengleichung(V, Skalar(V, P));
  if (!R.Weg) return;
  R.Weg->Verbindung = Punktwert(V);
  R.Weg->VerbindungQuadrat = Zahlwert(D2);
  R.Weg->VerbindungBetrag = Wurzelzahlwert(d);
}

// X = A + t·u into (x − m)² = r²: t² + p·t + q = 0.
template <class Z>
void MitGerade(const TKugelzahlen<Z>& K, const TWerte<Z>& G, TKugelergebnis& R, bool& Exakt) {
  const TVek<Z> Differenz = Minus(G.P, K.M);
  const Z a = Quadrat(G.U), b = 2 * Skalar(G.U, Differenz), c = Quadrat(Differenz) - K.r2;
  const Z p = b / a, q = c / a, Diskriminante = p * p / 4 - q;
  const Z tF = -p / 2;
  const TVek<Z> F = Plus(G.P, Mal(tF, G.U));
  R.Lotfusspunkt = Punktwert(F);
  R.Abstand = Einzelabstand(Wurzelwert(Quadrat(Minus(F, K.M)), Exakt));
  const int s = Vorzeichen(Diskriminante, Z(p * p / 4 + Betrag(q)));
  std::vector<TZahlwert> Loesungen;
  if (s < 0) {
    R.Lage = TKugellage::passante;
  } else if (s == 0) {
    R.Lage = TKugellage::tangente;
    R.Beruehrpunkt = Punktwert(F);
    R.Schnittpunkte = {*R.Beruehrpunkt};
    Loesungen = {Zahlwert(tF)};
  } else {
    R.Lage = TKugellage::sekante;
    // t₁ = −p/2 − √D < t₂ = −p/2 + √D.
    const TWurzel w = Ziehen(Diskriminante, Exakt);
    R.Schnittpunkte = {Wurzelpunkt(F, Mal(Z(-1), G.U), w), Wurzelpunkt(F, G.U, w)};
    Loesungen = {PlusWurzel(tF, -1, w), PlusWurzel(tF, 1, w)};
    R.Sehne = Wurzelwert(Z(4 * Diskriminante * a), Exakt);
  }
  if (!R.Weg) return;
  TKugelweg& W = *R.Weg;
  W.Differenz = Punktwert(Differenz);
  W.Quadratisch = Zahlwert(a);
  W.Linear = Zahlwert(b);
  W.Konstant = Zahlwert(c);
  W.p = Zahlwert(p);
  W.q = Zahlwert(q);
  W.Diskriminante = Zahlwert(Diskriminante);
  W.Loesungen = Loesungen;
  W.Lotparameter = Zahlwert(tF);
}

// The plane n·x = d with the sphere: the foot M′ = M + t·n of the centre,
// and the squared distance of the centre from the plane.
template <class Z>
struct TEbenenschnitt {
  TVek<Z> Fuss;
  Z AbstandQuadrat;
};

template <class Z>
TEbenenschnitt<Z> Ebenenschnitt(const TKugelzahlen<Z>& K, const TVek<Z>& N, const Z& D, TKugelergebnis& R,
                                bool& Exakt) {
  const Z f = Normierungsfaktor(N);
  const TVek<Z> n = Mal(f, N);
  const Z d = f * D, nm = Skalar(n, K.M), nn = Quadrat(n);
  const Z Ebenenlotparameter = (d - nm) / nn;
  const TEbenenschnitt<Z> S{Plus(K.M, Mal(Ebenenlotparameter, n)), Z((d - nm) * (d - nm) / nn)};
  R.Lotfusspunkt = Punktwert(S.Fuss);
  if (R.Weg) {
    R.Weg->NormaleMalMittelpunkt = Zahlwert(nm);
    R.Weg->NormaleQuadrat = Zahlwert(nn);
    R.Weg->Ebenenabstand = Wurzelwert(S.AbstandQuadrat, Exakt);
    R.Weg->BetragNormale = Wurzelwert(nn, Exakt);
    R.Weg->Ebenenlotparameter = Zahlwert(Ebenenlotparameter);
    R.Weg->KreisradiusQuadrat = Zahlwert(Z(K.r2 - S.AbstandQuadrat));
  }
  return S;
}

template <class Z>
void MitEbene(const TKugelzahlen<Z>& K, const TWerte<Z>& E, TKugelergebnis& R, bool& Exakt) {
  R.Ebene = Ebenengleichung(E.N, E.D);
  const TEbenenschnitt<Z> S = Ebenenschnitt(K, E.N, E.D, R, Exakt);
  R.Abstand = Einzelabstand(Wurzelwert(S.AbstandQuadrat, Exakt));
  const int s = Vorzeichen(Z(K.r2 - S.AbstandQuadrat), Z(K.r2 + S.AbstandQuadrat));
  if (s < 0) {
    R.Lage = TKugellage::getrennt;
  } else if (s == 0) {
    R.Lage = TKugellage::beruehrt;
    R.Beruehrpunkt = Punktwert(S.Fuss);
    R.Tangentialebene = R.Ebene;
  } else {
    R.Lage = TKugellage::schneidet;
    R.Schnittkreis = TSchnittkreis{Punktwert(S.Fuss), Wurzelwert(Z(K.r2 - S.AbstandQuadrat), Exakt), R.Ebene};
  }
}

// Two spheres of centre distance d = √D: d against r1 + r2 and |r1 − r2|
// without roots. With s = D − R1 − R2: d > r1 + r2 exactly when s > 0 and
// s² > 4·R1·R2; d > |r1 − r2| exactly when s >= 0 or s² < 4·R1·R2.
template <class Z>
void MitKugel(const TKugelzahlen<Z>& K1, const TKugelzahlen<Z>& K2, TKugelergebnis& R, bool& Exakt) {
  const TVek<Z> V = Minus(K2.M, K1.M);
  const Z D = Quadrat(V), R1 = K1.r2, R2 = K2.r2;
  R.Abstand = Einzelabstand(Wurzelwert(D, Exakt));
  if (R.Weg) {
    TKugelweg& W = *R.Weg;
    W.Verbindung = Punktwert(V);
    W.VerbindungQuadrat = Zahlwert(D);
    W.VerbindungBetrag = Wurzelwert(D, Exakt);
    const TZahlwert &r1 = R.Kugeln[0].Radius, &r2 = R.Kugeln[1].Radius;
    W.Radiensumme = Radienverbindung(r1, r2, 1);
    W.Radiendifferenz = Gleich(R1, R2) || R1 > R2 ? Radienverbindung(r1, r2, -1) : Radienverbindung(r2, r1, -1);
  }
  const bool Gleiche = Gleich(R1, R2);
  const int Groessere = R1 > R2 ? 0 : 1;
  if (IstNull(D, [&] { return Z(Quadrat(K1.M) + Quadrat(K2.M)); })) {
    R.Lage = Gleiche ? TKugellage::identisch : TKugellage::konzentrisch;
    if (!Gleiche) R.Aussen = Groessere;
    return;
  }
  const Z s = D - R1 - R2, s2 = s * s, P4 = 4 * R1 * R2;
  const int sv = Vorzeichen(s, Z(D + R1 + R2)), Vergleich = Vorzeichen(Z(s2 - P4), Z(s2 + P4));
  // The touching point from M1 along ±V: away from the larger sphere's
  // centre where the first is the smaller one inside it.
  const auto Beruehrung = [&](int Richtung) {
    R.Beruehrpunkt = Wurzelpunkt(K1.M, Mal(Z(Richtung), V), Ziehen(Z(R1 / D), Exakt));
  };
  if (sv > 0 && Vergleich > 0) {
    R.Lage = TKugellage::getrennt;
  } else if (sv >= 0 && Vergleich == 0) {
    R.Lage = TKugellage::beruehrt_aussen;
    Beruehrung(1);
  } else if (sv >= 0 || Vergleich < 0) {
    R.Lage = TKugellage::schneidet;
  } else {
    R.Lage = Vergleich == 0 ? TKugellage::beruehrt_innen : TKugellage::enthaelt;
    R.Aussen = Groessere;
    if (Vergleich == 0) Beruehrung(Groessere == 0 ? 1 : -1);
  }
  if (R.Lage != TKugellage::schneidet) return;
  // The first equation's expanded form minus the second's: (b1 − b2)·x +
  // (c1 − c2) = 0, the plane n·x = c2 − c1.
  const TVek<Z> n = Mal(Z(2), V);
  const Z c1 = Quadrat(K1.M) - R1, c2 = Quadrat(K2.M) - R2;
  if (R.Weg) {
    R.Weg->Differenznormale = Punktwert(n);
    R.Weg->Differenzkonstante = Zahlwert(Z(c1 - c2));
  }
  const TEbenenschnitt<Z> S = Ebenenschnitt(K1, n, Z(c2 - c1), R, Exakt);
  R.Lotfusspunkt.reset();
  R.Schnittkreis =
      TSchnittkreis{Punktwert(S.Fuss), Wurzelwert(Z(R1 - S.AbstandQuadrat), Exakt), Ebenengleichung(n, Z(c2 - c1))};
}

// ---- the pair -----------------------------------------------------------

std::string Objektname(int Feld) {
  return "Objekt " + std::to_string(Feld + 1) + ": ";
}

// Why the partner cannot be calculated with: a line without direction, a
// plane without normal.
template <class Z>
std::string Partnerfehler(const TWerte<Z>& O) {
  if (!O.Entartet) return {};
  return O.Art == oaGerade ? "die Gerade hat keine Richtung" : "die Ebene hat keinen Normalenvektor";
}

template <class Z>
TKugelergebnis Rechnen(const TKugelbau& B1, int Feld, const TKugelbau* B2, TKugelpaar<Z> Z2, bool MitWeg, bool& Exakt) {
  TKugelergebnis R;
  R.Feld = Feld;
  const int Andere = 1 - Feld;
  // The faults in the order of the fields.
  std::array<std::string, 2> Fehler;
  Fehler[Feld] = Ergaenzen(B1.Form, B1.RadiusGegeben, Z2.Kugeln[0]);
  if (B2) Fehler[Andere] = Ergaenzen(B2->Form, B2->RadiusGegeben, Z2.Kugeln[1]);
  if (Z2.Partner) Fehler[Andere] = Partnerfehler(*Z2.Partner);
  for (int f = 0; f < 2; ++f)
    if (!Fehler[f].empty()) {
      R.Fehler = Objektname(f) + Fehler[f];
      return R;
    }
  R.Kugeln.push_back(Kugelwerte(B1, Z2.Kugeln[0], Exakt));
  if (B2) R.Kugeln.push_back(Kugelwerte(*B2, Z2.Kugeln[1], Exakt));
  if (MitWeg) R.Weg.emplace();
  const TKugelzahlen<Z>& K = Z2.Kugeln[0];
  if (B2) {
    R.Partner = TKugelpartner::Kugel;
    MitKugel(K, Z2.Kugeln[1], R, Exakt);
  } else if (Z2.Partner) {
    const TWerte<Z>& O = *Z2.Partner;
    R.Punkt = Punktwert(O.P);
    if (O.Art == oaPunkt) {
      R.Partner = TKugelpartner::Punkt;
      MitPunkt(K, O.P, R, Exakt);
    } else if (O.Art == oaGerade) {
      R.Partner = TKugelpartner::Gerade;
      R.Richtung = Punktwert(O.U);
      MitGerade(K, O, R, Exakt);
    } else {
      R.Partner = TKugelpartner::Ebene;
      R.Punkt = {};
      MitEbene(K, O, R, Exakt);
    }
  }
  return R;
}

template <class Z, class Wandeln, class Objektwandeln>
bool PaarBilden(const TKugelbau& B1, const TKugelbau* B2, const TObjektbau* Partner, Wandeln Zahl, Objektwandeln Objekt,
                TKugelpaar<Z>& P) {
  P.Kugeln.resize(B2 ? 2 : 1);
  if (!KugelzahlenBilden(B1, Zahl, P.Kugeln[0])) return false;
  if (B2) return KugelzahlenBilden(*B2, Zahl, P.Kugeln[1]);
  if (Partner) P.Partner = Objekt(*Partner);
  return !Partner || P.Partner;
}

}  // namespace

TKugelergebnis KugelRechnen(const TKugelbau& Kugel1, int Feld, const TObjektbau* Partner, const TKugelbau* Kugel2,
                            bool MitWeg, bool& Exakt) {
  TKugelpaar<TBruch> Genau;
  const auto Bruch = [](const TZahlbau& z, TBruch& q) { return ExaktLesen(z, q); };
  if (PaarBilden(Kugel1, Kugel2, Partner, Bruch, ExakteBrueche, Genau))
    return Rechnen(Kugel1, Feld, Kugel2, std::move(Genau), MitWeg, Exakt);
  Exakt = false;
  TKugelpaar<Erweitert> Naeherung;
  const auto Wert = [](const TZahlbau& z, Erweitert& x) {
    x = NaeherungAusZahlbau(z);
    return true;
  };
  PaarBilden(Kugel1, Kugel2, Partner, Wert, Naeherungswerte, Naeherung);
  return Rechnen(Kugel1, Feld, Kugel2, std::move(Naeherung), MitWeg, Exakt);
}

const char* KugellageWort(TKugellage L) {
  static const char* const Woerter[] = {"innen",          "auf",      "aussen",       "passante",  "tangente",
                                        "sekante",        "getrennt", "beruehrt",     "schneidet", "beruehrt_aussen",
                                        "beruehrt_innen", "enthaelt", "konzentrisch", "identisch"};
  return Woerter[static_cast<int>(L)];
}

}  // namespace zentavo::analyse
