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

// The angle from both squares: atan2 of the sine over the cosine keeps
// every digit at 0 and 90 degrees, where acos or asin of a value near 1
// loses them.
template <class Z>
TWinkelwert Winkelwert(const TWinkelquadrate<Z>& Q, bool& Exakt) {
  TWinkelwert W;
  W.Sinus = Q.Sinus;
  W.Trig = Wurzelwert(Q.Trig, Exakt);
  W.Grad = ExakterGrad(Q.Sinus ? Z(1 - Q.Trig) : Q.Trig, false);
  if (!W.Grad.Exakt) {
    const Erweitert Trig = erw::sqrt(Naeherung(Q.Trig)), Gegen = erw::sqrt(Naeherung(Q.Gegen));
    const Erweitert Bogen = Q.Sinus ? erw::atan2(Trig, Gegen) : erw::atan2(Gegen, Trig);
    W.Grad.Wert = static_cast<double>(Bogen * 180 / Pi);
  }
  return W;
}

bool MitWurzel(const TZahlbau& z) {
  for (const TZahlterm& t : z.Terme)
    if (!t.Wurzel.empty() || !t.Nennerwurzel.empty()) return true;
  return false;
}

// Every number an object's text spells.
void ZahlenSammeln(const TObjektbau& O, std::vector<const TZahlbau*>& Zahlen) {
  for (const TZahlbauTripel& T : O.T)
    for (const TZahlbau& z : T) Zahlen.push_back(&z);
  Zahlen.push_back(&O.Konstante);
}

