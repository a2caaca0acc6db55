// The scene of a pair and its projections, without Qt. Picture coordinates
// are in units of the x2 and x3 axes (1 LE = 1 cm in the notebook): in the
// oblique view one unit of x1 is the diagonal of a half-centimetre square,
// ½√2 cm at 45° to the lower left, that is ½ left and ½ down.

#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <set>
#include <string>
#include <vector>

#include "bild/projektion.h"
#include "bild/szene.h"

using namespace zentavo::bild;

namespace {

using Namen = std::set<std::string>;

Namen Punktnamen(const TSzene& S) {
  Namen n;
  for (const TSzenenpunkt& p : S.Punkte) n.insert(p.Name);
  return n;
}

Namen Streckennamen(const TSzene& S) {
  Namen n;
  for (const TStrecke& s : S.Strecken)
    if (!s.Name.empty()) n.insert(s.Name);
  return n;
}

Namen Flaechennamen(const TSzene& S) {
  Namen n;
  for (const TFlaeche& f : S.Flaechen) n.insert(f.Name);
  return n;
}

const TSzenenpunkt* Punkt(const TSzene& S, const std::string& Name) {
  for (const TSzenenpunkt& p : S.Punkte)
    if (p.Name == Name) return &p;
  return nullptr;
}

const TStrecke* Strecke(const TSzene& S, const std::string& Name) {
  for (const TStrecke& s : S.Strecken)
    if (s.Name == Name) return &s;
  return nullptr;
}

void Gleich(const TOrt& Ist, const TOrt& Soll, const std::string& Wo) {
  for (int i = 0; i < 3; ++i) EXPECT_NEAR(Ist[i], Soll[i], 1e-12) << Wo << " coordinate " << i + 1;
}

TOrt Differenz(const TOrt& a, const TOrt& b) {
  return {a[0] - b[0], a[1] - b[1], a[2] - b[2]};
}

double Skalar(const TOrt& a, const TOrt& b) {
  return a[0] * b[0] + a[1] * b[1] + a[2] * b[2];
}

// |a × b|: 0 for parallel vectors.
double KreuzBetrag(const TOrt& a, const TOrt& b) {
  const TOrt k{a[1] * b[2] - a[2] * b[1], a[2] * b[0] - a[0] * b[2], a[0] * b[1] - a[1] * b[0]};
  return std::sqrt(Skalar(k, k));
}

// Whether p, a point in the plane of the convex polygon, lies inside it.
bool ImVieleck(const std::vector<TOrt>& Ecken, const TOrt& p) {
  const TOrt a = Differenz(Ecken[1], Ecken[0]), b = Differenz(Ecken[2], Ecken[0]);
  const TOrt n{a[1] * b[2] - a[2] * b[1], a[2] * b[0] - a[0] * b[2], a[0] * b[1] - a[1] * b[0]};
  for (std::size_t k = 0; k < Ecken.size(); ++k) {
    const TOrt e = Differenz(Ecken[(k + 1) % Ecken.size()], Ecken[k]), q = Differenz(p, Ecken[k]);
    const TOrt k3{e[1] * q[2] - e[2] * q[1], e[2] * q[0] - e[0] * q[2], e[0] * q[1] - e[1] * q[0]};
    if (Skalar(k3, n) < 0) return false;
  }
  return true;
}

// Every point of the analysis: the typed points, the support points and the
// results.
std::vector<TOrt> Analysepunkte(const TAnalyse& A) {
  std::vector<TOrt> P;
  const auto Dazu = [&](const TPunktwert& p) { P.push_back({p.Wert[0], p.Wert[1], p.Wert[2]}); };
  for (const TObjektanalyse& O : A.Objekte) {
    if (O.Art == oaPunkt) Dazu(O.Punkt);
    if (O.Art == oaGerade || O.Art == oaEbenePF) Dazu(O.Stuetzpunkt);
  }
  if (A.Schnittpunkt) Dazu(*A.Schnittpunkt);
  for (const TPunktwert& F : A.Lotfusspunkte) Dazu(F);
  if (A.Spiegelpunkt) Dazu(*A.Spiegelpunkt);
  return P;
}

}  // namespace

