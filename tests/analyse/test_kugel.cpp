// Spheres, on cases worked by hand (the hard ones checked with sympy): each
// exact value compared as the text a CAS reads, a point with a root part
// coordinate by coordinate as a + b*sqrt(n).

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "analyse/analyse.h"
#include "castexte.h"
#include "input/zerlegung.h"
#include "kugelbau.h"

using namespace zentavo::analyse;
using namespace zentavo::input;

namespace {

// The sphere of most cases: M(1|−2|3), r = 3.
const TKugelbau K0 = Mittelpunktsform("1 -2 3", "9");

TKugelergebnis Rechnen(const TKugelbau& K, const TObjektbau* Partner = nullptr, const TKugelbau* Zweite = nullptr,
                       bool MitWeg = false) {
  bool Exakt = true;
  TKugelergebnis R = KugelRechnen(K, 0, Partner, Zweite, MitWeg, Exakt);
  EXPECT_TRUE(Exakt);
  EXPECT_EQ(R.Fehler, "");
  return R;
}

// A point with a root part: each coordinate a + b*sqrt(n).
std::string Punkt(const TPunktwert& p) {
  if (!p.Exakt) return "null";
  std::string s = "(";
  for (int i = 0; i < 3; ++i) {
    TWurzelzahl w{0, 1, (*p.Exakt)[i]};
    if (p.Wurzel) w = {p.Wurzel->Faktoren[i], p.Wurzel->Radikand, (*p.Exakt)[i]};
    s += (i ? "|" : "") + CasText(w);
  }
  return s + ")";
}

std::string Punkt(const std::optional<TPunktwert>& p) {
  return p ? Punkt(*p) : "null";
}

std::string Punkte(const std::vector<TPunktwert>& Liste) {
  std::string s;
  for (const TPunktwert& p : Liste) s += (s.empty() ? "" : " ") + Punkt(p);
  return s;
}

std::string Summe(const std::optional<TWurzelsumme>& S) {
  if (!S || !S->Exakt) return "null";
  std::string s;
  for (const TWurzelzahl& w : *S->Exakt) s += (s.empty() ? "" : " + ") + CasText(w);
  return s;
}

// "2 1 2 = 15"
std::string Ebene(const std::optional<TEbenengleichung>& E) {
  if (!E || !E->Normale.Exakt || !E->Konstante.Exakt) return "null";
  const auto& n = *E->Normale.Exakt;
  return n[0].get_str() + " " + n[1].get_str() + " " + n[2].get_str() + " = " + CasText(*E->Konstante.Exakt);
}

// A pair as read, with the spheres set by hand.
TPaarLesung Lesung(const std::string& Text1, const std::string& Text2, const std::optional<TKugelbau>& Kugel1,
                   const std::optional<TKugelbau>& Kugel2) {
  TPaarLesung L;
  PaarLesen(Text1, Text2, L);
  L.Kugel = {Kugel1, Kugel2};
  return L;
}

std::string Lage(const TKugelergebnis& R) {
  return R.Lage ? KugellageWort(*R.Lage) : "keine";
}

}  // namespace

