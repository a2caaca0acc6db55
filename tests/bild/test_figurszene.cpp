// The picture of a figure or a solid, on cases worked by hand. Hidden edges:
// in the oblique view the viewer looks along (2 | 1 | 1), in the free view
// (Drehung φ, Neigung θ) along (cos θ cos φ | cos θ sin φ | sin θ); a face
// whose outward normal points away from the viewer is at the back, and an
// edge of a convex solid between two back faces is hidden (its inner
// points fall inside the outline of the front faces).

#include <gtest/gtest.h>

#include <cmath>
#include <map>
#include <set>
#include <string>
#include <vector>

#include "bild/beschriftung.h"
#include "bild/plan.h"
#include "bild/sichtbarkeit.h"
#include "bild/szene.h"
#include "einfachschrift.h"
#include "figurbau.h"
#include "freieansicht.h"
#include "input/zerlegung.h"

using namespace zentavo::bild;

namespace {

using Namen = std::set<std::string>;
using Eckennamen = std::map<std::string, TOrt>;

// The analysis of a figure alone or with its partner, as Analysieren gives
// it: only the figure set.
TAnalyse Paar(const TFigurbau& F, const std::string& Partner = "") {
  TAnalyse A;
  A.Exakt = true;
  TObjektbau O;
  ObjektZerlegen(Partner, O);
  A.Figur = FigurRechnen(F, Partner.empty() ? nullptr : &O, false, A.Exakt);
  return A;
}

// A Spat at the corner A.
TFigurbau SpatBei(const std::string& Ecke, const Texte& Kanten) {
  TFigurbau F = Spat(Kanten);
  F.Namen = {"A"};
  F.Ecken = {Tripel(Ecke)};
  F.MitEcke = true;
  return F;
}

bool Gleich(const TOrt& a, const TOrt& b) {
  return std::fabs(a[0] - b[0]) < 1e-12 && std::fabs(a[1] - b[1]) < 1e-12 && std::fabs(a[2] - b[2]) < 1e-12;
}

// The corner's name, "?" for none.
std::string Name(const Eckennamen& N, const TOrt& p) {
  for (const auto& [n, q] : N)
    if (Gleich(p, q)) return n;
  return "?";
}

// An edge by its corners' names in alphabetical order: "AB".
std::string Kante(const Eckennamen& N, const TStrecke& s) {
  const std::string a = Name(N, s.A), b = Name(N, s.B);
  return a < b ? a + b : b + a;
}

std::vector<TStrecke> Strecken(const TSzene& S, TRolle Rolle, bool Hilfslinie) {
  std::vector<TStrecke> Liste;
  for (const TStrecke& s : S.Strecken)
    if (s.Rolle == Rolle && s.Hilfslinie == Hilfslinie) Liste.push_back(s);
  return Liste;
}

const TSzenenpunkt* Punkt(const TSzene& S, const std::string& Name) {
  for (const TSzenenpunkt& p : S.Punkte)
    if (p.Name == Name) return &p;
  return nullptr;
}

double Laenge(const TOrt& a) {
  return std::sqrt(Skalar(a, a));
}

const TFigurbau Pyramide = Figur(TFigurart::Pyramide, {"0 0 0", "4 0 0", "4 4 0", "0 4 0", "2 2 6"});
const Eckennamen PyramidenEcken = {
    {"A", {0, 0, 0}}, {"B", {4, 0, 0}}, {"C", {4, 4, 0}}, {"D", {0, 4, 0}}, {"S", {2, 2, 6}}};
const TFigurbau Tetraeder = Figur(TFigurart::Tetraeder, {"0 0 0", "4 0 0", "0 4 0", "1 1 4"});
const Eckennamen TetraederEcken = {{"A", {0, 0, 0}}, {"B", {4, 0, 0}}, {"C", {0, 4, 0}}, {"D", {1, 1, 4}}};
// The cube of edge 2 at A(1|1|1): ABCD below, EFGH above.
const TFigurbau Wuerfel = SpatBei("1 1 1", {"2 0 0", "0 2 0", "0 0 2"});
const Eckennamen WuerfelEcken = {{"A", {1, 1, 1}}, {"B", {3, 1, 1}}, {"C", {3, 3, 1}}, {"D", {1, 3, 1}},
                                 {"E", {1, 1, 3}}, {"F", {3, 1, 3}}, {"G", {3, 3, 3}}, {"H", {1, 3, 3}}};
// A leaning Spat at O on a = (4|0|0), b = (0|4|0), c = (1|1|3): A = a, B = b,
// C = c, D = a + b, E = a + c, F = b + c, G = a + b + c.
const TFigurbau SchieferSpat = Spat({"4 0 0", "0 4 0", "1 1 3"});
const Eckennamen SpatEcken = {{"O", {0, 0, 0}}, {"A", {4, 0, 0}}, {"B", {0, 4, 0}}, {"C", {1, 1, 3}},
                              {"D", {4, 4, 0}}, {"E", {5, 1, 3}}, {"F", {1, 5, 3}}, {"G", {5, 5, 3}}};
const TFigurbau Dreieck = Figur(TFigurart::Dreieck, {"4 0 0", "0 4 0", "0 0 4"});
// A parallelogram ABCD with D sought, and three corners of one.
const TFigurbau ParallelogrammOhneD =
    Figur(TFigurart::Viereck, {"1 0 0", "3 1 0", "4 4 1", "-"}, TFigurklasse::Parallelogramm);
const TFigurbau DreiEcken = [] {
  TFigurbau F = Figur(TFigurart::Viereck, {"0 0 0", "2 0 0", "0 1 0"}, TFigurklasse::Parallelogramm);
  F.VierteEcke = true;
  return F;
}();

}  // namespace