TEST(Projektion, SchraegbildWieImHeft) {
  // u = x2 − x1/2, v = x3 − x1/2; in half-centimetre squares twice that,
  // the check values of the notebook: S1(4|0|0) → (−4; −4), S2(0|6|0) →
  // (12; 0), S3(0|0|3) → (0; 6).
  const struct {
    TOrt p;
    TBildort uv;
  } Faelle[] = {
      {{1, 0, 0}, {-0.5, -0.5}},
      {{0, 1, 0}, {1, 0}},
      {{0, 0, 1}, {0, 1}},
      {{4, 0, 0}, {-2, -2}},
      {{0, 6, 0}, {6, 0}},
      {{0, 0, 3}, {0, 3}},
      {{2, -1, 3}, {-2, 2}},
      {{0, 0, 0}, {0, 0}},
      // Points apart by a multiple of (2 | 1 | 1) fall on the same spot.
      {{2, 1, 1}, {0, 0}},
      {{5, 3, 4}, {0.5, 1.5}},
  };
  for (const auto& F : Faelle) {
    const TBildort b = Projizieren(TAnsicht{}, F.p);
    EXPECT_DOUBLE_EQ(b[0], F.uv[0]) << F.p[0] << " " << F.p[1] << " " << F.p[2];
    EXPECT_DOUBLE_EQ(b[1], F.uv[1]) << F.p[0] << " " << F.p[1] << " " << F.p[2];
  }
}

TEST(Projektion, FreieAnsicht) {
  // Drehung φ about x3, Neigung θ: right = (−sin φ, cos φ, 0),
  // up = (−sin θ cos φ, −sin θ sin φ, cos θ).
  const double h = std::sqrt(0.5);
  const struct {
    double Drehung, Neigung;
    TOrt p;
    TBildort uv;
  } Faelle[] = {
      {0, 0, {1, 2, 3}, {2, 3}},       // along −x1: x2 right, x3 up
      {90, 0, {1, 2, 3}, {-1, 3}},     // along −x2: x1 to the left
      {0, 90, {1, 2, 3}, {2, -1}},     // from above: x1 down
      {45, 0, {1, 1, 5}, {0, 5}},      // (1 | 1 | 0) points at the viewer
      {45, 0, {0, 2, 0}, {2 * h, 0}},  // foreshortened by cos 45°
      {0, 45, {0, 0, 2}, {0, 2 * h}},  // likewise upwards
      {180, 0, {0, 1, 0}, {-1, 0}},    // from behind: x2 to the left
      {30, 20, {0, 0, 0}, {0, 0}},
  };
  for (const auto& F : Faelle) {
    TAnsicht A;
    A.Schraeg = false;
    A.Drehung = F.Drehung;
    A.Neigung = F.Neigung;
    const TBildort b = Projizieren(A, F.p);
    EXPECT_NEAR(b[0], F.uv[0], 1e-12) << F.Drehung << " " << F.Neigung;
    EXPECT_NEAR(b[1], F.uv[1], 1e-12) << F.Drehung << " " << F.Neigung;
  }
}

TEST(Projektion, FreieAnsichtIstOrthogonal) {
  // The viewing direction (cos θ cos φ, cos θ sin φ, sin θ) shrinks to a
  // point; lengths across it stay.
  TAnsicht A;
  A.Schraeg = false;
  for (double phi : {0.0, 30.0, 123.0, -70.0})
    for (double theta : {-60.0, 0.0, 20.0, 80.0}) {
      A.Drehung = phi;
      A.Neigung = theta;
      const double f = phi * M_PI / 180, t = theta * M_PI / 180;
      const TBildort d = Projizieren(A, {std::cos(t) * std::cos(f), std::cos(t) * std::sin(f), std::sin(t)});
      EXPECT_NEAR(d[0], 0, 1e-12);
      EXPECT_NEAR(d[1], 0, 1e-12);
      const TBildort r = Projizieren(A, {-std::sin(f), std::cos(f), 0});
      EXPECT_NEAR(std::hypot(r[0], r[1]), 1, 1e-12);
    }
}

TEST(Projektion, EinpassenDesAchsenkreuzes) {
  // Axes 0 to 5: the tips at (−2.5; −2.5), (5; 0), (0; 5), so u and v run
  // from −2.5 to 5. 800 × 600 less 24 pixels each side: the scale is
  // min(752, 552) / 7.5 = 73.6; the middle (1.25; 1.25) lands at (400; 300),
  // the origin at (400 − 92; 300 + 92).
  const TSzene S = Achsenkreuz();
  const TEinpassung E = Einpassen(S, TAnsicht{}, 0, 0, 800, 600);
  EXPECT_NEAR(E.Massstab, 73.6, 1e-9);
  const TBildort o = Pixel(E, Projizieren(TAnsicht{}, {0, 0, 0}));
  EXPECT_NEAR(o[0], 308, 1e-9);
  EXPECT_NEAR(o[1], 392, 1e-9);
  const TBildort x2 = Pixel(E, Projizieren(TAnsicht{}, {0, 5, 0}));
  EXPECT_NEAR(x2[0], 308 + 5 * 73.6, 1e-9);
  EXPECT_NEAR(x2[1], 392, 1e-9);
  // Zoom 2 about the middle; a rectangle elsewhere moves everything along.
  TAnsicht Nah;
  Nah.Zoom = 2;
  const TEinpassung Z = Einpassen(S, Nah, 100, 50, 800, 600);
  EXPECT_NEAR(Z.Massstab, 147.2, 1e-9);
  const TBildort m = Pixel(Z, {1.25, 1.25});
  EXPECT_NEAR(m[0], 500, 1e-9);
  EXPECT_NEAR(m[1], 350, 1e-9);
}