// A sphere alone, from each form: centre, radius, the expanded form, surface
// area and volume as multiples of π.
TEST(Kugel, Allein) {
  const struct {
    TKugelbau K;
    const char *M, *r, *r2, *Linear, *Konstante, *Oberflaeche, *Volumen;
  } Faelle[] = {
      // c = 1 + 4 + 9 − 9 = 5; 4·9 = 36, 4/3·27 = 36
      {K0, "(1|-2|3)", "3", "9", "(-2|4|-6)", "5", "36", "36"},
      {Mittelpunktsform("0 0 0", "5"), "(0|0|0)", "sqrt(5)", "5", "(0|0|0)", "-5", "20", "20*sqrt(5)/3"},
      {MitRadius("1 -2 3", "3/2"), "(1|-2|3)", "3/2", "9/4", "(-2|4|-6)", "47/4", "9", "9/2"},
      // x² + y² + z² − 2x + 4y − 6z + 5 = 0: (x − 1)² + (y + 2)² + (z − 3)² = 14 − 5
      {Allgemein("1 1 1", "-2 4 -6", "5"), "(1|-2|3)", "3", "9", "(-2|4|-6)", "5", "36", "36"},
      {Allgemein("2 2 2", "-4 8 -12", "10"), "(1|-2|3)", "3", "9", "(-2|4|-6)", "5", "36", "36"},
      // 2x² + 2y² + 2z² − 2x − 1 = 0: x² − x − 1/2, M(1/2|0|0), r² = 1/4 + 1/2
      {Allgemein("2 2 2", "-2 0 0", "-1"), "(1/2|0|0)", "sqrt(3)/2", "3/4", "(-1|0|0)", "-1/2", "3", "sqrt(3)/2"},
      {Allgemein("-1 -1 -1", "0 0 0", "4"), "(0|0|0)", "2", "4", "(0|0|0)", "-4", "16", "32/3"},
      // r² = |MP|² = 4 + 1 + 4
      {DurchPunkt("1 -2 3", "3 -1 5"), "(1|-2|3)", "3", "9", "(-2|4|-6)", "5", "36", "36"},
      // M the midpoint, r² = |PQ|²/4 = (4 + 16 + 36)/4
      {Durchmesser("0 0 0", "2 -4 6"), "(1|-2|3)", "sqrt(14)", "14", "(-2|4|-6)", "0", "56", "56*sqrt(14)/3"},
  };
  for (const auto& Fall : Faelle) {
    const TKugelergebnis R = Rechnen(Fall.K);
    ASSERT_EQ(R.Kugeln.size(), 1u);
    const TKugel& k = R.Kugeln[0];
    EXPECT_EQ(Cas(k.Mittelpunkt), Fall.M);
    EXPECT_EQ(Cas(std::optional(k.Radius)), Fall.r) << Fall.M;
    EXPECT_EQ(Cas(std::optional(k.RadiusQuadrat)), Fall.r2) << Fall.M;
    EXPECT_EQ(Cas(k.Linear), Fall.Linear);
    EXPECT_EQ(Cas(std::optional(k.Konstante)), Fall.Konstante) << Fall.M;
    EXPECT_EQ(Cas(std::optional(k.Oberflaeche.Faktor)), Fall.Oberflaeche) << Fall.M;
    EXPECT_EQ(Cas(std::optional(k.Volumen.Faktor)), Fall.Volumen) << Fall.M;
    EXPECT_FALSE(R.Lage);
    EXPECT_FALSE(R.Weg);
  }
}

// The values of π-multiples and roots: mpmath at 50 digits, rounded once.
TEST(Kugel, Dezimalwerte) {
  const TKugelergebnis R = Rechnen(K0);
  EXPECT_EQ(R.Kugeln[0].Oberflaeche.Wert, 113.09733552923255);
  EXPECT_EQ(R.Kugeln[0].Radius.Wert, 3);
  const TKugelergebnis S = Rechnen(Durchmesser("0 0 0", "2 -4 6"));
  EXPECT_EQ(S.Kugeln[0].Oberflaeche.Wert, 175.92918860102841);
  EXPECT_EQ(S.Kugeln[0].Volumen.Wert, 219.4222493593946);
  const TKugelergebnis T = Rechnen(Mittelpunktsform("0 0 0", "5"));
  EXPECT_EQ(T.Kugeln[0].Volumen.Wert, 46.83209820693818);
}

