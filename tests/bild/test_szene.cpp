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

TOrt Kreuz(const TOrt& a, const TOrt& b) {
  return {a[1] * b[2] - a[2] * b[1], a[2] * b[0] - a[0] * b[2], a[0] * b[1] - a[1] * b[0]};
}

// The least distance of p, a point in the plane of the convex polygon, from
// its sides: positive inside, negative outside.
double Randabstand(const std::vector<TOrt>& Ecken, const TOrt& p) {
  const TOrt n = Kreuz(Differenz(Ecken[1], Ecken[0]), Differenz(Ecken[2], Ecken[0]));
  double Min = INFINITY;
  for (std::size_t k = 0; k < Ecken.size(); ++k) {
    const TOrt e = Differenz(Ecken[(k + 1) % Ecken.size()], Ecken[k]);
    Min = std::min(Min, Skalar(Kreuz(e, Differenz(p, Ecken[k])), n) / std::sqrt(Skalar(e, e) * Skalar(n, n)));
  }
  return Min;
}

// Whether the corners go once round a convex polygon, turning one way at
// each, the first three spanning its plane.
bool Konvex(const std::vector<TOrt>& Ecken) {
  if (Ecken.size() < 3) return false;
  const TOrt n = Kreuz(Differenz(Ecken[1], Ecken[0]), Differenz(Ecken[2], Ecken[0]));
  if (!(Skalar(n, n) > 0)) return false;
  const std::size_t m = Ecken.size();
  double Drehung = 0;
  for (std::size_t k = 0; k < m; ++k) {
    const TOrt a = Differenz(Ecken[(k + 1) % m], Ecken[k]), b = Differenz(Ecken[(k + 2) % m], Ecken[(k + 1) % m]);
    const double Sinus = Skalar(Kreuz(a, b), n) / std::sqrt(Skalar(n, n));
    if (!(Sinus > 0)) return false;
    Drehung += std::atan2(Sinus, Skalar(a, b));
  }
  return std::fabs(Drehung - 2 * M_PI) < 1e-9;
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
      // Identical objects share one name.
      {"(1,2,3)", "(1,2,3)", {"P = Q"}, {}, {}},
      {"(0,0,0)+r(1,1,0)", "(2,2,0)+s(-1,-1,0)", {"A", "B"}, {"g = h"}, {}},
      {"(1,1,1)x-3", "(2,2,2)x-6", {}, {}, {"E1 = E2"}},
      {"(1,2,3)+s(1,0,0)+t(0,1,1)", "(1,2,3)+s(1,0,0)+t(0,1,1)", {"A", "B"}, {}, {"E1 = E2"}},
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
  // P to F solid, F on to P' an auxiliary line; F1 to F2; B to its foot on g;
  // P to Q.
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
      // Two points: their distance.
      {"(1,2,3)", "(4,6,3)", "P", "Q", false},
      {"(0,0,0)", "(1e-9,0,0)", "P", "Q", false},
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
      {"", "", {"P = Q"}},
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
  // (x3 < 0): the triangle grows to hold D.
  const TSzene S = SzeneBauen(Analysieren("(2,2,-3)+t(0,0,1)", "(1,1,1)x-1"));
  const TSzenenpunkt* D = Punkt(S, "D");
  ASSERT_NE(D, nullptr);
  Gleich(D->Ort, {2, 2, -3}, "D");
  ASSERT_EQ(S.Flaechen.size(), 1u);
  const std::vector<TOrt>& e = S.Flaechen[0].Ecken;
  ASSERT_GT(e.size(), 3u);
  EXPECT_TRUE(ImVieleck(e, D->Ort));
  for (const TOrt& Ecke : {TOrt{1, 0, 0}, TOrt{0, 1, 0}, TOrt{0, 0, 1}}) EXPECT_TRUE(ImVieleck(e, Ecke));
  // Two planes: the line of intersection runs across both patches.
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
  }
}