// Why an analysis of these numbers is not exact, with its hint: a root of
// a result that could not be drawn, where every number is a fraction
// (Brueche); else a root of a non-square among them, or a number beyond
// the limits.
void RundungBegruenden(TAnalyse& A, const std::vector<const TZahlbau*>& Zahlen, bool Brueche) {
  const bool Wurzel = std::any_of(Zahlen.begin(), Zahlen.end(), [](const TZahlbau* z) { return MitWurzel(*z); });
  if (Brueche) {
    A.Rundung = TRundungsgrund::Wurzelziehen;
    A.Hinweise.push_back("Eine Wurzel ließ sich in den Grenzen der exakten Rechnung nicht vereinfachen.");
    return;
  }
  A.Rundung = Wurzel ? TRundungsgrund::Wurzel : TRundungsgrund::Grenze;
  A.Hinweise.push_back(
      "Eine Zahl ist nicht exakt (Wurzel einer Nichtquadratzahl) oder überschreitet die Grenzen der exakten "
      "Rechnung; alle Werte in erweiterter Genauigkeit.");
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

// Why the analysis of a figure or a sphere with these numbers is not
// exact, where it is not.
void Begruenden(TAnalyse& A, const std::vector<const TZahlbau*>& Zahlen) {
  if (A.Exakt) return;
  const bool Brueche =
      std::all_of(Zahlen.begin(), Zahlen.end(), [](const TZahlbau* z) { return BruchAusZahlbau(*z).has_value(); });
  RundungBegruenden(A, Zahlen, Brueche);
}

// The partner of a figure or a sphere in field p: none where its text is
// empty. The existing notation reads a number it cannot convert as 0;
// beside a figure or a sphere, which its log does not report, that would
// pass unnoticed: Fehler then says so.
const TObjektbau* Partnerobjekt(const TPaarLesung& Lesung, int p, std::string& Fehler) {
  if (Lesung.Text8[p].empty()) return nullptr;
  if (!Umwandelbar(Lesung.Objekt[p])) Fehler = "Objekt " + std::to_string(p + 1) + ": Fehler beim Umwandeln!";
  return &Lesung.Objekt[p];
}

// A figure alone (the other text empty) or with the other object.
void FigurAnalysieren(const TPaarLesung& Lesung, bool MitWeg, TAnalyse& A) {
  const int f = Lesung.Figur[0] ? 0 : 1, p = 1 - f;
  A.Exakt = true;
  if (Lesung.Figur[p]) {
    A.Figur.emplace().NichtBerechnet = "Zwei Figuren werden nicht miteinander berechnet.";
    return;
  }
  if (Lesung.Kugel[p]) {
    A.Figur.emplace().NichtBerechnet = "Eine Figur wird nicht mit einer Kugel berechnet.";
    return;
  }
  std::string Fehler;
  const TObjektbau* Partner = Partnerobjekt(Lesung, p, Fehler);
  if (!Fehler.empty()) {
    A.Figur.emplace().NichtBerechnet = Fehler;
    return;
  }
  const TFigurbau& F = *Lesung.Figur[f];
  A.Figur = FigurRechnen(F, Partner, MitWeg, A.Exakt);
  std::vector<const TZahlbau*> Zahlen;
  for (const auto* Liste : {&F.Ecken, &F.Kanten})
    for (const TZahlbauTripel& T : *Liste)
      for (const TZahlbau& z : T) Zahlen.push_back(&z);
  if (Partner) ZahlenSammeln(*Partner, Zahlen);
  Begruenden(A, Zahlen);
}

// Every number a sphere's text spells.
void KugelzahlenSammeln(const TKugelbau& K, std::vector<const TZahlbau*>& Zahlen) {
  for (const TZahlbauTripel* T : {&K.Mittelpunkt, &K.Quadrate, &K.Linear, &K.Punkte[0], &K.Punkte[1]})
    for (const TZahlbau& z : *T) Zahlen.push_back(&z);
  for (const TZahlbau* z : {&K.Radius, &K.RadiusQuadrat, &K.Konstante}) Zahlen.push_back(z);
}

// A sphere alone, with the other object, or two spheres (the first
// field's first).
void KugelAnalysieren(const TPaarLesung& Lesung, bool MitWeg, TAnalyse& A) {
  const int f = Lesung.Kugel[0] ? 0 : 1, p = 1 - f;
  A.Exakt = true;
  const TKugelbau* Zweite = Lesung.Kugel[p] ? &*Lesung.Kugel[p] : nullptr;
  std::string Fehler;
  const TObjektbau* Partner = Zweite ? nullptr : Partnerobjekt(Lesung, p, Fehler);
  if (!Fehler.empty()) {
    A.Kugel.emplace().NichtBerechnet = Fehler;
    return;
  }
  const TKugelbau& K = *Lesung.Kugel[f];
  A.Kugel = KugelRechnen(K, f, Partner, Zweite, MitWeg, A.Exakt);
  std::vector<const TZahlbau*> Zahlen;
  KugelzahlenSammeln(K, Zahlen);
  if (Zweite) KugelzahlenSammeln(*Zweite, Zahlen);
  if (Partner) ZahlenSammeln(*Partner, Zahlen);
  Begruenden(A, Zahlen);
}

}  // namespace

TAnalyse Analysieren(const TPaarLesung& Lesung, bool MitWeg) {
  Zaehlen(Zaehler.Analysen);
  if (MitFigur(Lesung)) {
    TAnalyse A;
    FigurAnalysieren(Lesung, MitWeg, A);
    return A;
  }
  if (MitKugel(Lesung)) {
    TAnalyse A;
    KugelAnalysieren(Lesung, MitWeg, A);
    return A;
  }
  const TObjektbau &B1 = Lesung.Objekt[0], &B2 = Lesung.Objekt[1];
  TAnalyse A;
  const auto E1 = ExakteBrueche(B1), E2 = ExakteBrueche(B2);
  if (E1 && E2) {
    A.Exakt = true;
    Fuellen(A, *E1, *E2, MitWeg);
  } else {
    Fuellen(A, Naeherungswerte(B1), Naeherungswerte(B2), MitWeg);
  }
  if (!A.Exakt) {
    std::vector<const TZahlbau*> Zahlen;
    ZahlenSammeln(B1, Zahlen);
    ZahlenSammeln(B2, Zahlen);
    RundungBegruenden(A, Zahlen, E1 && E2);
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