// Numbers that make no sphere, named by their field.
TEST(Kugel, KeineKugel) {
  const struct {
    TKugelbau K;
    const char* Fehler;
  } Faelle[] = {
      // r² = 1 + 4 + 9 − 17
      {Allgemein("1 1 1", "-2 4 -6", "17"), "Objekt 1: keine Kugel: r² = \u22123"},
      {Allgemein("1 1 1", "-2 4 -6", "14"), "Objekt 1: keine Kugel: r² = 0"},
      // x² + y² + z² − x + 1 = 0: r² = 1/4 − 1
      {Allgemein("1 1 1", "-1 0 0", "1"), "Objekt 1: keine Kugel: r² = \u22123/4"},
      {Allgemein("1 2 1", "0 0 0", "-1"),
       "Objekt 1: keine Kugel: x1², x2² und x3² haben verschiedene Faktoren (1, 2, 1)"},
      {Allgemein("0 0 0", "1 0 0", "-1"), "Objekt 1: keine Kugel: x1², x2² und x3² fehlen"},
      {Mittelpunktsform("1 2 3", "-4"), "Objekt 1: keine Kugel: r² = \u22124"},
      {Mittelpunktsform("1 2 3", "0"), "Objekt 1: keine Kugel: r² = 0"},
      {MitRadius("1 2 3", "0"), "Objekt 1: keine Kugel: r² = 0"},
      {MitRadius("1 2 3", "-3"), "Objekt 1: keine Kugel: der Radius r = \u22123 ist negativ"},
      {DurchPunkt("1 2 3", "1 2 3"), "Objekt 1: keine Kugel: r² = 0"},
      {Durchmesser("1 2 3", "1 2 3"), "Objekt 1: keine Kugel: r² = 0"},
  };
  for (const auto& Fall : Faelle) {
    bool Exakt = true;
    const TKugelergebnis R = KugelRechnen(Fall.K, 0, nullptr, nullptr, false, Exakt);
    EXPECT_EQ(R.Fehler, Fall.Fehler);
    EXPECT_TRUE(R.Kugeln.empty());
  }
}

// A point inside, on, outside; the distance from the surface |MP| − r, the
// nearest and farthest points M ± r·MP/|MP|, the tangent plane on it.
TEST(Kugel, MitPunkt) {
  const struct {
    TKugelbau K;
    const char *P, *Lage, *Abstand, *Naechster, *Fernster, *Tangentialebene;
  } Faelle[] = {
      {K0, "(1,-2,3)", "innen", "3", "null", "null", "null"},
      {K0, "(2,-2,3)", "innen", "2", "(4|-2|3)", "(-2|-2|3)", "null"},
      // MP = (2|1|2), |MP| = 3; (2, 1, 2)·(3, −1, 5) = 15
      {K0, "(3,-1,5)", "auf", "0", "(3|-1|5)", "(-1|-3|1)", "2 1 2 = 15"},
      {K0, "(-1,-3,1)", "auf", "0", "(-1|-3|1)", "(3|-1|5)", "2 1 2 = -3"},
      // MP = (3|2|1), |MP| = √14; 3/√14 = 3·√14/14
      {K0, "(4,0,4)", "aussen", "sqrt(14) + -3", "(1 + 9*sqrt(14)/14|-2 + 3*sqrt(14)/7|3 + 3*sqrt(14)/14)",
       "(1 - 9*sqrt(14)/14|-2 - 3*sqrt(14)/7|3 - 3*sqrt(14)/14)", "null"},
      {K0, "(7,-2,3)", "aussen", "3", "(4|-2|3)", "(-2|-2|3)", "null"},
      // |MP| = √3, r = √2: √(2/3) = √6/3
      {Mittelpunktsform("0 0 0", "2"), "(1,1,1)", "aussen", "sqrt(3) + -sqrt(2)", "(sqrt(6)/3|sqrt(6)/3|sqrt(6)/3)",
       "(-sqrt(6)/3|-sqrt(6)/3|-sqrt(6)/3)", "null"},
      // |MP| = √8 = 2√2, r = √2: one root
      {Mittelpunktsform("0 0 0", "2"), "(2,2,0)", "aussen", "sqrt(2)", "(1|1|0)", "(-1|-1|0)", "null"},
      // |MP| = 1, r = √5
      {Mittelpunktsform("0 0 0", "5"), "(0,0,1)", "innen", "sqrt(5) + -1", "(0|0|sqrt(5))", "(0|0|-sqrt(5))", "null"},
  };
  for (const auto& Fall : Faelle) {
    const TObjektbau P = Objekt(Fall.P);
    const TKugelergebnis R = Rechnen(Fall.K, &P);
    EXPECT_EQ(R.Partner, TKugelpartner::Punkt);
    EXPECT_EQ(Lage(R), Fall.Lage) << Fall.P;
    EXPECT_EQ(Summe(R.Abstand), Fall.Abstand) << Fall.P;
    EXPECT_EQ(Punkt(R.Naechster), Fall.Naechster) << Fall.P;
    EXPECT_EQ(Punkt(R.Fernster), Fall.Fernster) << Fall.P;
    EXPECT_EQ(Ebene(R.Tangentialebene), Fall.Tangentialebene) << Fall.P;
  }
}