// The pairs of every case, with far points and planes among them.
const char* const Paare[][2] = {
    {"(6,0,4)", "(1,0,2)+r(1,2,2)"},
    {"(1,1,0)+r(1,0,2)", "(0,3,1)+s(1,-1,1)"},
    {"(1,1,0)+r(1,0,2)", "(0,3,0)+s(1,-1,1)"},
    {"(0,-1,0)+t(1,2,2)", "(2,-1,2)x-5"},
    {"(1,2,-1)x-4", "(2,-1,1)x-3"},
    {"(1,2,3)", "(4,6,3)"},
    {"(2,0,0)", "(0,0,0)+r(1,0,0)"},
    {"(3,2,4)", "(1,1,2)x-4"},
    {"(0,0,0)+r(1,0,0)", "(0,1,0)+s(2,0,0)"},
    {"(0,0,5)+t(1,0,0)", "(0,0,1)x-2"},
    {"(0,0,1)+s(1,0,0)+t(0,1,0)", "(1,2,1)"},
    {"(100,0,0)", "(0,0,0)+r(0,1,0)"},
    {"(0,0,1)x-50", "(1,1,1)"},
    {"(-7,-3,-9)", "(1,1,1)x-30"},
    {"(1,2,3)+s(1,0,0)+t(0,1,1)", "(1,2,3)+s(1,0,0)+t(0,1,1)"},
    {"(1,1,1)x-3", "(2,2,2)x-12"},
};

TEST(Szene, JederPunktDerAnalyseIstImBild) {
  TAnsicht Frei;
  Frei.Schraeg = false;
  Frei.Drehung = 62;
  Frei.Neigung = -35;
  for (const auto& Paar : Paare) {
    const TAnalyse A = Analysieren(Paar[0], Paar[1]);
    const TSzene S = SzeneBauen(A);
    for (const TOrt& p : Analysepunkte(A)) {
      for (int i = 0; i < 3; ++i) {
        EXPECT_LE(S.Min[i], p[i]) << Paar[0] << " " << Paar[1];
        EXPECT_GE(S.Max[i], p[i]) << Paar[0] << " " << Paar[1];
      }
      for (const TAnsicht& Ansicht : {TAnsicht{}, Frei}) {
        const TBildort b = Pixel(Einpassen(S, Ansicht, 10, 20, 640, 480), Projizieren(Ansicht, p));
        EXPECT_GE(b[0], 10) << Paar[0] << " " << Paar[1];
        EXPECT_LE(b[0], 650) << Paar[0] << " " << Paar[1];
        EXPECT_GE(b[1], 20) << Paar[0] << " " << Paar[1];
        EXPECT_LE(b[1], 500) << Paar[0] << " " << Paar[1];
      }
    }
  }
}