TEST(Figurszene, VerdeckteKanten) {
  // The pyramid from the front: base and the faces ABS (normal (0|-3|1))
  // and DAS ((-3|0|1)) face away, BCS ((3|0|1)) and CDS ((0|3|1)) towards
  // the viewer; A lies behind, its three edges are hidden. From behind and
  // below (φ = 210°, θ = -30°, looking along (-3/4 | -√3/4 | -1/2)) only BCS
  // and CDS face away: CS alone is hidden. The tetrahedron: only BCD
  // (normal (2|2|1)) faces the viewer. The cube and the leaning Spat: the
  // three faces at the first corner face away, its three edges are hidden;
  // from behind and below those at G.
  const struct {
    const char* Was;
    const TFigurbau& Figur;
    const Eckennamen& Ecken;
    TAnsicht Ansicht;
    std::size_t Kanten;
    Namen Verdeckt;
  } Faelle[] = {
      {"Pyramide", Pyramide, PyramidenEcken, TAnsicht{}, 8, {"AB", "AD", "AS"}},
      {"Pyramide frei", Pyramide, PyramidenEcken, Frei(30, 20), 8, {"AB", "AD", "AS"}},
      {"Pyramide von hinten unten", Pyramide, PyramidenEcken, Frei(210, -30), 8, {"CS"}},
      {"Tetraeder", Tetraeder, TetraederEcken, TAnsicht{}, 6, {"AB", "AC", "AD"}},
      {"Würfel", Wuerfel, WuerfelEcken, TAnsicht{}, 12, {"AB", "AD", "AE"}},
      {"Würfel von hinten unten", Wuerfel, WuerfelEcken, Frei(210, -30), 12, {"CG", "FG", "GH"}},
      {"schiefer Spat", SchieferSpat, SpatEcken, TAnsicht{}, 12, {"AO", "BO", "CO"}},
  };
  for (const auto& F : Faelle) {
    SCOPED_TRACE(F.Was);
    const TSzene S = SzeneBauen(Paar(F.Figur));
    const std::vector<TStrecke> Kanten = Strecken(S, TRolle::Objekt1, false);
    EXPECT_EQ(Kanten.size(), F.Kanten);
    Namen Alle, Verdeckt;
    for (const TStrecke& k : Kanten) {
      Alle.insert(Kante(F.Ecken, k));
      // Each edge is hidden or seen as a whole.
      const std::vector<TTeilstrecke> Teile = Teilstrecken(k.A, k.B, S, F.Ansicht);
      ASSERT_EQ(Teile.size(), 1u) << Kante(F.Ecken, k);
      if (Teile[0].Verdeckt) Verdeckt.insert(Kante(F.Ecken, k));
    }
    EXPECT_EQ(Alle.size(), F.Kanten);  // each edge once, between two corners
    EXPECT_EQ(Alle.count("??"), 0u);
    EXPECT_EQ(Verdeckt, F.Verdeckt);
    // The faces only hide: painted are the edges.
    for (const TFlaeche& f : S.Flaechen) EXPECT_TRUE(!f.Gemalt && f.Deckend);
  }
}