// A line: the points sorted by their parameter, the chord, the centre's
// distance and foot; the path's quadratic equation.
TEST(Kugel, MitGerade) {
  const struct {
    TKugelbau K;
    const char *G, *Lage, *Schnittpunkte, *Loesungen, *Sehne, *Abstand, *Lotfuss;
  } Faelle[] = {
      // through the centre: t² − 9 = 0
      {K0, "(1,-2,3)+r(1,0,0)", "sekante", "(-2|-2|3) (4|-2|3)", "-3 3", "6", "0", "(1|-2|3)"},
      // A − M = (3|0|−3): t² − 6t + 9 = 0
      {K0, "(4,-2,0)+r(0,0,1)", "tangente", "(4|-2|3)", "3", "null", "3", "(4|-2|3)"},
      // A − M = (4|2|−3): t² − 6t + 20 = 0, D = 9 − 20 < 0; the foot (5|0|3), d² = 20
      {K0, "(5,0,0)+r(0,0,1)", "passante", "", "", "null", "2*sqrt(5)", "(5|0|3)"},
      // A − M = (−1|2|0): t² − 2t − 4 = 0, t = 1 ∓ √5
      {K0, "(0,0,3)+r(1,0,0)", "sekante", "(1 - sqrt(5)|0|3) (1 + sqrt(5)|0|3)", "1 - sqrt(5) 1 + sqrt(5)", "2*sqrt(5)",
       "2", "(1|0|3)"},
      // the direction reversed: t² + 2t − 4 = 0, t = −1 ∓ √5, the points swap
      {K0, "(0,0,3)+r(-1,0,0)", "sekante", "(1 + sqrt(5)|0|3) (1 - sqrt(5)|0|3)", "-1 - sqrt(5) -1 + sqrt(5)",
       "2*sqrt(5)", "2", "(1|0|3)"},
      // M(1|0|0), r = 1, u = (1|1|0): 2t² − 2t = 0, t = 0 and 1; chord √2
      {Mittelpunktsform("1 0 0", "1"), "(0,0,0)+r(1,1,0)", "sekante", "(0|0|0) (1|1|0)", "0 1", "sqrt(2)", "sqrt(2)/2",
       "(1/2|1/2|0)"},
  };
  for (const auto& Fall : Faelle) {
    const TObjektbau G = Objekt(Fall.G);
    const TKugelergebnis R = Rechnen(Fall.K, &G, nullptr, true);
    EXPECT_EQ(R.Partner, TKugelpartner::Gerade);
    EXPECT_EQ(Lage(R), Fall.Lage) << Fall.G;
    EXPECT_EQ(Punkte(R.Schnittpunkte), Fall.Schnittpunkte) << Fall.G;
    ASSERT_TRUE(R.Weg);
    std::string Loesungen;
    for (const TZahlwert& t : R.Weg->Loesungen) Loesungen += (Loesungen.empty() ? "" : " ") + Cas(std::optional(t));
    EXPECT_EQ(Loesungen, Fall.Loesungen) << Fall.G;
    EXPECT_EQ(Cas(R.Sehne), Fall.Sehne) << Fall.G;
    EXPECT_EQ(Summe(R.Abstand), Fall.Abstand) << Fall.G;
    EXPECT_EQ(Punkt(R.Lotfusspunkt), Fall.Lotfuss) << Fall.G;
    EXPECT_EQ(Punkt(R.Beruehrpunkt), std::string(Fall.Lage) == "tangente" ? Fall.Schnittpunkte : "null");
  }
}