TEST(Szene, NamenDerPunkteLinienUndEbenen) {
  const struct {
    const char *o1, *o2;
    Namen Punkte, Strecken, Flaechen;
  } Faelle[] = {
      {"(6,0,4)", "(1,0,2)+r(1,2,2)", {"P", "A", "F", "P'"}, {"g"}, {}},
      {"(1,1,0)+r(1,0,2)", "(0,3,1)+s(1,-1,1)", {"A", "B", "F1", "F2"}, {"g", "h"}, {}},
      {"(1,1,0)+r(1,0,2)", "(0,3,0)+s(1,-1,1)", {"A", "B", "S"}, {"g", "h"}, {}},
      {"(0,-1,0)+t(1,2,2)", "(2,-1,2)x-5", {"A", "D"}, {"g"}, {"E"}},
      {"(2,-1,2)x-5", "(0,-1,0)+t(1,2,2)", {"A", "D"}, {"g"}, {"E"}},
      {"(1,2,-1)x-4", "(2,-1,1)x-3", {}, {"s"}, {"E1", "E2"}},
      {"(1,2,3)", "(4,6,3)", {"P", "Q"}, {}, {}},
      {"(2,0,0)", "(0,0,0)+r(1,0,0)", {"P", "A"}, {"g"}, {}},  // on the line: no foot
      {"(3,2,4)", "(1,1,2)x-4", {"P", "F", "P'"}, {}, {"E"}},
      {"(0,0,0)+r(1,0,0)", "(0,1,0)+s(2,0,0)", {"A", "B", "F"}, {"g", "h"}, {}},
      {"(0,0,5)+t(1,0,0)", "(0,0,1)x-2", {"A", "F"}, {"g"}, {"E"}},
      {"(0,0,1)+s(1,0,0)+t(0,1,0)", "(1,2,1)", {"A", "P"}, {}, {"E"}},
  };
  for (const auto& F : Faelle) {
    const TSzene S = SzeneBauen(Analysieren(F.o1, F.o2));
    EXPECT_EQ(Punktnamen(S), F.Punkte) << F.o1 << " " << F.o2;
    EXPECT_EQ(Streckennamen(S), F.Strecken) << F.o1 << " " << F.o2;
    EXPECT_EQ(Flaechennamen(S), F.Flaechen) << F.o1 << " " << F.o2;
    EXPECT_EQ(S.Achsen[0].Name, "x1");
    EXPECT_EQ(S.Achsen[1].Name, "x2");
    EXPECT_EQ(S.Achsen[2].Name, "x3");
  }
}

TEST(Szene, ErgebnispunkteAnIhrenOrten) {
  // Worked by hand: the foot on g at r = 1, P' = 2F − P; the skew feet at
  // r = 3/2 and s = 13/6; S at r = 1; D at t = 1; F on E at t = −3/2.
  const TRolle O1 = TRolle::Objekt1, O2 = TRolle::Objekt2, E = TRolle::Ergebnis;
  const struct {
    const char *o1, *o2, *Name;
    TOrt Ort;
    TRolle Rolle;
  } Faelle[] = {
      {"(6,0,4)", "(1,0,2)+r(1,2,2)", "F", {2, 2, 4}, E},
      {"(6,0,4)", "(1,0,2)+r(1,2,2)", "P'", {-2, 4, 4}, E},
      {"(6,0,4)", "(1,0,2)+r(1,2,2)", "P", {6, 0, 4}, O1},
      {"(6,0,4)", "(1,0,2)+r(1,2,2)", "A", {1, 0, 2}, O2},
      {"(1,0,2)+r(1,2,2)", "(6,0,4)", "P", {6, 0, 4}, O2},
      {"(1,1,0)+r(1,0,2)", "(0,3,1)+s(1,-1,1)", "F1", {2.5, 1, 3}, E},
      {"(1,1,0)+r(1,0,2)", "(0,3,1)+s(1,-1,1)", "F2", {13.0 / 6, 5.0 / 6, 19.0 / 6}, E},
      {"(1,1,0)+r(1,0,2)", "(0,3,1)+s(1,-1,1)", "B", {0, 3, 1}, O2},
      {"(1,1,0)+r(1,0,2)", "(0,3,0)+s(1,-1,1)", "S", {2, 1, 2}, E},
      {"(0,-1,0)+t(1,2,2)", "(2,-1,2)x-5", "D", {1, 1, 2}, E},
      {"(3,2,4)", "(1,1,2)x-4", "F", {1.5, 0.5, 1}, E},
      {"(3,2,4)", "(1,1,2)x-4", "P'", {0, -1, -2}, E},
      {"(4,6,3)", "(1,2,3)", "Q", {1, 2, 3}, O2},
      {"(0,0,0)+r(1,0,0)", "(0,1,0)+s(2,0,0)", "F", {0, 0, 0}, E},
      {"(0,0,5)+t(1,0,0)", "(0,0,1)x-2", "F", {0, 0, 2}, E},
  };
  for (const auto& F : Faelle) {
    const TSzene S = SzeneBauen(Analysieren(F.o1, F.o2));
    const TSzenenpunkt* p = Punkt(S, F.Name);
    ASSERT_NE(p, nullptr) << F.o1 << " " << F.o2 << " " << F.Name;
    Gleich(p->Ort, F.Ort, std::string(F.o1) + " " + F.o2 + " " + F.Name);
    EXPECT_EQ(p->Rolle, F.Rolle) << F.o1 << " " << F.o2 << " " << F.Name;
  }
}

