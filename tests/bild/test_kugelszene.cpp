// The picture of a sphere, on cases worked by hand (checked with sympy).
//
// Oblique view: u = x2 − x1/2, v = x3 − x1/2, the projection matrix
// P = [[−1/2, 1, 0], [−1/2, 0, 1]]. A sphere of radius r about M is drawn as
// the ellipse of the points m + d with dᵀ·(P·Pᵀ)⁻¹·d = r², where m is M's
// picture: P·Pᵀ = [[5/4, 1/4], [1/4, 5/4]], its inverse [[5/6, −1/6],
// [−1/6, 5/6]]; the eigenvalues 3/2 along (1 | 1) and 1 along (1 | −1) give
// the semi-axes r·√(3/2) and r. The free view is orthographic: a circle of
// radius r. The viewer looks along b = (2 | 1 | 1) in the oblique view; a
// point X of the sphere is hidden where (X − M)·b < 0: on the equator
// X − M = r·(cos t | sin t | 0) that is 2·cos t + sin t < 0, between the
// points r·(1 | −2 | 0)/√5 and r·(−1 | 2 | 0)/√5 where it meets the outline.

#include <gtest/gtest.h>

#include <cmath>
#include <functional>
#include <set>
#include <string>
#include <vector>

#include "bild/beschriftung.h"
#include "bild/ebenenflaeche.h"
#include "bild/kugelszene.h"
#include "bild/plan.h"
#include "bild/sichtbarkeit.h"
#include "bild/szenenteile.h"
#include "einfachschrift.h"
#include "freieansicht.h"

using namespace zentavo::bild;