TEST(Szene, FlaecheStehtAufIhrenSpurpunkten) {
  // Worked by hand. The region holds O, the labelled points and a plane's
  // point nearest O; its margin is 1 here (every width below 20/3). A plane
  // parallel to one axis stands as a strip on its two trace points, along
  // that axis from 0 to a margin beyond the region, at least 3; a plane
  // parallel to a coordinate plane is a rectangle from its trace point
  // along both axes alike. Below negative data a patch starts a margin
  // below them.
  const struct {
    const char *o1, *o2;
    std::vector<TOrt> Ecken;
  } Faelle[] = {
      // 3x1 + 2x2 = 12 meets x1 at 4 and x2 at 6; D(10/3 | 1 | 10/3) at
      // r = 7/3, so up to 10/3 + 1.
      {"(3,2,0)x-12", "(1,1,1)+r(1,0,1)", {{4, 0, 0}, {0, 6, 0}, {0, 6, 13.0 / 3}, {4, 0, 13.0 / 3}}},
      // F(34/13 | 27/13 | −2) at t = 7/13, P'(55/13 | 41/13 | −2): x3 from
      // −2 − 1 up to 3.
      {"(3,2,0)x-12", "(1,1,-2)", {{4, 0, -3}, {0, 6, -3}, {0, 6, 3}, {4, 0, 3}}},
      // x2 + x3 = 5 meets x2 and x3 at 5; A(1 | 2 | 3), F(0 | 2.5 | 2.5),
      // P'(0 | 5 | 5): along x1 up to 3.
      {"(1,2,3)+s(1,0,0)+t(0,1,-1)", "(0,0,0)", {{0, 5, 0}, {0, 0, 5}, {3, 0, 5}, {3, 5, 0}}},
      // x3 = 2; D(3 | 3 | 2) at r = 2: x1 and x2 up to 3 + 1.
      {"(0,0,1)x-2", "(1,1,0)+r(1,1,1)", {{0, 0, 2}, {4, 0, 2}, {4, 4, 2}, {0, 4, 2}}},
      // x1 = 3; D(3 | 3 | 3) at r = 3.
      {"E: x1 = 3", "(0,0,0)+r(1,1,1)", {{3, 0, 0}, {3, 4, 0}, {3, 4, 4}, {3, 0, 4}}},
      // x3 = 1 holding P(1 | 2 | 1): x1 up to 3 (at least), x2 up to 2 + 1.
      {"(0,0,1)+s(1,0,0)+t(0,1,0)", "(1,2,1)", {{0, 0, 1}, {3, 0, 1}, {3, 3, 1}, {0, 3, 1}}},
      // x3 = 2 holding P(−3 | 1 | 2): x1 from −3 − 1 to 3.
      {"(0,0,1)x-2", "(-3,1,2)", {{-4, 0, 2}, {3, 0, 2}, {3, 3, 2}, {-4, 3, 2}}},
      // D(0 | 14/3 | 2/3) and D(4/7 | 0 | 18/7) lie on sides of the trace
      // triangle, in doubles a hair outside: the triangle stays.
      {"(3,2,4)x-12", "(0,0,0)+t(0,7,1)", {{4, 0, 0}, {0, 6, 0}, {0, 0, 3}}},
      {"(3,2,4)x-12", "(0,0,0)+t(2,0,9)", {{4, 0, 0}, {0, 6, 0}, {0, 0, 3}}},
  };
  for (const auto& F : Faelle) {
    const TSzene S = SzeneBauen(Analysieren(F.o1, F.o2));
    ASSERT_EQ(S.Flaechen.size(), 1u) << F.o1 << " " << F.o2;
    const std::vector<TOrt>& e = S.Flaechen[0].Ecken;
    ASSERT_EQ(e.size(), F.Ecken.size()) << F.o1 << " " << F.o2;
    for (std::size_t k = 0; k < e.size(); ++k) Gleich(e[k], F.Ecken[k], std::string(F.o1) + " " + F.o2);
  }
}