TEST(Szene, LoteVerbindenIhreEndpunkte) {
  // P to F solid, F on to P' an auxiliary line; F1 to F2; B to its foot on g.
  const struct {
    const char *o1, *o2, *Von, *Bis;
    bool Hilfslinie;
  } Faelle[] = {
      {"(6,0,4)", "(1,0,2)+r(1,2,2)", "P", "F", false},
      {"(6,0,4)", "(1,0,2)+r(1,2,2)", "F", "P'", true},
      {"(3,2,4)", "(1,1,2)x-4", "P", "F", false},
      {"(1,1,0)+r(1,0,2)", "(0,3,1)+s(1,-1,1)", "F1", "F2", false},
      {"(0,0,0)+r(1,0,0)", "(0,1,0)+s(2,0,0)", "B", "F", false},
      {"(0,0,5)+t(1,0,0)", "(0,0,1)x-2", "A", "F", false},
  };
  for (const auto& F : Faelle) {
    const TSzene S = SzeneBauen(Analysieren(F.o1, F.o2));
    const TSzenenpunkt *a = Punkt(S, F.Von), *b = Punkt(S, F.Bis);
    ASSERT_TRUE(a && b) << F.o1 << " " << F.o2;
    const bool Da = std::any_of(S.Strecken.begin(), S.Strecken.end(), [&](const TStrecke& s) {
      return s.Name.empty() && s.A == a->Ort && s.B == b->Ort && s.Hilfslinie == F.Hilfslinie &&
             s.Rolle == TRolle::Ergebnis;
    });
    EXPECT_TRUE(Da) << F.o1 << " " << F.o2 << " " << F.Von << F.Bis;
  }
}

TEST(Szene, GeradenDurchDieRegion) {
  // Each line runs from border to border of the region, through its labelled
  // points; the line of intersection lies in both planes.
  const struct {
    const char *o1, *o2, *Gerade;
    std::vector<std::string> Darauf;
  } Faelle[] = {
      {"(1,1,0)+r(1,0,2)", "(0,3,1)+s(1,-1,1)", "g", {"A", "F1"}},
      {"(1,1,0)+r(1,0,2)", "(0,3,1)+s(1,-1,1)", "h", {"B", "F2"}},
      {"(6,0,4)", "(1,0,2)+r(1,2,2)", "g", {"A", "F"}},
      {"(0,-1,0)+t(1,2,2)", "(2,-1,2)x-5", "g", {"A", "D"}},
      {"(100,0,0)", "(0,0,0)+r(0,1,0)", "g", {"A", "F"}},
  };
  for (const auto& F : Faelle) {
    const TSzene S = SzeneBauen(Analysieren(F.o1, F.o2));
    const TStrecke* g = Strecke(S, F.Gerade);
    ASSERT_NE(g, nullptr) << F.o1 << " " << F.o2;
    const TOrt ab = Differenz(g->B, g->A);
    for (const std::string& Name : F.Darauf) {
      const TOrt ap = Differenz(Punkt(S, Name)->Ort, g->A);
      EXPECT_NEAR(KreuzBetrag(ab, ap), 0, 1e-9 * Skalar(ab, ab)) << F.o1 << " " << Name;
      const double t = Skalar(ap, ab) / Skalar(ab, ab);
      EXPECT_GT(t, 0) << F.o1 << " " << Name;
      EXPECT_LT(t, 1) << F.o1 << " " << Name;
    }
    for (const TOrt& Ende : {g->A, g->B}) {
      bool AmRand = false;
      for (int i = 0; i < 3; ++i)
        AmRand = AmRand || std::fabs(Ende[i] - S.Min[i]) < 1e-9 || std::fabs(Ende[i] - S.Max[i]) < 1e-9;
      EXPECT_TRUE(AmRand) << F.o1 << " " << F.o2 << " " << F.Gerade;
    }
  }
  // x1 + 2x2 − x3 = 4 and 2x1 − x2 + x3 = 3.
  const TSzene S = SzeneBauen(Analysieren("(1,2,-1)x-4", "(2,-1,1)x-3"));
  const TStrecke* s = Strecke(S, "s");
  ASSERT_NE(s, nullptr);
  for (const TOrt& p : {s->A, s->B}) {
    EXPECT_NEAR(p[0] + 2 * p[1] - p[2], 4, 1e-9);
    EXPECT_NEAR(2 * p[0] - p[1] + p[2], 3, 1e-9);
  }
  EXPECT_GT(KreuzBetrag(Differenz(s->B, s->A), {1, 1, 1}), 1);  // a segment, not a point
}