TEST(Figurszene, Punkte) {
  // Names, places and roles of the labelled points: the corners (of a Spat
  // only the given one), then the results and the partner. The
  // parallelogram ABCD with D sought: D = A + C - B = (2|3|1). Three corners
  // A, B, C: D1 = B + C - A, D2 = C + A - B, D3 = A + B - C. The foot of
  // P(3|3|3) on x1 + x2 + x3 = 4: P - 5/3 · (1|1|1); the line through O
  // along (1|1|1) meets it at t = 4/3. A pyramid's height foot below the
  // apex.
  const Eckennamen DreieckEcken = {{"A", {4, 0, 0}}, {"B", {0, 4, 0}}, {"C", {0, 0, 4}}};
  const Eckennamen ParallelogrammEcken = {{"A", {1, 0, 0}}, {"B", {3, 1, 0}}, {"C", {4, 4, 1}}};
  const Eckennamen DreiEckenNamen = {{"A", {0, 0, 0}}, {"B", {2, 0, 0}}, {"C", {0, 1, 0}}};
  const TOrt Drittel{4. / 3, 4. / 3, 4. / 3};
  const struct {
    const char* Was;
    TAnalyse Analyse;
    Eckennamen Ecken;
    std::vector<TSzenenpunkt> Weitere;
  } Faelle[] = {
      {"Dreieck", Paar(Dreieck), DreieckEcken, {}},
      {"Pyramide", Paar(Pyramide), PyramidenEcken, {{{2, 2, 0}, "F", TRolle::Ergebnis}}},
      {"Tetraeder", Paar(Tetraeder), TetraederEcken, {{{1, 1, 0}, "F", TRolle::Ergebnis}}},
      {"Würfel", Paar(Wuerfel), {{"A", {1, 1, 1}}}, {}},
      {"Spat bei O", Paar(SchieferSpat), {{"O", {0, 0, 0}}}, {}},
      {"Parallelogramm, D gesucht",
       Paar(ParallelogrammOhneD),
       ParallelogrammEcken,
       {{{2, 3, 1}, "D", TRolle::Ergebnis}}},
      {"drei Ecken",
       Paar(DreiEcken),
       DreiEckenNamen,
       {{{2, 1, 0}, "D1", TRolle::Ergebnis},
        {{-2, 1, 0}, "D2", TRolle::Ergebnis},
        {{2, -1, 0}, "D3", TRolle::Ergebnis}}},
      {"Dreieck mit Punkt",
       Paar(Dreieck, "(3,3,3)"),
       DreieckEcken,
       {{{3, 3, 3}, "P", TRolle::Objekt2}, {Drittel, "F", TRolle::Ergebnis}}},
      // In the plane, on the edge AB: the point is its own foot.
      {"Dreieck mit Punkt darin", Paar(Dreieck, "(2,2,0)"), DreieckEcken, {{{2, 2, 0}, "P", TRolle::Objekt2}}},
      {"Dreieck mit Gerade", Paar(Dreieck, "(0,0,0)+r(1,1,1)"), DreieckEcken, {{Drittel, "D", TRolle::Ergebnis}}},
      {"Dreieck mit paralleler Gerade", Paar(Dreieck, "(0,0,0)+r(1,-1,0)"), DreieckEcken, {}},
      {"Pyramide mit Punkt",
       Paar(Pyramide, "(2,2,7)"),
       PyramidenEcken,
       {{{2, 2, 0}, "F", TRolle::Ergebnis}, {{2, 2, 7}, "P", TRolle::Objekt2}}},
  };
  for (const auto& F : Faelle) {
    SCOPED_TRACE(F.Was);
    const TSzene S = SzeneBauen(F.Analyse);
    std::vector<TSzenenpunkt> Soll = F.Weitere;
    for (const auto& [n, o] : F.Ecken) Soll.push_back({o, n, TRolle::Objekt1});
    EXPECT_EQ(S.Punkte.size(), Soll.size());
    for (const TSzenenpunkt& q : Soll) {
      const TSzenenpunkt* p = Punkt(S, q.Name);
      ASSERT_TRUE(p) << q.Name;
      EXPECT_TRUE(Gleich(p->Ort, q.Ort)) << q.Name;
      EXPECT_EQ(p->Rolle, q.Rolle) << q.Name;
    }
  }
}