// The path's values of the line through (0|0|3) along (1|0|0).
TEST(Kugel, GeradeWeg) {
  const TObjektbau G = Objekt("(0,0,3)+r(1,0,0)");
  const TKugelweg W = *Rechnen(K0, &G, nullptr, true).Weg;
  EXPECT_EQ(Cas(W.Differenz), "(-1|2|0)");
  EXPECT_EQ(Cas(std::optional(W.Quadratisch)), "1");
  EXPECT_EQ(Cas(std::optional(W.Linear)), "-2");
  EXPECT_EQ(Cas(std::optional(W.Konstant)), "-4");
  EXPECT_EQ(Cas(std::optional(W.p)), "-2");
  EXPECT_EQ(Cas(std::optional(W.q)), "-4");
  EXPECT_EQ(Cas(std::optional(W.Diskriminante)), "5");
  EXPECT_EQ(Cas(std::optional(W.Lotparameter)), "1");
  // t₁ = 1 − √5 ≈ −1.2360679774997898 (mpmath)
  EXPECT_EQ(W.Loesungen[0].Wert, -1.2360679774997898);
}

// A plane: apart, touching, cutting in a circle (through the centre the
// circle's radius is r).
TEST(Kugel, MitEbene) {
  const struct {
    TKugelbau K;
    const char *E, *Lage, *Abstand, *Lotfuss, *Beruehrpunkt, *Kreismitte, *Kreisradius, *Ebene;
  } Faelle[] = {
      {K0, "(1,1,1)x-2", "schneidet", "0", "(1|-2|3)", "null", "(1|-2|3)", "3", "1 1 1 = 2"},
      {K0, "(0,0,-2)x-0", "beruehrt", "3", "(1|-2|0)", "(1|-2|0)", "null", "null", "0 0 1 = 0"},
      // n·M = −6, d − n·M = 3, |n|² = 9: λ = 1/3, d = 1, r′² = 8
      {K0, "(2,1,-2)x+3", "schneidet", "1", "(5/3|-5/3|7/3)", "null", "(5/3|-5/3|7/3)", "2*sqrt(2)", "2 1 -2 = -3"},
      {K0, "(1,0,0)x-10", "getrennt", "9", "(10|-2|3)", "null", "null", "null", "1 0 0 = 10"},
      {K0, "(0.5,0.5,0.5)x-1", "schneidet", "0", "(1|-2|3)", "null", "(1|-2|3)", "3", "1 1 1 = 2"},
      // the plane z = 3 in parametric form, through the centre
      {K0, "(1,-2,3)+r(1,0,0)+s(0,1,0)", "schneidet", "0", "(1|-2|3)", "null", "(1|-2|3)", "3", "0 0 1 = 3"},
      // M(0|0|0), r² = 3; x + y + z = 3 at distance √3
      {Mittelpunktsform("0 0 0", "3"), "(1,1,1)x-3", "beruehrt", "sqrt(3)", "(1|1|1)", "(1|1|1)", "null", "null",
       "1 1 1 = 3"},
  };
  for (const auto& Fall : Faelle) {
    const TObjektbau E = Objekt(Fall.E);
    const TKugelergebnis R = Rechnen(Fall.K, &E, nullptr, true);
    EXPECT_EQ(R.Partner, TKugelpartner::Ebene);
    EXPECT_EQ(Lage(R), Fall.Lage) << Fall.E;
    EXPECT_EQ(Summe(R.Abstand), Fall.Abstand) << Fall.E;
    EXPECT_EQ(Punkt(R.Lotfusspunkt), Fall.Lotfuss) << Fall.E;
    EXPECT_EQ(Punkt(R.Beruehrpunkt), Fall.Beruehrpunkt) << Fall.E;
    EXPECT_EQ(Ebene(R.Ebene), Fall.Ebene) << Fall.E;
    EXPECT_EQ(Ebene(R.Tangentialebene), std::string(Fall.Lage) == "beruehrt" ? Fall.Ebene : "null");
    EXPECT_EQ(Punkt(R.Schnittkreis ? std::optional(R.Schnittkreis->Mittelpunkt) : std::nullopt), Fall.Kreismitte);
    EXPECT_EQ(Cas(R.Schnittkreis ? std::optional(R.Schnittkreis->Radius) : std::nullopt), Fall.Kreisradius);
    if (R.Schnittkreis) {
      EXPECT_EQ(Ebene(R.Schnittkreis->Ebene), Fall.Ebene);
    }
  }
}