TEST(Szene, SpurdreieckWoEsDieEbeneZeigt) {
  // 3x1 + 2x2 + 4x3 = 12 meets the axes at 4, 6 and 3.
  const TSzene S = SzeneBauen(Analysieren("(3,2,4)x-12", "(1,1,1)"));
  ASSERT_EQ(S.Flaechen.size(), 1u);
  const std::vector<TOrt> Soll{{4, 0, 0}, {0, 6, 0}, {0, 0, 3}};
  EXPECT_EQ(S.Flaechen[0].Ecken, Soll);
  EXPECT_EQ(S.Flaechen[0].Rolle, TRolle::Objekt1);
  // The second object's plane, in the second colour.
  const TSzene T = SzeneBauen(Analysieren("(1,1,1)", "(3,2,4)x-12"));
  ASSERT_EQ(T.Flaechen.size(), 1u);
  EXPECT_EQ(T.Flaechen[0].Rolle, TRolle::Objekt2);
}

TEST(Szene, RechteckWoKeinDreieck) {
  // Through O, parallel to an axis, parallel to a coordinate plane, far
  // intercepts: a rectangle of the plane, an upright one beside an axis.
  const struct {
    const char *o1, *o2;
    TOrt n;
    double d;
    int Achse;  // the axis a side runs along, −1 for none
  } Faelle[] = {
      {"(1,-1,0)x-0", "(1,0,0)", {1, -1, 0}, 0, 2},
      {"(0,0,1)x-2", "(1,1,1)", {0, 0, 1}, 2, 0},
      {"(3,2,0)x-12", "(1,1,1)", {3, 2, 0}, 12, 2},
      {"(1,1,0.001)x-2", "(1,1,0)", {1, 1, 0.001}, 2, -1},  // x3 meets it at 2000
      {"(1,2,3)+s(1,0,0)+t(0,1,-1)", "(0,0,0)", {0, 1, 1}, 5, 0},
  };
  for (const auto& F : Faelle) {
    const TSzene S = SzeneBauen(Analysieren(F.o1, F.o2));
    ASSERT_EQ(S.Flaechen.size(), 1u) << F.o1;
    const std::vector<TOrt>& e = S.Flaechen[0].Ecken;
    ASSERT_EQ(e.size(), 4u) << F.o1;
    for (const TOrt& p : e) EXPECT_NEAR(Skalar(F.n, p), F.d, 1e-9 * (1 + F.d)) << F.o1;
    const TOrt a = Differenz(e[1], e[0]), b = Differenz(e[3], e[0]);
    EXPECT_NEAR(Skalar(a, b), 0, 1e-9 * Skalar(a, a)) << F.o1;  // a right angle
    Gleich(Differenz(e[2], e[1]), b, F.o1);                     // a parallelogram
    if (F.Achse >= 0) {
      TOrt Achse{0, 0, 0};
      Achse[F.Achse] = 1;
      EXPECT_NEAR(std::min(KreuzBetrag(a, Achse), KreuzBetrag(b, Achse)), 0, 1e-12) << F.o1;
    }
  }
  // The foot of (1 | 1 | 1) on x3 = 2 lies inside its rectangle.
  const TSzene S = SzeneBauen(Analysieren("(0,0,1)x-2", "(1,1,1)"));
  double Min[2] = {INFINITY, INFINITY}, Max[2] = {-INFINITY, -INFINITY};
  for (const TOrt& p : S.Flaechen[0].Ecken)
    for (int i = 0; i < 2; ++i) {
      Min[i] = std::min(Min[i], p[i]);
      Max[i] = std::max(Max[i], p[i]);
    }
  for (int i = 0; i < 2; ++i) {
    EXPECT_LT(Min[i], 1);
    EXPECT_GT(Max[i], 1);
  }
}

TEST(Szene, AchsenReichenUeberAllesHinaus) {
  const struct {
    const char *o1, *o2;
    bool Negativ[3];
  } Faelle[] = {
      {"(1,2,3)", "(4,6,3)", {false, false, false}},
      {"(3,2,4)", "(1,1,2)x-4", {false, true, true}},  // P'(0 | −1 | −2)
      {"(100,0,0)", "(0,0,0)+r(0,1,0)", {true, false, false}},
      {"(-7,-3,-9)", "(1,1,1)x-30", {true, true, true}},
  };
  for (const auto& F : Faelle) {
    const TAnalyse A = Analysieren(F.o1, F.o2);
    const TSzene S = SzeneBauen(A);
    for (int i = 0; i < 3; ++i) {
      const TAchse& x = S.Achsen[i];
      EXPECT_EQ(x.Von < 0, F.Negativ[i]) << F.o1 << " axis " << i + 1;
      for (const TOrt& p : Analysepunkte(A)) {
        EXPECT_LE(x.Von, p[i]) << F.o1 << " axis " << i + 1;
        EXPECT_GE(x.Bis, p[i] + 1) << F.o1 << " axis " << i + 1;
      }
      // Numbers at steps of 1, 2 or 5 times a power of ten, at most ten.
      EXPECT_LE((x.Bis - x.Von) / x.Zahlschritt, 10.0) << F.o1 << " axis " << i + 1;
      double Stufe = x.Zahlschritt;
      while (Stufe >= 10) Stufe /= 10;
      EXPECT_TRUE(Stufe == 1 || Stufe == 2 || Stufe == 5) << x.Zahlschritt;
      EXPECT_TRUE(x.Strichschritt == 1 || x.Strichschritt == x.Zahlschritt);
    }
  }
}