namespace {

TPunktwert Punktwert(const TOrt& p) {
  TPunktwert w;
  w.Wert = {p[0], p[1], p[2]};
  return w;
}

TZahlwert Zahl(double x) {
  return {std::nullopt, x};
}

TKugel Kugel(const TOrt& M, double r) {
  TKugel k;
  k.Mittelpunkt = Punktwert(M);
  k.Radius = Zahl(r);
  k.RadiusQuadrat = Zahl(r * r);
  return k;
}

TKugelergebnis Allein(const TOrt& M, double r) {
  TKugelergebnis K;
  K.Kugeln = {Kugel(M, r)};
  return K;
}

// The sphere cut by the plane n·x = d in the circle about M' with radius r'.
TKugelergebnis Geschnitten(TKugelergebnis K, const TOrt& n, double d, const TOrt& M, double r) {
  K.Partner = TKugelpartner::Ebene;
  K.Lage = TKugellage::schneidet;
  K.Ebene = {Punktwert(n), Zahl(d)};
  K.Lotfusspunkt = Punktwert(M);
  K.Schnittkreis = TSchnittkreis{Punktwert(M), Zahl(r), K.Ebene};
  return K;
}

// A plan's pixel back in picture coordinates.
TBildort Bildkoordinaten(const TPlan& P, const TBildort& q) {
  return {(q[0] - P.Einpassung.x0) / P.Einpassung.Massstab, (P.Einpassung.y0 - q[1]) / P.Einpassung.Massstab};
}

// A scene of the spheres alone, without equators: every curve of its plan
// is an outline.
TSzene Nur(const std::vector<TKugelbild>& Kugeln) {
  TSzene S;
  S.Kugeln = Kugeln;
  S.Max = {5, 5, 5};
  return S;
}

std::vector<TBildort> AllePunkte(const TPlan& P) {
  std::vector<TBildort> q;
  for (const TPlankurve& K : P.Kurven)
    for (const TBildort& p : K.Punkte) q.push_back(Bildkoordinaten(P, p));
  return q;
}

struct TUmrissfall {
  TOrt M;
  double r;
};

class Umriss : public testing::TestWithParam<TUmrissfall> {};

TEST_P(Umriss, SchraegEineEllipseMitDenHalbachsenVonHand) {
  const auto& [M, r] = GetParam();
  const TPlan P = PlanBauen(Nur({{M, r, "K", TRolle::Objekt1}}), TAnsicht{}, 800, 600, Einfach);
  const TBildort m{M[1] - M[0] / 2, M[2] - M[0] / 2};
  const std::vector<TBildort> q = AllePunkte(P);
  ASSERT_GE(q.size(), 64u);
  double Groesste = 0, Kleinste = INFINITY;
  for (const TBildort& p : q) {
    const double du = p[0] - m[0], dv = p[1] - m[1];
    EXPECT_NEAR((5 * du * du - 2 * du * dv + 5 * dv * dv) / 6, r * r, 1e-9 * r * r);
    Groesste = std::max(Groesste, std::hypot(du, dv));
    Kleinste = std::min(Kleinste, std::hypot(du, dv));
  }
  // The samples reach the vertices within the polyline's fineness.
  EXPECT_NEAR(Groesste, r * std::sqrt(1.5), 1e-3 * r);
  EXPECT_NEAR(Kleinste, r, 1e-3 * r);
}

TEST_P(Umriss, FreiEinKreis) {
  const auto& [M, r] = GetParam();
  for (const TAnsicht& A : {Frei(30, 20), Frei(-75, 60), Frei(200, -10)}) {
    const TPlan P = PlanBauen(Nur({{M, r, "K", TRolle::Objekt1}}), A, 800, 600, Einfach);
    const TBildort m = Projizieren(A, M);
    for (const TBildort& p : AllePunkte(P)) EXPECT_NEAR(std::hypot(p[0] - m[0], p[1] - m[1]), r, 1e-9 * r);
  }
}

INSTANTIATE_TEST_SUITE_P(Kugeln, Umriss,
                         testing::Values(TUmrissfall{{0, 0, 0}, 1}, TUmrissfall{{1, 2, 3}, 2},
                                         TUmrissfall{{-4, 0.5, 2}, 0.25}, TUmrissfall{{10, -20, 30}, 15}));

// Smooth at 600 dpi: no chord strays from the circle by a twentieth of a
// dot (96/600 pixels), at the window's size and at 1 LE = 1 cm.
TEST(Kugelbild, GlattBei600dpi) {
  const TAnsicht A = Frei(30, 20);
  for (double PixelProLE : {0.0, PixelProZentimeter}) {
    const TPlan P = PlanBauen(Nur({{{1, 2, 3}, 6, "K", TRolle::Objekt1}}), A, 800, 600, Einfach, {PixelProLE, false});
    const TBildort m = Pixel(P.Einpassung, Projizieren(A, {1, 2, 3}));
    const double R = 6 * P.Einpassung.Massstab;
    for (const TPlankurve& K : P.Kurven)
      for (std::size_t i = 0; i + 1 < K.Punkte.size(); ++i) {
        const TBildort Mitte{(K.Punkte[i][0] + K.Punkte[i + 1][0]) / 2, (K.Punkte[i][1] + K.Punkte[i + 1][1]) / 2};
        EXPECT_LT(R - std::hypot(Mitte[0] - m[0], Mitte[1] - m[1]), 0.05 * 96 / 600);
      }
  }
}

// The equator of the sphere about M with radius r in the oblique view: the
// points of a curve whose pictures are images of r·(cos t | sin t | 0),
// solved back from the picture (u, v) − m = (y − x/2, −x/2). The picture
// decides what is hidden within a millionth of the radius: a ray that only
// grazes the sphere hides nothing.
TEST(Kugelbild, AequatorHintenGestricheltSchraeg) {
  const TOrt M{1, 2, 3};
  const double r = 2;
  const TSzene S = KugelszeneBauen(Allein(M, r), {});
  const TPlan P = PlanBauen(S, TAnsicht{}, 800, 600, Einfach);
  const TBildort m{M[1] - M[0] / 2, M[2] - M[0] / 2};
  int Gestrichelt = 0, Voll = 0;
  for (const TPlankurve& K : P.Kurven) {
    bool Aequator = true;
    std::vector<std::array<double, 2>> xy;
    for (const TBildort& q : K.Punkte) {
      const TBildort p = Bildkoordinaten(P, q);
      const double x = -2 * (p[1] - m[1]), y = p[0] - m[0] + x / 2;
      Aequator = Aequator && std::fabs(std::hypot(x, y) - r) < 1e-9;
      xy.push_back({x, y});
    }
    if (!Aequator) continue;
    const bool Hinten = K.Stil.Strich == TStrich::Gestrichelt;
    (Hinten ? Gestrichelt : Voll)++;
    for (const auto& [x, y] : xy)
      if (Hinten)
        EXPECT_LE(2 * x + y, 1e-5);
      else
        EXPECT_GE(2 * x + y, -1e-5);
    // Each half runs from one point where the equator meets the outline to
    // the other.
    const double w = r / std::sqrt(5.0);
    const std::set<int> Enden{static_cast<int>(std::lround(xy.front()[0] / w)),
                              static_cast<int>(std::lround(xy.back()[0] / w))};
    EXPECT_EQ(Enden, (std::set<int>{-1, 1}));
    for (const auto& Ende : {xy.front(), xy.back()}) EXPECT_NEAR(2 * Ende[0] + Ende[1], 0, 1e-5);
  }
  EXPECT_EQ(Gestrichelt, 1);
  EXPECT_EQ(Voll, 1);
}

// A segment through the unit sphere about O along x2, from (0 | −3 | 0) to
// (0 | 3 | 0): hidden inside the sphere, and behind it where the ray along
// b = (2 | 1 | 1) from (0 | y | 0) meets it: its distance from O,
// √(y² − y²/6), is below 1 for |y| < √30/5, and it runs towards the sphere
// for y < 0. Hidden for −√30/5 < y < 1.
TEST(Kugelbild, StreckeInUndHinterDerKugelVerdeckt) {
  const TSzene S = Nur({{{0, 0, 0}, 1, "K", TRolle::Objekt1}});
  const auto Teile = Teilstrecken({0, -3, 0}, {0, 3, 0}, S, TAnsicht{});
  ASSERT_EQ(Teile.size(), 3u);
  EXPECT_FALSE(Teile[0].Verdeckt);
  EXPECT_TRUE(Teile[1].Verdeckt);
  EXPECT_FALSE(Teile[2].Verdeckt);
  EXPECT_NEAR(Teile[1].A[1], -std::sqrt(30.0) / 5, 1e-12);
  EXPECT_NEAR(Teile[1].B[1], 1, 1e-12);
}

// The circle where a plane or a second sphere cuts the sphere lies on both.
// x3 = 1 cuts the sphere about (1 | 2 | 3) with r = 3 in the circle about
// (1 | 2 | 1) with r' = √(9 − 4) = √5; the spheres about (1 | 2 | 3) and
// (3 | 4 | 3), both with r = 3, cut in the plane x1 + x2 = 5 through the
// middle (2 | 3 | 3), d = 2√2, r' = √(9 − 2) = √7.
TEST(Kugelbild, SchnittkreisAufBeidenFlaechen) {
  const TKugelergebnis Ebene = Geschnitten(Allein({1, 2, 3}, 3), {0, 0, 1}, 1, {1, 2, 1}, std::sqrt(5.0));
  TKugelergebnis Zwei;
  Zwei.Kugeln = {Kugel({1, 2, 3}, 3), Kugel({3, 4, 3}, 3)};
  Zwei.Partner = TKugelpartner::Kugel;
  Zwei.Lage = TKugellage::schneidet;
  Zwei.Schnittkreis = TSchnittkreis{Punktwert({2, 3, 3}), Zahl(std::sqrt(7.0)), {Punktwert({1, 1, 0}), Zahl(5)}};
  const auto Abstand = [](const TOrt& a, const TOrt& b) { return std::sqrt(Skalar(Minus(a, b), Minus(a, b))); };
  const auto AufEbene = [](const TOrt& X) { return std::fabs(X[2] - 1) < 1e-12; };
  const auto AufKugel2 = [&](const TOrt& X) { return std::fabs(Abstand(X, {3, 4, 3}) - 3) < 1e-12; };
  for (const auto& [K, AufPartner] : {std::pair{Ebene, std::function<bool(const TOrt&)>(AufEbene)},
                                      std::pair{Zwei, std::function<bool(const TOrt&)>(AufKugel2)}}) {
    const TSzene S = KugelszeneBauen(K, {});
    int Schnittkreise = 0;
    for (const TKreis& k : S.Kreise) {
      if (k.Rolle != TRolle::Ergebnis) continue;
      ++Schnittkreise;
      for (int i = 0; i < 24; ++i) {
        const TOrt X = Kreispunkt(k, i * M_PI / 12);
        EXPECT_NEAR(Abstand(X, {1, 2, 3}), 3, 1e-12);
        EXPECT_TRUE(AufPartner(X));
      }
    }
    EXPECT_EQ(Schnittkreise, 1);
  }
}

// The plane's patch holds the whole circle where it cuts the sphere, also
// where the sphere is large beside the plane's trace triangle: x1 + x2 + x3
// = 3 meets the axes at 3, and cuts the sphere about (10 | 10 | 10) with
// r = 20 (d = 27/√3 = 9√3, r'² = 400 − 243 = 157) about M' = (1 | 1 | 1).
TEST(Kugelbild, EbeneHaeltDenSchnittkreis) {
  const TSzene S =
      KugelszeneBauen(Geschnitten(Allein({10, 10, 10}, 20), {1, 1, 1}, 3, {1, 1, 1}, std::sqrt(157.0)), {});
  ASSERT_EQ(S.Flaechen.size(), 1u);
  for (const TKreis& k : S.Kreise) {
    if (k.Rolle != TRolle::Ergebnis) continue;
    for (int i = 0; i < 36; ++i)
      EXPECT_TRUE(Intervall(S.Flaechen[0].Ecken, Kreispunkt(k, i * M_PI / 18), {0, 0, 0}).has_value());
  }
}

std::multiset<std::string> Beschriftungen(const TPlan& P) {
  std::multiset<std::string> s;
  for (const TBeschriftung& T : P.Texte)
    if (T.Teile.front().Fett) s.insert(Inhalt(T));
  return s;
}

struct TBeschriftungsfall {
  const char* Fall;
  TKugelergebnis K;
  std::multiset<std::string> Namen;  // with the axes' names
};

TKugelergebnis MitGerade() {
  // The line through (0 | 0 | 0) along (0 | 1 | 0) meets the sphere about
  // (1 | 2 | 3) with r = 5 where 1 + (t − 2)² + 9 = 25: t = 2 ± √15; the
  // foot of M is (0 | 2 | 0).
  TKugelergebnis K = Allein({1, 2, 3}, 5);
  K.Partner = TKugelpartner::Gerade;
  K.Lage = TKugellage::sekante;
  K.Punkt = Punktwert({0, 0, 0});
  K.Richtung = Punktwert({0, 1, 0});
  K.Schnittpunkte = {Punktwert({0, 2 - std::sqrt(15.0), 0}), Punktwert({0, 2 + std::sqrt(15.0), 0})};
  K.Lotfusspunkt = Punktwert({0, 2, 0});
  return K;
}

TKugelergebnis MitBeruehrebene() {
  // x3 = 0 touches the sphere about (1 | 2 | 3) with r = 3 in (1 | 2 | 0).
  TKugelergebnis K = Allein({1, 2, 3}, 3);
  K.Partner = TKugelpartner::Ebene;
  K.Lage = TKugellage::beruehrt;
  K.Ebene = {Punktwert({0, 0, 1}), Zahl(0)};
  K.Lotfusspunkt = K.Beruehrpunkt = Punktwert({1, 2, 0});
  return K;
}

TKugelergebnis MitPunkt() {
  TKugelergebnis K = Allein({1, 2, 3}, 2);
  K.Partner = TKugelpartner::Punkt;
  K.Lage = TKugellage::aussen;
  K.Punkt = Punktwert({4, 6, 3});
  return K;
}

TKugelergebnis AufDerKugel() {
  // P(3 | 4 | 4) lies on the sphere about (1 | 2 | 3) with r = 3: |MP|² =
  // 4 + 4 + 1; the tangent plane 2x1 + 2x2 + x3 = 18.
  TKugelergebnis K = Allein({1, 2, 3}, 3);
  K.Partner = TKugelpartner::Punkt;
  K.Lage = TKugellage::auf;
  K.Punkt = Punktwert({3, 4, 4});
  K.Tangentialebene = TEbenengleichung{Punktwert({2, 2, 1}), Zahl(18)};
  return K;
}

TKugelergebnis ZweiBeruehrend() {
  // |M1M2| = 5 = 2 + 3: they touch from outside in M1 + 2/5·(M2 − M1).
  TKugelergebnis K;
  K.Kugeln = {Kugel({0, 0, 0}, 2), Kugel({3, 4, 0}, 3)};
  K.Partner = TKugelpartner::Kugel;
  K.Lage = TKugellage::beruehrt_aussen;
  K.Beruehrpunkt = Punktwert({1.2, 1.6, 0});
  return K;
}

class Beschriftung : public testing::TestWithParam<TBeschriftungsfall> {};

// Every name is there once, and no two texts overlap; a sphere's name
// stands off its outline.
TEST_P(Beschriftung, NamenOhneUeberschneidung) {
  const TSzene S = KugelszeneBauen(GetParam().K, {});
  for (const TAnsicht& A : {TAnsicht{}, Frei(30, 20)}) {
    const TPlan P = PlanBauen(S, A, 800, 600, Einfach);
    EXPECT_EQ(Beschriftungen(P), GetParam().Namen) << GetParam().Fall;
    for (std::size_t i = 0; i < P.Texte.size(); ++i)
      for (std::size_t k = i + 1; k < P.Texte.size(); ++k)
        EXPECT_FALSE(Ueberlappen(P.Texte[i].Kasten, P.Texte[k].Kasten))
            << GetParam().Fall << ": " << Inhalt(P.Texte[i]) << " / " << Inhalt(P.Texte[k]);
    for (const TBeschriftung& T : P.Texte) {
      if (Inhalt(T).rfind('K', 0) != 0) continue;
      for (const TPlankurve& K : P.Kurven)
        for (const TBildort& p : K.Punkte)
          EXPECT_FALSE(p[0] > T.Kasten.x0 && p[0] < T.Kasten.x1 && p[1] > T.Kasten.y0 && p[1] < T.Kasten.y1)
              << GetParam().Fall << ": " << Inhalt(T) << " on a curve";
    }
  }
}

INSTANTIATE_TEST_SUITE_P(
    Paare, Beschriftung,
    testing::Values(TBeschriftungsfall{"allein", Allein({1, -2, 3}, 3), {"K", "M", "x1", "x2", "x3"}},
                    TBeschriftungsfall{"Gerade", MitGerade(), {"K", "M", "A", "S1", "S2", "F", "g", "x1", "x2", "x3"}},
                    TBeschriftungsfall{"Ebene", MitBeruehrebene(), {"K", "M", "B", "E", "x1", "x2", "x3"}},
                    TBeschriftungsfall{"Punkt", MitPunkt(), {"K", "M", "P", "x1", "x2", "x3"}},
                    TBeschriftungsfall{"Tangentialebene", AufDerKugel(), {"K", "M", "P", "T", "x1", "x2", "x3"}},
                    TBeschriftungsfall{"zwei", ZweiBeruehrend(), {"K1", "K2", "M1", "M2", "B", "x1", "x2", "x3"}}),
    [](const testing::TestParamInfo<TBeschriftungsfall>& i) { return std::string(i.param.Fall); });

// The region holds every sphere whole, and the axes reach beyond it.
TEST(Kugelbild, BereichHaeltDieKugelGanz) {
  for (const TKugelergebnis& K : {Allein({1, -2, 3}, 3), Allein({-10, 4, 0.5}, 0.5), ZweiBeruehrend()}) {
    const TSzene S = KugelszeneBauen(K, {});
    for (const TKugel& k : K.Kugeln)
      for (int i = 0; i < 3; ++i) {
        EXPECT_LE(S.Min[i], k.Mittelpunkt.Wert[i] - k.Radius.Wert);
        EXPECT_GE(S.Max[i], k.Mittelpunkt.Wert[i] + k.Radius.Wert);
      }
  }
}

// A sphere the analysis refused, or not calculated with its partner, leaves
// the axes alone.
TEST(Kugelbild, AbgelehntNurAchsen) {
  TKugelergebnis Fehler;
  Fehler.Fehler = "keine Kugel: r² = −3";
  TKugelergebnis Nicht;
  Nicht.NichtBerechnet = "Eine Figur wird nicht mit einer Kugel berechnet.";
  for (const TKugelergebnis& K : {Fehler, Nicht}) {
    const TSzene S = KugelszeneBauen(K, {});
    EXPECT_TRUE(S.Kugeln.empty());
    EXPECT_TRUE(S.Punkte.empty());
  }
}

}  // namespace