// Two spheres in every position; the circle's plane from subtracting the
// equations.
TEST(Kugel, ZweiKugeln) {
  const struct {
    TKugelbau K1, K2;
    const char *Lage, *Abstand, *Beruehrpunkt, *Kreismitte, *Kreisradius, *Ebene;
    int Aussen;  // -1 where none
  } Faelle[] = {
      {MitRadius("0 0 0", "1"), MitRadius("5 0 0", "2"), "getrennt", "5", "null", "null", "null", "null", -1},
      {MitRadius("0 0 0", "1"), MitRadius("3 0 0", "2"), "beruehrt_aussen", "3", "(1|0|0)", "null", "null", "null", -1},
      // d = √8 = √2 + √2; the point M1 + √(2/8)·(2|2|0)
      {Mittelpunktsform("0 0 0", "2"), Mittelpunktsform("2 2 0", "2"), "beruehrt_aussen", "2*sqrt(2)", "(1|1|0)",
       "null", "null", "null", -1},
      {MitRadius("0 0 0", "3"), MitRadius("1 0 0", "2"), "beruehrt_innen", "1", "(3|0|0)", "null", "null", "null", 0},
      {MitRadius("1 0 0", "2"), MitRadius("0 0 0", "3"), "beruehrt_innen", "1", "(3|0|0)", "null", "null", "null", 1},
      // 12x − 36 = 0: x = 3, r′² = 25 − 9
      {MitRadius("0 0 0", "5"), MitRadius("6 0 0", "5"), "schneidet", "6", "null", "(3|0|0)", "4", "1 0 0 = 3", -1},
      // d = 3 between 1 and 5; (4, 4, 2)·x − 16 = 0; distance 7/3 from M1,
      // r′² = 9 − 49/9 = 32/9, the centre M1 + 7/9·(2|2|1)
      {K0, Mittelpunktsform("3 0 4", "4"), "schneidet", "3", "null", "(23/9|-4/9|34/9)", "4*sqrt(2)/3", "2 2 1 = 8",
       -1},
      // √2 + √3 ≈ 3.15 > 3: cut; < 3.2: apart
      {Mittelpunktsform("0 0 0", "2"), Mittelpunktsform("3 0 0", "3"), "schneidet", "3", "null", "(4/3|0|0)",
       "sqrt(2)/3", "1 0 0 = 4/3", -1},
      {Mittelpunktsform("0 0 0", "2"), Mittelpunktsform("16/5 0 0", "3"), "getrennt", "16/5", "null", "null", "null",
       "null", -1},
      {MitRadius("0 0 0", "5"), MitRadius("1 0 0", "1"), "enthaelt", "1", "null", "null", "null", "null", 0},
      {MitRadius("1 0 0", "1"), MitRadius("0 0 0", "5"), "enthaelt", "1", "null", "null", "null", "null", 1},
      {Mittelpunktsform("1 -2 3", "4"), K0, "konzentrisch", "0", "null", "null", "null", "null", 1},
      {Allgemein("1 1 1", "-2 4 -6", "5"), K0, "identisch", "0", "null", "null", "null", "null", -1},
  };
  for (const auto& Fall : Faelle) {
    const TKugelergebnis R = Rechnen(Fall.K1, nullptr, &Fall.K2);
    const std::string Name = Cas(R.Kugeln[0].Mittelpunkt) + " " + Cas(R.Kugeln[1].Mittelpunkt);
    EXPECT_EQ(R.Partner, TKugelpartner::Kugel);
    EXPECT_EQ(Lage(R), Fall.Lage) << Name;
    EXPECT_EQ(Summe(R.Abstand), Fall.Abstand) << Name;
    EXPECT_EQ(Punkt(R.Beruehrpunkt), Fall.Beruehrpunkt) << Name;
    EXPECT_EQ(Punkt(R.Schnittkreis ? std::optional(R.Schnittkreis->Mittelpunkt) : std::nullopt), Fall.Kreismitte)
        << Name;
    EXPECT_EQ(Cas(R.Schnittkreis ? std::optional(R.Schnittkreis->Radius) : std::nullopt), Fall.Kreisradius) << Name;
    EXPECT_EQ(Ebene(R.Schnittkreis ? std::optional(R.Schnittkreis->Ebene) : std::nullopt), Fall.Ebene) << Name;
    EXPECT_EQ(R.Aussen.value_or(-1), Fall.Aussen) << Name;
  }
}