TEST(Szene, EntarteteUndFeindlicheObjekte) {
  // Nothing crashes; every coordinate in the scene is finite; what can be
  // drawn is there.
  const struct {
    const char *o1, *o2;
    Namen Punkte;
  } Faelle[] = {
      {"(0,0,0)+r(0,0,0)", "(1,2,3)", {"A", "P"}},
      {"(1,2,3)+s(1,1,1)+t(2,2,2)", "(0,0,0)+r(1,0,0)", {"A", "B"}},
      {"(0,0,0)x-1", "(1,1,1)", {"P"}},
      {"(0,0,0)x-1", "(0,0,0)x-1", {}},
      {"(1e300,1e300,0)", "(0,0,0)+r(1,1,1)", {"A"}},
      {"(1,2,3)+r(1e-300,0,0)", "(0,0,0)", {"A", "P", "F", "P'"}},
      {"(1e200,0,0)x-1e200", "(0,0,0)+r(1,2,3)", {"A", "D"}},
      {"(1,2,3)+r(1e20,1,0)", "(0,0,0)+s(1,1e-20,0)", {"A", "B"}},
      {"(1,a,3)", "x-5", {"P"}},
      {"", "", {"P", "Q"}},
  };
  for (const auto& F : Faelle) {
    const TSzene S = SzeneBauen(Analysieren(F.o1, F.o2));
    Namen Da = Punktnamen(S);
    for (const std::string& n : F.Punkte) EXPECT_EQ(Da.count(n), 1u) << F.o1 << " " << F.o2 << " " << n;
    std::vector<TOrt> Alle{S.Min, S.Max};
    for (const TSzenenpunkt& p : S.Punkte) Alle.push_back(p.Ort);
    for (const TStrecke& s : S.Strecken) Alle.insert(Alle.end(), {s.A, s.B});
    for (const TFlaeche& f : S.Flaechen) Alle.insert(Alle.end(), f.Ecken.begin(), f.Ecken.end());
    for (const TOrt& p : Alle)
      for (double x : p) EXPECT_TRUE(std::isfinite(x)) << F.o1 << " " << F.o2;
    for (const TAchse& x : S.Achsen) {
      EXPECT_TRUE(std::isfinite(x.Von) && std::isfinite(x.Bis) && x.Von < x.Bis);
      EXPECT_LE((x.Bis - x.Von) / x.Strichschritt, 31.0);
    }
    const TEinpassung E = Einpassen(S, TAnsicht{}, 0, 0, 800, 600);
    EXPECT_TRUE(std::isfinite(E.Massstab) && E.Massstab > 0 && std::isfinite(E.x0) && std::isfinite(E.y0));
  }
}