TEST(Figurszene, FlaechenUndStrecken) {
  // A plane figure is a painted patch (its edges are the patch's); a dart,
  // with its reflex corner, is painted whole and hides through two
  // triangles; a quadrilateral whose corners are not in one plane, or whose
  // sides cross, has its sides as segments. A solid's faces hide, unpainted,
  // its edges are segments. Three corners of a parallelogram: their
  // triangle, each fourth corner's two missing edges dotted.
  const struct {
    const char* Was;
    TAnalyse Analyse;
    std::size_t Gemalt, NurDeckend, NichtDeckend, Kanten, Hilfslinien;
  } Faelle[] = {
      {"Dreieck", Paar(Dreieck), 1, 0, 0, 0, 0},
      {"Quadrat", Paar(Figur(TFigurart::Viereck, {"0 0 0", "4 0 0", "4 4 0", "0 4 0"})), 1, 0, 0, 0, 0},
      {"Pfeil", Paar(Figur(TFigurart::Viereck, {"0 0 0", "4 0 0", "1 1 0", "0 4 0"})), 1, 2, 1, 0, 0},
      {"nicht eben", Paar(Figur(TFigurart::Viereck, {"0 0 0", "4 0 0", "4 4 0", "0 4 1"})), 0, 0, 0, 4, 0},
      {"überschlagen", Paar(Figur(TFigurart::Viereck, {"0 0 0", "4 0 0", "0 4 0", "4 4 0"})), 0, 0, 0, 4, 0},
      {"Pyramide", Paar(Pyramide), 0, 5, 0, 8, 1},
      // The dart as a base: two triangles for it, four lateral faces.
      {"Pyramide auf Pfeil", Paar(Figur(TFigurart::Pyramide, {"0 0 0", "4 0 0", "1 1 0", "0 4 0", "1 1 5"})), 0, 6, 0,
       8, 1},
      {"Tetraeder", Paar(Tetraeder), 0, 4, 0, 6, 1},
      {"Spat", Paar(SchieferSpat), 0, 6, 0, 12, 0},
      {"drei Ecken", Paar(DreiEcken), 0, 0, 0, 3, 6},
      {"Parallelogramm, D gesucht", Paar(ParallelogrammOhneD), 1, 0, 0, 0, 0},
      {"Dreieck mit Punkt", Paar(Dreieck, "(3,3,3)"), 1, 0, 0, 0, 1},
  };
  for (const auto& F : Faelle) {
    SCOPED_TRACE(F.Was);
    const TSzene S = SzeneBauen(F.Analyse);
    std::size_t Gemalt = 0, NurDeckend = 0, NichtDeckend = 0;
    for (const TFlaeche& f : S.Flaechen) {
      Gemalt += f.Gemalt;
      NurDeckend += !f.Gemalt && f.Deckend;
      NichtDeckend += !f.Deckend;
      EXPECT_TRUE(f.Name.empty());
      EXPECT_EQ(f.Rolle, TRolle::Objekt1);
    }
    EXPECT_EQ(Gemalt, F.Gemalt);
    EXPECT_EQ(NurDeckend, F.NurDeckend);
    EXPECT_EQ(NichtDeckend, F.NichtDeckend);
    EXPECT_EQ(Strecken(S, TRolle::Objekt1, false).size(), F.Kanten);
    EXPECT_EQ(Strecken(S, TRolle::Ergebnis, true).size(), F.Hilfslinien);
    EXPECT_EQ(S.Strecken.size(), F.Kanten + F.Hilfslinien);
  }
}