// The path of two spheres: M1M2, r1 + r2 and |r1 − r2|, the subtracted
// equations before they are reduced.
TEST(Kugel, ZweiKugelnWeg) {
  const TKugelbau K2 = Mittelpunktsform("3 0 4", "4");
  const TKugelweg W = *Rechnen(K0, nullptr, &K2, true).Weg;
  EXPECT_EQ(Cas(W.Verbindung), "(2|2|1)");
  EXPECT_EQ(Cas(std::optional(W.VerbindungQuadrat)), "9");
  EXPECT_EQ(Cas(std::optional(W.Radiensumme)), "5");
  EXPECT_EQ(Cas(std::optional(W.Radiendifferenz)), "1");
  // b1 − b2 = (−2|4|−6) − (−6|0|−8), c1 − c2 = 5 − 21
  EXPECT_EQ(Cas(W.Differenznormale), "(4|4|2)");
  EXPECT_EQ(Cas(std::optional(W.Differenzkonstante)), "-16");
  EXPECT_EQ(Cas(std::optional(W.KreisradiusQuadrat)), "32/9");
  const TKugelbau K3 = Mittelpunktsform("3 0 0", "3"), K4 = Mittelpunktsform("0 0 0", "2");
  const TKugelweg V = *Rechnen(K4, nullptr, &K3, true).Weg;
  EXPECT_EQ(Cas(std::optional(V.Radiensumme)), "null");
  EXPECT_EQ(V.Radiensumme.Wert, 3.1462643699419726);  // √2 + √3, mpmath
  EXPECT_EQ(Cas(std::optional(V.Radiendifferenz)), "null");
}

// A degenerate partner is named by its field.
TEST(Kugel, EntarteterPartner) {
  const TObjektbau G = Objekt("(1,2,3)+r(0,0,0)"), E = Objekt("(0,0,0)x-1");
  bool Exakt = true;
  EXPECT_EQ(KugelRechnen(K0, 0, &G, nullptr, false, Exakt).Fehler, "Objekt 2: die Gerade hat keine Richtung");
  EXPECT_EQ(KugelRechnen(K0, 0, &E, nullptr, false, Exakt).Fehler, "Objekt 2: die Ebene hat keinen Normalenvektor");
  EXPECT_EQ(KugelRechnen(K0, 1, &G, nullptr, false, Exakt).Fehler, "Objekt 1: die Gerade hat keine Richtung");
}

// Through Analysieren: the sphere in either field, the second of two
// spheres, a fault of the second field, a partner that does not convert.
TEST(Kugel, Analysieren) {
  TAnalyse A = Analysieren(Lesung("(4,0,4)", "", std::nullopt, K0));
  ASSERT_TRUE(A.Kugel);
  EXPECT_TRUE(A.Exakt);
  EXPECT_EQ(A.Kugel->Feld, 1);
  EXPECT_EQ(Lage(*A.Kugel), "aussen");
  EXPECT_EQ(Summe(A.Kugel->Abstand), "sqrt(14) + -3");
  EXPECT_EQ(A.Kugel->Abstand->Wert, 0.7416573867739414);  // √14 − 3, mpmath
  EXPECT_FALSE(A.Kugel->Weg);

  A = Analysieren(Lesung("", "", Mittelpunktsform("0 0 0", "1"), Allgemein("1 1 1", "-2 4 -6", "17")));
  EXPECT_EQ(A.Kugel->Fehler, "Objekt 2: keine Kugel: r² = \u22123");

  A = Analysieren(Lesung("", "", MitRadius("0 0 0", "1"), MitRadius("3 0 0", "2")), true);
  EXPECT_EQ(A.Kugel->Feld, 0);
  EXPECT_EQ(Lage(*A.Kugel), "beruehrt_aussen");
  EXPECT_EQ(Cas(A.Kugel->Kugeln[1].Mittelpunkt), "(3|0|0)");
  EXPECT_TRUE(A.Kugel->Weg);

  const TPaarLesung L = Lesung("", "(1,2,x)", K0, std::nullopt);
  ASSERT_FALSE(Umwandelbar(L.Objekt[1]));
  EXPECT_EQ(Analysieren(L).Kugel->NichtBerechnet, "Objekt 2: Fehler beim Umwandeln!");
}