TEST(Szene, FlaechenHaltenSpurpunkteUndPunkte) {
  // Each patch is a convex polygon of its plane; it holds every trace point
  // of its plane within the region and every labelled point in the plane.
  const char* const Faelle[][2] = {
      {"(3,2,0)x-12", "(1,1,1)+r(1,0,1)"},
      {"(0,0,1)x-2", "(1,1,0)+r(1,1,1)"},
      {"E: x1 = 3", "(0,0,0)+r(1,1,1)"},
      {"(3,2,0)x-12", "(1,1,-2)"},
      {"(0,-1,0)+t(1,2,2)", "(2,-1,2)x-5"},  // D(1 | 1 | 2) beyond the side S1S3
      {"(2,2,-3)+t(0,0,1)", "(1,1,1)x-1"},   // D(2 | 2 | −3) below the triangle
      {"(1,1,1)x-3", "(8,-2,-3)"},           // P far beside the triangle
      {"(1,1,0)x-2", "(0,2,2)x-4"},
      {"(1,2,-1)x-4", "(2,-1,1)x-3"},
      {"(1,1,0)x-2", "(2,-2,4)x--4"},  // three corners of E2 on a line along s
      {"(0,0,1)x-2", "(1,0,0)x-3"},
      {"(3,2,0)x-12", "(0,0,1)x-2"},
      {"(1,1,1)x-3", "(1,-1,0)x-0"},
      {"(1,-1,0)x-0", "(1,0,0)"},  // through O
      {"(1,1,1)x-0", "(5,5,-10)"},
      {"(1,1,0.001)x-2", "(1,1,0)"},  // x3 meets it at 2000
      {"(1,1,1)x-3", "(2,2,2)x-12"},
      {"(0,0,1)x-50", "(1,1,1)"},
      {"(-7,-3,-9)", "(1,1,1)x-30"},
      {"(1,2,3)+s(1,0,0)+t(0,1,1)", "(1,2,3)+s(1,0,0)+t(0,1,1)"},
      {"(0,0,1)+s(1,0,0)+t(0,1,0)", "(1,2,1)"},
      {"(1,1,1)x-0.003", "(0.002,0.002,0.002)"},
  };
  for (const auto& Paar : Faelle) {
    const TAnalyse A = Analysieren(Paar[0], Paar[1]);
    const TSzene S = SzeneBauen(A);
    ASSERT_FALSE(S.Flaechen.empty()) << Paar[0] << " " << Paar[1];
    for (const TFlaeche& F : S.Flaechen) {
      const auto& k = A.Objekte[F.Rolle == TRolle::Objekt1 ? 0 : 1].Koordinatenform;
      const TOrt n{k[0], k[1], k[2]};
      const auto InEbene = [&](const TOrt& p) {
        return std::fabs(Skalar(n, p) - k[3]) <= 1e-9 * (std::fabs(k[3]) + std::sqrt(Skalar(n, n) * Skalar(p, p)));
      };
      EXPECT_TRUE(Konvex(F.Ecken)) << Paar[0] << " " << Paar[1] << " " << F.Name;
      for (const TOrt& e : F.Ecken) EXPECT_TRUE(InEbene(e)) << Paar[0] << " " << Paar[1] << " " << F.Name;
      std::vector<TOrt> Halten;
      for (int i = 0; i < 3; ++i) {
        if (k[i] == 0) continue;
        TOrt Spur{0, 0, 0};
        Spur[i] = k[3] / k[i];
        if (S.Min[i] <= Spur[i] && Spur[i] <= S.Max[i]) Halten.push_back(Spur);
      }
      for (const TSzenenpunkt& p : S.Punkte)
        if (InEbene(p.Ort)) Halten.push_back(p.Ort);
      for (const TOrt& p : Halten)
        EXPECT_GE(Randabstand(F.Ecken, p), -1e-9 * (1 + std::sqrt(Skalar(p, p))))
            << Paar[0] << " " << Paar[1] << " " << F.Name << " (" << p[0] << " | " << p[1] << " | " << p[2] << ")";
    }
  }
}

TEST(Szene, SchnittgeradeInBeidenFlaechen) {
  // Both ends of s lie in both planes and in both patches, a piece of some
  // length apart. Worked by hand where the base patches share a piece of
  // it: the strips over (2|0|0), (0|2|0) up to x3 = 3 and over (0|2|0),
  // (0|0|2) along x1 to 3 both hold s: (2|0|2) + t(1|−1|1) for −2 ≤ t ≤ 0;
  // the rectangles of x3 = 2 (x1 to 4, x2 to 3) and x1 = 3 (x2 and x3 to 3)
  // both hold s: (3|t|2) for 0 ≤ t ≤ 3.
  const struct {
    const char *o1, *o2;
    std::vector<TOrt> Enden;
  } Faelle[] = {
      {"(1,2,-1)x-4", "(2,-1,1)x-3", {}},  // the base triangles share none of s
      {"(1,1,0)x-2", "(0,2,2)x-4", {{0, 2, 0}, {2, 0, 2}}},
      {"(0,0,1)x-2", "(1,0,0)x-3", {{3, 0, 2}, {3, 3, 2}}},
      {"(3,2,0)x-12", "(0,0,1)x-2", {}},
      {"(1,1,1)x-3", "(1,-1,0)x-0", {}},
      {"(1,1,0.001)x-2", "(0,0,1)x-1", {}},
      {"(0,0,1)+s(1,0,0)+t(0,1,0)", "(1,2,-1)x-4", {}},
  };
  for (const auto& F : Faelle) {
    const TAnalyse A = Analysieren(F.o1, F.o2);
    const TSzene S = SzeneBauen(A);
    const TStrecke* s = Strecke(S, "s");
    ASSERT_NE(s, nullptr) << F.o1 << " " << F.o2;
    ASSERT_EQ(S.Flaechen.size(), 2u) << F.o1 << " " << F.o2;
    EXPECT_GE(std::sqrt(Skalar(Differenz(s->B, s->A), Differenz(s->B, s->A))), 1) << F.o1 << " " << F.o2;
    for (const TOrt& p : {s->A, s->B}) {
      for (const TObjektanalyse& O : A.Objekte) {
        const auto& k = O.Koordinatenform;
        EXPECT_NEAR(k[0] * p[0] + k[1] * p[1] + k[2] * p[2], k[3], 1e-9) << F.o1 << " " << F.o2;
      }
      for (const TFlaeche& E : S.Flaechen) EXPECT_GE(Randabstand(E.Ecken, p), -1e-9) << F.o1 << " " << F.o2;
    }
    if (F.Enden.empty()) continue;
    const bool Vorwaerts = Skalar(Differenz(s->A, F.Enden[0]), Differenz(s->A, F.Enden[0])) < 1;
    Gleich(s->A, F.Enden[Vorwaerts ? 0 : 1], F.o1);
    Gleich(s->B, F.Enden[Vorwaerts ? 1 : 0], F.o1);
  }
}