TEST(Szene, RechterWinkelAmLotfuss) {
  // At each foot a corner: one leg along the perpendicular, one along the
  // line (or in the plane), the two at a right angle in space.
  const struct {
    const char *o1, *o2;
    std::vector<std::pair<std::string, std::string>> Lote;  // foot, other end
    TOrt Entlang;                                           // the line the first foot stands on; 0 for a plane
  } Faelle[] = {
      {"(6,0,4)", "(1,0,2)+r(1,2,2)", {{"F", "P"}}, {1, 2, 2}},
      {"(1,0,2)+r(1,2,2)", "(6,0,4)", {{"F", "P"}}, {1, 2, 2}},
      {"(3,2,4)", "(1,1,2)x-4", {{"F", "P"}}, {0, 0, 0}},
      {"(1,1,0)+r(1,0,2)", "(0,3,1)+s(1,-1,1)", {{"F1", "F2"}, {"F2", "F1"}}, {1, 0, 2}},
      {"(0,0,0)+r(1,0,0)", "(0,1,0)+s(2,0,0)", {{"F", "B"}}, {1, 0, 0}},
      {"(0,0,5)+t(1,0,0)", "(0,0,1)x-2", {{"F", "A"}}, {0, 0, 0}},
      {"(2,0,0)", "(0,0,0)+r(1,0,0)", {}, {}},
      {"(1,1,0)+r(1,0,2)", "(0,3,0)+s(1,-1,1)", {}, {}},
  };
  for (const auto& F : Faelle) {
    const TSzene S = SzeneBauen(Analysieren(F.o1, F.o2));
    ASSERT_EQ(S.Winkel.size(), F.Lote.size()) << F.o1 << " " << F.o2;
    for (std::size_t k = 0; k < F.Lote.size(); ++k) {
      const TOrt Fuss = Punkt(S, F.Lote[k].first)->Ort, Ende = Punkt(S, F.Lote[k].second)->Ort;
      const auto& m = S.Winkel[k];
      const TOrt a = Differenz(m[0], Fuss), b = Differenz(m[2], Fuss);
      EXPECT_GT(Skalar(a, a), 0) << F.o1;
      EXPECT_NEAR(KreuzBetrag(a, Differenz(Ende, Fuss)), 0, 1e-9) << F.o1;
      EXPECT_GT(Skalar(a, Differenz(Ende, Fuss)), 0) << F.o1;  // towards the other end
      EXPECT_NEAR(Skalar(a, b), 0, 1e-12) << F.o1;
      Gleich(Differenz(m[1], m[0]), b, F.o1);
      if (k == 0 && Skalar(F.Entlang, F.Entlang) > 0) {
        EXPECT_NEAR(KreuzBetrag(b, F.Entlang), 0, 1e-12) << F.o1;
      }
    }
  }
}

TEST(Szene, EbeneUmIhrePunkte) {
  // D(2 | 2 | −3) lies in x1 + x2 + x3 = 1 but outside its trace triangle
  // (x3 < 0): the patch is a rectangle around D.
  const TSzene S = SzeneBauen(Analysieren("(2,2,-3)+t(0,0,1)", "(1,1,1)x-1"));
  const TSzenenpunkt* D = Punkt(S, "D");
  ASSERT_NE(D, nullptr);
  Gleich(D->Ort, {2, 2, -3}, "D");
  ASSERT_EQ(S.Flaechen.size(), 1u);
  const std::vector<TOrt>& e = S.Flaechen[0].Ecken;
  ASSERT_EQ(e.size(), 4u);
  // D = e0 + α (e1 − e0) + β (e3 − e0) with 0 < α, β < 1.
  const TOrt a = Differenz(e[1], e[0]), b = Differenz(e[3], e[0]), d = Differenz(D->Ort, e[0]);
  const double al = Skalar(d, a) / Skalar(a, a), be = Skalar(d, b) / Skalar(b, b);
  EXPECT_GT(al, 0);
  EXPECT_LT(al, 1);
  EXPECT_GT(be, 0);
  EXPECT_LT(be, 1);
  // Two planes: the line of intersection runs across both patches; a
  // rectangle has a side along it, direction n1 × n2 = (1 | −3 | −5), and
  // its centre on it.
  const TSzene T = SzeneBauen(Analysieren("(1,2,-1)x-4", "(2,-1,1)x-3"));
  const TStrecke* s = Strecke(T, "s");
  ASSERT_NE(s, nullptr);
  ASSERT_EQ(T.Flaechen.size(), 2u);
  for (const TFlaeche& F : T.Flaechen) {
    bool Quer = false;
    for (int k = 1; k < 100 && !Quer; ++k) {
      const double t = k / 100.0;
      Quer = ImVieleck(F.Ecken, {s->A[0] + t * (s->B[0] - s->A[0]), s->A[1] + t * (s->B[1] - s->A[1]),
                                 s->A[2] + t * (s->B[2] - s->A[2])});
    }
    EXPECT_TRUE(Quer) << F.Name;
    if (F.Ecken.size() != 4) continue;
    const TOrt Seite = Differenz(F.Ecken[1], F.Ecken[0]);
    EXPECT_NEAR(KreuzBetrag(Seite, {1, -3, -5}), 0, 1e-9 * std::sqrt(Skalar(Seite, Seite))) << F.Name;
    const TOrt Mitte{(F.Ecken[0][0] + F.Ecken[2][0]) / 2, (F.Ecken[0][1] + F.Ecken[2][1]) / 2,
                     (F.Ecken[0][2] + F.Ecken[2][2]) / 2};
    EXPECT_NEAR(KreuzBetrag(Differenz(Mitte, s->A), {1, -3, -5}), 0, 1e-9) << F.Name;
  }
}