// A typed root or a number beyond the exact limits: every value in
// extended precision, with the reason.
TEST(Kugel, NichtExakt) {
  TKugelbau Wurzel = Mittelpunktsform("0 0 0", "9");
  Wurzel.Mittelpunkt[0].Terme = {TZahlterm{"", "2", "", "", false}};
  TAnalyse A = Analysieren(Lesung("", "(0,0,0)", Wurzel, std::nullopt));
  EXPECT_FALSE(A.Exakt);
  EXPECT_EQ(A.Rundung, TRundungsgrund::Wurzel);
  EXPECT_EQ(A.Hinweise.size(), 1u);
  EXPECT_EQ(Lage(*A.Kugel), "innen");
  EXPECT_FALSE(A.Kugel->Abstand->Exakt);
  EXPECT_NEAR(A.Kugel->Abstand->Wert, 1.5857864376269049, 1e-15);  // 3 − √2
  EXPECT_FALSE(A.Kugel->Kugeln[0].Mittelpunkt.Exakt);
  EXPECT_NEAR(A.Kugel->Naechster->Wert[0], -1.5857864376269049, 1e-15);

  // 35 significant digits: r² = 9 + 10^-34
  A = Analysieren(
      Lesung("", "(0,0,3)+r(1,0,0)", Mittelpunktsform("1 -2 3", "9.0000000000000000000000000000000001"), std::nullopt));
  EXPECT_FALSE(A.Exakt);
  EXPECT_EQ(A.Rundung, TRundungsgrund::Grenze);
  EXPECT_EQ(Lage(*A.Kugel), "sekante");
  ASSERT_EQ(A.Kugel->Schnittpunkte.size(), 2u);
  EXPECT_FALSE(A.Kugel->Schnittpunkte[0].Exakt);
  EXPECT_NEAR(A.Kugel->Schnittpunkte[0].Wert[0], -1.2360679774997898, 1e-15);  // 1 − √5
  EXPECT_NEAR(A.Kugel->Schnittpunkte[1].Wert[0], 3.2360679774997898, 1e-15);

  // Fractions whose roots are too large to draw: the nearest and farthest
  // points from extended values, M ± r·MP/|MP|, on either side of M (by
  // mpmath at 60 digits).
  A = Analysieren(Lesung("",
                         "(1234567890.12345678901234567,2.71828182845904523536028747135,"
                         "-1.41421356237309504880168872421)",
                         Mittelpunktsform("1234567890.12345678901234567891 -987654321.098765432109876543211 "
                                          "314159265.358979323846264338327",
                                          "27182818284590452353602874713.5"),
                         std::nullopt));
  EXPECT_FALSE(A.Exakt);
  EXPECT_EQ(A.Rundung, TRundungsgrund::Wurzelziehen);
  const double N[] = {1234567890.123456789, 157114250096312.49298, -49975883686832.67184},
               W[] = {1234567890.123456789, -157116225404954.69051, 49976512005363.389798};
  for (int i = 0; i < 3; ++i) {
    EXPECT_NEAR(A.Kugel->Naechster->Wert[i], N[i], std::abs(N[i]) * 1e-15) << i;
    EXPECT_NEAR(A.Kugel->Fernster->Wert[i], W[i], std::abs(W[i]) * 1e-15) << i;
  }
}