TEST(Szene, IdentischeObjekteEinmalGezeichnet) {
  // One point, line or patch for both objects, and no distance between them.
  const struct {
    const char *o1, *o2;
    std::size_t Punkte, Strecken, Flaechen;
  } Faelle[] = {
      {"(1,2,3)", "(1,2,3)", 1, 0, 0},
      {"(0,0,0)+r(1,1,0)", "(2,2,0)+s(-1,-1,0)", 2, 1, 0},  // A, B on g = h
      {"(1,1,1)x-3", "(2,2,2)x-6", 0, 0, 1},
      {"(1,2,3)+s(1,0,0)+t(0,1,1)", "(1,2,3)+s(1,0,0)+t(0,1,1)", 2, 0, 1},
  };
  for (const auto& F : Faelle) {
    const TSzene S = SzeneBauen(Analysieren(F.o1, F.o2));
    EXPECT_EQ(S.Punkte.size(), F.Punkte) << F.o1 << " " << F.o2;
    EXPECT_EQ(S.Strecken.size(), F.Strecken) << F.o1 << " " << F.o2;
    EXPECT_EQ(S.Flaechen.size(), F.Flaechen) << F.o1 << " " << F.o2;
  }
}

TEST(Szene, AbstandParallelerEbenen) {
  // As the solution path measures it: from its point Q of E1, where E1
  // meets the first axis it meets, to Q's foot F on the second plane, with
  // a right angle at F. Worked by hand: x1 + x2 + x3 = 3 meets x1 at
  // Q(3|0|0), whose foot on x1 + x2 + x3 = 6 is (3|0|0) + 1·(1|1|1) =
  // (4|1|1); x3 = 2 and x3 = 1 meet x3 at (0|0|2) and (0|0|1). Where the
  // foot lies outside the second patch, that patch grows.
  const struct {
    const char *o1, *o2;
    std::vector<TOrt> VonBis;  // worked by hand, where given
  } Faelle[] = {
      {"(1,1,1)x-3", "(2,2,2)x-12", {{3, 0, 0}, {4, 1, 1}}},
      {"(0,0,1)x-2", "(0,0,1)x-5", {{0, 0, 2}, {0, 0, 5}}},
      {"(0,0,1)+s(1,0,0)+t(0,1,0)", "(0,0,1)x-3", {{0, 0, 1}, {0, 0, 3}}},
      {"(8,-2,-3)+s(1,-1,0)+t(1,0,-1)", "(1,1,1)x-6", {}},
      {"(1,1,0)x-4", "(2,2,0)x-2", {}},
  };
  for (const auto& F : Faelle) {
    const TAnalyse A = Analysieren(F.o1, F.o2);
    ASSERT_EQ(A.Lage, TLage::parallel) << F.o1 << " " << F.o2;
    const TSzene S = SzeneBauen(A);
    const TSzenenpunkt *Fuss = Punkt(S, "F"), *Q = Punkt(S, "Q");
    ASSERT_NE(Fuss, nullptr) << F.o1 << " " << F.o2;
    ASSERT_NE(Q, nullptr) << F.o1 << " " << F.o2;
    EXPECT_EQ(Fuss->Rolle, TRolle::Ergebnis);
    const auto Lot = std::find_if(S.Strecken.begin(), S.Strecken.end(), [&](const TStrecke& s) {
      return s.Name.empty() && s.B == Fuss->Ort && !s.Hilfslinie && s.Rolle == TRolle::Ergebnis;
    });
    ASSERT_NE(Lot, S.Strecken.end()) << F.o1 << " " << F.o2;
    EXPECT_EQ(Lot->A, Q->Ort) << F.o1 << " " << F.o2;
    if (!F.VonBis.empty()) {
      Gleich(Lot->A, F.VonBis[0], F.o1);
      Gleich(Fuss->Ort, F.VonBis[1], F.o1);
    }
    ASSERT_EQ(S.Flaechen.size(), 2u);
    EXPECT_GE(Randabstand(S.Flaechen[0].Ecken, Lot->A), -1e-9) << F.o1 << " " << F.o2;
    EXPECT_GE(Randabstand(S.Flaechen[1].Ecken, Fuss->Ort), -1e-9) << F.o1 << " " << F.o2;
    // The foot lies in the second plane, the segment along its normal.
    const auto& k = A.Objekte[1].Koordinatenform;
    const TOrt n{k[0], k[1], k[2]}, Lotrichtung = Differenz(Lot->A, Fuss->Ort);
    EXPECT_NEAR(Skalar(n, Fuss->Ort), k[3], 1e-9) << F.o1 << " " << F.o2;
    EXPECT_NEAR(KreuzBetrag(n, Lotrichtung), 0, 1e-9) << F.o1 << " " << F.o2;
    // The mark: one leg towards the first plane, one in the second plane.
    ASSERT_EQ(S.Winkel.size(), 1u) << F.o1 << " " << F.o2;
    const auto& m = S.Winkel[0];
    const TOrt a = Differenz(m[0], Fuss->Ort), b = Differenz(m[2], Fuss->Ort);
    EXPECT_GT(Skalar(a, a), 0);
    EXPECT_NEAR(KreuzBetrag(a, Lotrichtung), 0, 1e-9) << F.o1 << " " << F.o2;
    EXPECT_GT(Skalar(a, Lotrichtung), 0) << F.o1 << " " << F.o2;
    EXPECT_NEAR(Skalar(n, b), 0, 1e-12) << F.o1 << " " << F.o2;
    EXPECT_GT(Skalar(b, b), 0);
    Gleich(Differenz(m[1], m[0]), b, F.o1);
  }
}