TEST(Figurszene, DreieckAlsFlaeche) {
  // The patch has the corners in the figure's order.
  const TSzene S = SzeneBauen(Paar(Dreieck));
  ASSERT_EQ(S.Flaechen.size(), 1u);
  const std::vector<TOrt> Soll{{4, 0, 0}, {0, 4, 0}, {0, 0, 4}};
  EXPECT_EQ(S.Flaechen[0].Ecken, Soll);
  EXPECT_TRUE(S.Flaechen[0].Gemalt && S.Flaechen[0].Deckend);
  // The dart A(0|0|0) B(4|0|0) C(1|1|0) D(0|4|0) turns against the others
  // at C; the diagonal from C to A cuts it into CDA and CAB.
  const TSzene P = SzeneBauen(Paar(Figur(TFigurart::Viereck, {"0 0 0", "4 0 0", "1 1 0", "0 4 0"})));
  const Eckennamen Pfeil = {{"A", {0, 0, 0}}, {"B", {4, 0, 0}}, {"C", {1, 1, 0}}, {"D", {0, 4, 0}}};
  Namen Teile;
  for (const TFlaeche& f : P.Flaechen) {
    if (f.Gemalt) continue;
    std::set<std::string> Ecken;
    for (const TOrt& e : f.Ecken) Ecken.insert(Name(Pfeil, e));
    std::string Teil;
    for (const std::string& e : Ecken) Teil += e;
    Teile.insert(Teil);
  }
  EXPECT_EQ(Teile, (Namen{"ABC", "ACD"}));
}

TEST(Figurszene, ParallelogrammeAufDreiEcken) {
  // D1 = B + C - A lies opposite A: the parallelogram ABD1C misses BD1 and
  // D1C; likewise D2 opposite B, D3 opposite C.
  const TSzene S = SzeneBauen(Paar(DreiEcken));
  const Eckennamen N = {{"A", {0, 0, 0}},  {"B", {2, 0, 0}},   {"C", {0, 1, 0}},
                        {"D1", {2, 1, 0}}, {"D2", {-2, 1, 0}}, {"D3", {2, -1, 0}}};
  Namen Seiten, Fehlend;
  for (const TStrecke& s : Strecken(S, TRolle::Objekt1, false)) Seiten.insert(Kante(N, s));
  for (const TStrecke& s : Strecken(S, TRolle::Ergebnis, true)) Fehlend.insert(Kante(N, s));
  EXPECT_EQ(Seiten, (Namen{"AB", "BC", "AC"}));
  EXPECT_EQ(Fehlend, (Namen{"BD1", "CD1", "AD2", "CD2", "AD3", "BD3"}));
}

TEST(Figurszene, HoeheMitRechtemWinkel) {
  // The height from the apex to the foot F, dotted, with a right-angle mark
  // at F: one leg along FS, the other in the base x3 = 0.
  const struct {
    const char* Was;
    const TFigurbau& Figur;
    TOrt Spitze, Fuss;
  } Faelle[] = {
      {"Pyramide", Pyramide, {2, 2, 6}, {2, 2, 0}},
      {"Tetraeder", Tetraeder, {1, 1, 4}, {1, 1, 0}},
  };
  for (const auto& F : Faelle) {
    SCOPED_TRACE(F.Was);
    const TSzene S = SzeneBauen(Paar(F.Figur));
    const std::vector<TStrecke> h = Strecken(S, TRolle::Ergebnis, true);
    ASSERT_EQ(h.size(), 1u);
    EXPECT_TRUE(Gleich(h[0].A, F.Spitze));
    EXPECT_TRUE(Gleich(h[0].B, F.Fuss));
    ASSERT_EQ(S.Winkel.size(), 1u);
    const auto& w = S.Winkel[0];
    // The corner diagonal to the foot: w0 + w2 - w1 = F.
    EXPECT_TRUE(Gleich(Minus(w[0], Minus(w[1], w[2])), F.Fuss));
    const TOrt a = Minus(w[0], F.Fuss), b = Minus(w[2], F.Fuss);
    EXPECT_NEAR(Laenge(Kreuz(a, Minus(F.Spitze, F.Fuss))), 0, 1e-12);
    EXPECT_GT(Skalar(a, Minus(F.Spitze, F.Fuss)), 0);
    EXPECT_NEAR(b[2], 0, 1e-12);
    EXPECT_GT(Skalar(b, b), 0);
  }
}