TEST(Szene, Koordinatenwege) {
  // With the choice, each labelled point gets its path O → (x1|0|0) →
  // (x1|x2|0) → (x1|x2|x3) as unnamed auxiliary lines in its role; a leg of
  // length 0 is left out. Without it the scene has none of them.
  struct TWeg {
    TOrt A, B;
    TRolle Rolle;
  };
  const TRolle O1 = TRolle::Objekt1, O2 = TRolle::Objekt2, E = TRolle::Ergebnis;
  const struct {
    const char *o1, *o2;
    std::vector<TWeg> Wege;
  } Faelle[] = {
      {"(1,2,3)",
       "(4,0,3)",
       {{{0, 0, 0}, {1, 0, 0}, O1},
        {{1, 0, 0}, {1, 2, 0}, O1},
        {{1, 2, 0}, {1, 2, 3}, O1},
        {{0, 0, 0}, {4, 0, 0}, O2},
        {{4, 0, 0}, {4, 0, 3}, O2}}},
      {"(0,0,2)", "(0,0,0)", {{{0, 0, 0}, {0, 0, 2}, O1}}},
      {"(1,2,3)", "(1,2,3)", {{{0, 0, 0}, {1, 0, 0}, O1}, {{1, 0, 0}, {1, 2, 0}, O1}, {{1, 2, 0}, {1, 2, 3}, O1}}},
      // P(3 | 2 | 4), F(3/2 | 1/2 | 1), P'(0 | −1 | −2).
      {"(3,2,4)",
       "(1,1,2)x-4",
       {{{0, 0, 0}, {3, 0, 0}, O1},
        {{3, 0, 0}, {3, 2, 0}, O1},
        {{3, 2, 0}, {3, 2, 4}, O1},
        {{0, 0, 0}, {1.5, 0, 0}, E},
        {{1.5, 0, 0}, {1.5, 0.5, 0}, E},
        {{1.5, 0.5, 0}, {1.5, 0.5, 1}, E},
        {{0, 0, 0}, {0, -1, 0}, E},
        {{0, -1, 0}, {0, -1, -2}, E}}},
  };
  TSzenenwahl Wahl;
  Wahl.Koordinatenwege = true;
  for (const auto& F : Faelle) {
    const TAnalyse A = Analysieren(F.o1, F.o2);
    const TSzene Ohne = SzeneBauen(A), Mit = SzeneBauen(A, Wahl);
    EXPECT_EQ(Mit.Strecken.size(), Ohne.Strecken.size() + F.Wege.size()) << F.o1 << " " << F.o2;
    EXPECT_EQ(Punktnamen(Mit), Punktnamen(Ohne));
    for (const TWeg& W : F.Wege) {
      const auto Gleicher = [&](const TStrecke& s) {
        return s.A == W.A && s.B == W.B && s.Rolle == W.Rolle && s.Hilfslinie && s.Name.empty();
      };
      EXPECT_EQ(std::count_if(Mit.Strecken.begin(), Mit.Strecken.end(), Gleicher), 1)
          << F.o1 << " " << F.o2 << " (" << W.B[0] << " | " << W.B[1] << " | " << W.B[2] << ")";
      EXPECT_EQ(std::count_if(Ohne.Strecken.begin(), Ohne.Strecken.end(), Gleicher), 0) << F.o1 << " " << F.o2;
    }
  }
}