TEST(Figurszene, LotUndGerade) {
  // P(3|3|3) and its foot F(4/3|4/3|4/3) on the triangle: the perpendicular
  // dotted, the mark's other leg in the plane (n = (1|1|1)).
  const TSzene S = SzeneBauen(Paar(Dreieck, "(3,3,3)"));
  const std::vector<TStrecke> Lot = Strecken(S, TRolle::Ergebnis, true);
  ASSERT_EQ(Lot.size(), 1u);
  const TOrt F{4. / 3, 4. / 3, 4. / 3};
  EXPECT_TRUE(Gleich(Lot[0].A, {3, 3, 3}));
  EXPECT_TRUE(Gleich(Lot[0].B, F));
  ASSERT_EQ(S.Winkel.size(), 1u);
  const TOrt n{1, 1, 1};
  EXPECT_NEAR(Skalar(Minus(S.Winkel[0][2], F), n), 0, 1e-12);
  EXPECT_NEAR(Laenge(Kreuz(Minus(S.Winkel[0][0], F), n)), 0, 1e-12);

  // The line through O along (1|1|1) meets the triangle at D(4/3|4/3|4/3).
  // The region: the corners, D and the line's point (2|2|2) nearest to the
  // centre span [0; 4] in each coordinate, a margin of 1 (at least a unit)
  // added: the line from (-1|-1|-1) to (5|5|5). Its picture (t/2; t/2)
  // lies in the triangle's, (-2; -2), (4; 0), (0; 4), for t in [-4; 4]; the
  // points with x1 + x2 + x3 < 4 lie behind the plane: hidden up to D.
  const TSzene G = SzeneBauen(Paar(Dreieck, "(0,0,0)+r(1,1,1)"));
  ASSERT_FALSE(G.Strecken.empty());
  const TStrecke& g = G.Strecken[0];
  EXPECT_EQ(g.Name, "g");
  EXPECT_EQ(g.Rolle, TRolle::Objekt2);
  EXPECT_TRUE(Gleich(g.A, {-1, -1, -1}));
  EXPECT_TRUE(Gleich(g.B, {5, 5, 5}));
  const std::vector<TTeilstrecke> Teile = Teilstrecken(g.A, g.B, G, TAnsicht{});
  ASSERT_EQ(Teile.size(), 2u);
  EXPECT_TRUE(Teile[0].Verdeckt);
  EXPECT_FALSE(Teile[1].Verdeckt);
  EXPECT_TRUE(Gleich(Teile[0].B, F));
  EXPECT_TRUE(G.Winkel.empty());
}

TEST(Figurszene, OhneFigurNurAchsen) {
  // Corners that make no figure, a partner the figure is not calculated
  // with, two figures: the axes alone, as before the first pair.
  TAnalyse ZweiFiguren;
  ZweiFiguren.Figur.emplace().NichtBerechnet = "Zwei Figuren werden nicht miteinander berechnet.";
  const TAnalyse Faelle[] = {
      Paar(Figur(TFigurart::Dreieck, {"0 0 0", "1 1 1", "2 2 2"})),
      Paar(Dreieck, "(0,0,1)x-1"),
      Paar(Pyramide, "(0,0,0)+r(1,0,0)"),
      ZweiFiguren,
  };
  const TSzene Leer = Achsenkreuz();
  for (const TAnalyse& A : Faelle) {
    const TSzene S = SzeneBauen(A);
    EXPECT_TRUE(S.Punkte.empty() && S.Strecken.empty() && S.Flaechen.empty() && S.Winkel.empty());
    for (int i = 0; i < 3; ++i) {
      EXPECT_EQ(S.Achsen[i].Von, Leer.Achsen[i].Von);
      EXPECT_EQ(S.Achsen[i].Bis, Leer.Achsen[i].Bis);
    }
  }
}

TEST(Figurszene, Koordinatenwege) {
  // Each labelled corner's path along the axes: A(1|1|1) of the cube has
  // three legs.
  const TSzene S = SzeneBauen(Paar(Wuerfel), {true});
  EXPECT_EQ(Strecken(S, TRolle::Objekt1, true).size(), 3u);
}