TEST(Szene, WinzigeKoordinatenFuellenDieAchsen) {
  // Below an extent of 1 the axes count in the smallest step of 1, 2 or 5
  // times a power of ten in which each keeps to ten steps, one step beyond
  // the data (and below negative data); the region has a margin of one
  // step. From an extent of 1 on the unit stays 1.
  const struct {
    const char *o1, *o2;
    double Schritt;
    TOrt Von, Bis;
  } Faelle[] = {
      // Up to 0.003: 6 + 1 steps of 0.0005; in steps of 0.0002, 15 + 1.
      {"(0.001,0.002,0.003)", "(0.003,0,0.001)", 0.0005, {0, 0, 0}, {0.0035, 0.0025, 0.0035}},
      // x1 from −0.037 to 0.026: steps of 0.01 from −5 to 4, nine; in steps
      // of 0.005 from −9 to 7.
      {"(-0.037,0.018,0.012)", "(0.026,-0.009,0.047)", 0.01, {-0.05, -0.02, 0}, {0.04, 0.03, 0.06}},
      // Up to 0.61: 7 + 1 steps of 0.1; in steps of 0.05, 13 + 1.
      {"(0.34,0.12,0.27)", "(0.05,0.08,0.61)", 0.1, {0, 0, 0}, {0.5, 0.3, 0.8}},
      // An extent of 1 keeps the unit: every axis to 2.
      {"(1,0,0)", "(0,0.5,0)", 1, {0, 0, 0}, {2, 2, 2}},
      // Within 10^-12 of O the step stops at 10^-12.
      {"(1e-300,0,0)", "(0,0,0)", 1e-12, {0, 0, 0}, {2e-12, 2e-12, 2e-12}},
  };
  for (const auto& F : Faelle) {
    const TAnalyse A = Analysieren(F.o1, F.o2);
    const TSzene S = SzeneBauen(A);
    TOrt Min{0, 0, 0}, Max{0, 0, 0};
    for (const TOrt& p : Analysepunkte(A))
      for (int i = 0; i < 3; ++i) {
        Min[i] = std::min(Min[i], p[i]);
        Max[i] = std::max(Max[i], p[i]);
      }
    for (int i = 0; i < 3; ++i) {
      const TAchse& x = S.Achsen[i];
      EXPECT_DOUBLE_EQ(x.Von, F.Von[i]) << F.o1 << " axis " << i + 1;
      EXPECT_DOUBLE_EQ(x.Bis, F.Bis[i]) << F.o1 << " axis " << i + 1;
      EXPECT_DOUBLE_EQ(x.Strichschritt, F.Schritt) << F.o1 << " axis " << i + 1;
      EXPECT_DOUBLE_EQ(x.Zahlschritt, F.Schritt) << F.o1 << " axis " << i + 1;
      EXPECT_DOUBLE_EQ(S.Min[i], Min[i] - F.Schritt) << F.o1 << " axis " << i + 1;
      EXPECT_DOUBLE_EQ(S.Max[i], Max[i] + F.Schritt) << F.o1 << " axis " << i + 1;
    }
  }
}