TEST(Figurszene, Plan) {
  // Laid out in both views: no patch painted for a solid, its hidden edges
  // dashed (the pyramid's AB, AD, AS, the cube's three at A, each in one
  // piece), every corner's name, no text on another or on a cross. The line
  // through (1|1|0) along x3 meets the triangle at D(1|1|2), below it lies
  // behind; its lower end (1|1|-1), one margin below the region, is drawn
  // beside the triangle: one dashed piece.
  const struct {
    const char* Was;
    TAnalyse Analyse;
    std::size_t Flaechen, Gestrichelt;
  } Faelle[] = {
      {"Pyramide", Paar(Pyramide), 0, 3},
      {"Würfel", Paar(Wuerfel), 0, 3},
      {"Dreieck mit Gerade", Paar(Dreieck, "(1,1,0)+r(0,0,1)"), 1, 1},
  };
  for (const auto& F : Faelle)
    for (const TAnsicht& A : {TAnsicht{}, Frei(30, 20)}) {
      SCOPED_TRACE(std::string(F.Was) + (A.Schraeg ? " (Schrägbild)" : " (frei)"));
      const TSzene S = SzeneBauen(F.Analyse);
      const TPlan P = PlanBauen(S, A, 800, 600, Einfach);
      EXPECT_EQ(P.Flaechen.size(), F.Flaechen);
      std::size_t Gestrichelt = 0;
      for (const TPlanlinie& L : P.Linien)
        Gestrichelt += L.Rolle != TPlanrolle::Achse && L.Stil.Strich == TStrich::Gestrichelt;
      EXPECT_EQ(Gestrichelt, F.Gestrichelt);
      for (const TSzenenpunkt& p : S.Punkte) {
        bool Da = false;
        for (const TBeschriftung& T : P.Texte) Da = Da || Inhalt(T) == p.Name;
        EXPECT_TRUE(Da) << p.Name;
      }
      for (std::size_t i = 0; i < P.Texte.size(); ++i) {
        for (std::size_t k = i + 1; k < P.Texte.size(); ++k)
          EXPECT_FALSE(Ueberlappen(P.Texte[i].Kasten, P.Texte[k].Kasten))
              << Inhalt(P.Texte[i]) << " / " << Inhalt(P.Texte[k]);
        for (const TKreuz& X : P.Kreuze) EXPECT_FALSE(Ueberlappen(P.Texte[i].Kasten, Kreuzkasten(X)));
      }
      EXPECT_TRUE(P.Hinweise.empty());
    }
}

TEST(Figurszene, AusDemText) {
  // Read and analysed as the window and the calculator do: the labelled
  // points, the edges drawn as segments and those hidden in the oblique
  // view (the pyramid's and the cube's three at A, as above).
  const struct {
    const char *o1, *o2;
    Namen Punkte;
    std::size_t Kanten, Verdeckt;
  } Faelle[] = {
      {"Pyramide ABCDS: A(0|0|0), B(4|0|0), C(4|4|0), D(0|4|0), S(2|2|6)", "", {"A", "B", "C", "D", "S", "F"}, 8, 3},
      {"Würfel: a = (2|0|0), b = (0|2|0), c = (0|0|2) mit Ecke A(1|1|1)", "", {"A"}, 12, 3},
      {"Dreieck ABC: A(4|0|0), B(0|4|0), C(0|0|4)", "P(3|3|3)", {"A", "B", "C", "P", "F"}, 0, 0},
      {"Parallelogramm A(0|0|0), B(2|0|0), E(0|1|0)", "", {"A", "B", "E", "D1", "D2", "D3"}, 3, 0},
  };
  for (const auto& F : Faelle) {
    SCOPED_TRACE(F.o1);
    const TAnalyse A = Analysieren(F.o1, F.o2);
    ASSERT_TRUE(A.Figur);
    const TSzene S = SzeneBauen(A);
    Namen Punkte;
    for (const TSzenenpunkt& p : S.Punkte) Punkte.insert(p.Name);
    EXPECT_EQ(Punkte, F.Punkte);
    const std::vector<TStrecke> Kanten = Strecken(S, TRolle::Objekt1, false);
    EXPECT_EQ(Kanten.size(), F.Kanten);
    std::size_t Verdeckt = 0;
    for (const TStrecke& k : Kanten) Verdeckt += Teilstrecken(k.A, k.B, S, TAnsicht{})[0].Verdeckt;
    EXPECT_EQ(Verdeckt, F.Verdeckt);
  }
}
