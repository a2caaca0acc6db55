// Figures and solids, on cases worked by hand: each exact value is
// compared as the text a CAS reads, each degree that is no special angle
// to 1e-6.

#include <gtest/gtest.h>

#include <cmath>
#include <sstream>
#include <string>
#include <vector>

#include "analyse/analyse.h"
#include "castexte.h"
#include "figurbau.h"
#include "input/zerlegung.h"

using namespace zentavo::analyse;
using namespace zentavo::input;

namespace {

// Calculates plane figures and solids from hand-entered corners or edges and compares the results
// as text. Most tests build a figure with Figur or Spat, pass it through Rechnen, and flatten the
// lists of the result into one line with the helpers below, so the order of entries is checked
// along with their values. Rechnen also demands that the calculation stayed exact, even where it
// ends in an error message. Values that are absent appear as "null" in the expected texts. The
// last test enters through Analysieren instead, because there the figure is read from text and may
// be inexact.
TFigurergebnis Rechnen(const TFigurbau& F, const TObjektbau* Partner = nullptr) {
  bool Exakt = true;
  TFigurergebnis R = FigurRechnen(F, Partner, false, Exakt);
  EXPECT_TRUE(Exakt);
  return R;
}

// Serves both the sides and the lateral edges of a solid, since it needs just Name and Laenge from
// an element. The entries keep the order of the list, so a swapped pair of sides fails the
// comparison.
template <class T>
std::string Laengen(const std::vector<T>& Liste) {
  std::string s;
  for (const T& x : Liste) s += (s.empty() ? "" : " ") + x.Name + "=" + Cas(std::optional(x.Laenge));
  return s;
}

// The words keep the order of the list, so the expected texts fix the order of the properties too:
// "quader wuerfel" is not "wuerfel quader".
std::string Worte(const TFigurergebnis& F) {
  std::string s;
  for (TEigenschaft E : F.Eigenschaften) s += (s.empty() ? "" : " ") + std::string(EigenschaftWort(E));
  return s;
}

// A perimeter is a sum of roots that may not merge into one term. Sides 4, √29 and √5 stay three
// terms, while three sides of 4√2 are expected as the single term 12*sqrt(2). A perimeter without
// an exact form gives "null", the same as none at all.
std::string Umfang(const TFigurergebnis& F) {
  if (!F.Umfang || !F.Umfang->Exakt) return "null";
  std::string s;
  for (const TWurzelzahl& w : *F.Umfang->Exakt) s += (s.empty() ? "" : " + ") + CasText(w);
  return s;
}

// The degrees of the angles, exact where special, else to 6 places.
std::string Grade(const std::vector<TFigurwinkel>& Winkel) {
  std::string s;
  for (const TFigurwinkel& w : Winkel) {
    // A fresh stream for each angle keeps the digits of the previous one out of the text.
    std::ostringstream o;
    o.precision(6);
    o << std::fixed << w.Grad.Wert;
    // An exact right angle prints as 90, a rounded one would print as 90.000000. The expected
    // texts thus also check whether an angle was recognised as special.
    s += (s.empty() ? "" : " ") + w.Name + "=" + (w.Grad.Exakt ? CasText(*w.Grad.Exakt) : o.str());
  }
  return s;
}

// The cosines carry no names, so they can be matched to their angles by position alone.
std::string Kosinusse(const std::vector<TFigurwinkel>& Winkel) {
  std::string s;
  for (const TFigurwinkel& w : Winkel) s += (s.empty() ? "" : " ") + Cas(std::optional(w.Kosinus));
  return s;
}

}  // namespace

// Triangles: sides, angles (their sum 180°), properties, area, plane.
TEST(Figur, Dreiecke) {
  // Each corner is one text with its three coordinates separated by spaces. The other columns are
  // the flattened texts of the helpers, and Ebene joins the normal vector and the constant with a
  // space.
  const struct {
    Texte Ecken;
    const char *Seiten, *Grad, *Kosinus, *Worte, *Umfang, *Flaeche, *Ebene, *Schwerpunkt;
  } Faelle[] = {
      // |AB|² = 32; AB x AC = (16|16|16), area ½√768 = 8√3.
      {{"4 0 0", "0 4 0", "0 0 4"},
       "AB=4*sqrt(2) BC=4*sqrt(2) CA=4*sqrt(2)",
       "A=60 B=60 C=60",
       "1/2 1/2 1/2",
       "gleichschenklig gleichseitig",
       "12*sqrt(2)",
       "8*sqrt(3)",
       "(1|1|1) 4",
       "(4/3|4/3|4/3)"},
      // AB·AC = -4: obtuse at A, cos = -4/(4√5); cos B = 20/(4√29).
      {{"0 0 0", "4 0 0", "-1 2 0"},
       "AB=4 BC=sqrt(29) CA=sqrt(5)",
       "A=116.565051 B=21.801409 C=41.633539",
       "-sqrt(5)/5 5*sqrt(29)/29 9*sqrt(145)/145",
       "stumpfwinklig",
       "4 + sqrt(5) + sqrt(29)",
       "4",
       "(0|0|1) 0",
       "(1|2/3|0)"},
      // 3-4-5, right at A.
      {{"0 0 0", "3 0 0", "0 4 0"},
       "AB=3 BC=5 CA=4",
       "A=90 B=53.130102 C=36.869898",
       "0 3/5 4/5",
       "rechtwinklig",
       "12",
       "6",
       "(0|0|1) 0",
       "(1|4/3|0)"},
  };
  for (const auto& f : Faelle) {
    SCOPED_TRACE(f.Seiten);
    const TFigurergebnis F = Rechnen(Figur(TFigurart::Dreieck, f.Ecken));
    // Stops the test here on an error, because the lines below index three angles and dereference
    // the plane without asking whether they exist.
    ASSERT_EQ(F.Fehler, "");
    EXPECT_EQ(Laengen(F.Seiten), f.Seiten);
    EXPECT_EQ(Grade(F.Winkel), f.Grad);
    // The sum is taken from the floating-point values, so it needs a tolerance even where each
    // angle also has an exact form.
    EXPECT_NEAR(F.Winkel[0].Grad.Wert + F.Winkel[1].Grad.Wert + F.Winkel[2].Grad.Wert, 180, 1e-9);
    EXPECT_EQ(Kosinusse(F.Winkel), f.Kosinus);
    EXPECT_EQ(Worte(F), f.Worte);
    EXPECT_EQ(Umfang(F), f.Umfang);
    EXPECT_EQ(Cas(F.Flaeche), f.Flaeche);
    // The normal vector is expected in reduced form: (16|16|16) becomes (1|1|1), and the constant
    // is then its product with A = (4|0|0), which is 4.
    EXPECT_EQ(Cas(F.Ebene->Normale) + " " + Cas(F.Ebene->Konstante), f.Ebene);
    EXPECT_EQ(Cas(F.Schwerpunkt), f.Schwerpunkt);
  }
}

// |BC|² = 1 + 9 and |CA|² = 1 + 9, while |AB| = 2. Just the pair BC and CA may be reported, and
// the midpoint of AB is (1|0|0).
TEST(Figur, GleichschenkligNenntDieSeiten) {
  const TFigurergebnis F = Rechnen(Figur(TFigurart::Dreieck, {"0 0 0", "2 0 0", "1 3 0"}));
  EXPECT_EQ(F.GleicheSeiten, Texte{"BC = CA"});
  EXPECT_EQ(Cas(F.Mittelpunkte[0].Punkt), "(1|0|0)");
  EXPECT_EQ(F.Mittelpunkte[0].Name, "M_AB");
}

// Each quadrilateral class, the most special first; areas by the shoelace
// formula.
TEST(Figur, Vierecke) {
  // Klasse is the single most special class, while Worte also lists the more general classes that
  // the figure belongs to. A rhombus is therefore also listed as parallelogram, trapezoid and
  // kite, but a rectangle with unequal sides is no kite.
  const struct {
    Texte Ecken;
    TFigurklasse Klasse;
    const char *Worte, *Flaeche, *Diagonalenschnitt;
  } Faelle[] = {
      {{"0 0 0", "2 0 0", "2 2 0", "0 2 0"},
       TFigurklasse::Quadrat,
       "eben konvex quadrat rechteck raute parallelogramm gleichschenkliges_trapez trapez drachenviereck",
       "4",
       "(1|1|0)"},
      {{"0 0 0", "4 0 0", "4 2 0", "0 2 0"},
       TFigurklasse::Rechteck,
       "eben konvex rechteck parallelogramm gleichschenkliges_trapez trapez",
       "8",
       "(2|1|0)"},
      {{"0 0 0", "5 0 0", "8 4 0", "3 4 0"},
       TFigurklasse::Raute,
       "eben konvex raute parallelogramm trapez drachenviereck",
       "20",
       "(4|2|0)"},
      {{"0 0 0", "4 0 0", "5 2 0", "1 2 0"},
       TFigurklasse::Parallelogramm,
       "eben konvex parallelogramm trapez",
       "8",
       "(5/2|1|0)"},
      // Diagonals AC and BD both √20.
      {{"0 0 0", "6 0 0", "4 2 0", "2 2 0"},
       TFigurklasse::GleichschenkligesTrapez,
       "eben konvex gleichschenkliges_trapez trapez",
       "8",
       "(3|3/2|0)"},
      {{"0 0 0", "6 0 0", "5 2 0", "2 2 0"}, TFigurklasse::Trapez, "eben konvex trapez", "9", "(10/3|4/3|0)"},
      // AB = AD = √5, CB = CD = √10.
      {{"0 0 0", "1 2 0", "0 5 0", "-1 2 0"},
       TFigurklasse::Drachenviereck,
       "eben konvex drachenviereck",
       "5",
       "(0|2|0)"},
      {{"0 0 0", "4 0 0", "3 3 0", "0 1 0"}, TFigurklasse::keine, "eben konvex", "15/2", "(4/5|4/5|0)"},
      // A dart, reflex at C: a kite that is not convex.
      {{"0 0 0", "4 0 0", "1 1 0", "0 4 0"}, TFigurklasse::Drachenviereck, "eben drachenviereck", "4", "null"},
  };
  for (const auto& f : Faelle) {
    SCOPED_TRACE(f.Worte);
    const TFigurergebnis F = Rechnen(Figur(TFigurart::Viereck, f.Ecken));
    ASSERT_EQ(F.Fehler, "");
    EXPECT_EQ(F.Klasse, f.Klasse);
    EXPECT_EQ(Worte(F), f.Worte);
    EXPECT_EQ(Cas(F.Flaeche), f.Flaeche);
    // The intersection counts only where both diagonals reach it. In the last row the line AC
    // meets BD at (2|2|0), which lies beyond C = (1|1|0), so "null" is expected. In the plain
    // trapezoid both diagonals are divided at 2/3 of their length, which gives (10/3|4/3|0).
    EXPECT_EQ(Cas(F.Diagonalenschnitt), f.Diagonalenschnitt);
  }
}

TEST(Figur, NichtEbenUndUeberschlagen) {
  // D = (0|0|1) lies off the plane z = 0 of the other three corners. Properties, area and plane
  // must then be absent, but sides and angles need no common plane and are still expected.
  const TFigurergebnis Raum = Rechnen(Figur(TFigurart::Viereck, {"0 0 0", "1 0 0", "1 1 0", "0 0 1"}));
  EXPECT_EQ(Worte(Raum), "");
  EXPECT_FALSE(Raum.Flaeche);
  EXPECT_FALSE(Raum.Ebene);
  EXPECT_EQ(Laengen(Raum.Seiten), "AB=1 BC=1 CD=sqrt(3) DA=1");
  // Looks at the first angle alone: AB = (1|0|0) and AD = (0|0|1) are perpendicular.
  EXPECT_EQ(Grade(Raum.Winkel).substr(0, 4), "A=90");
  // BC and DA cross at (1|1|0). The shoelace terms are 0, 4, -4 and 0, so their sum would report
  // an area of 0. No area is expected instead.
  const TFigurergebnis Kreuz = Rechnen(Figur(TFigurart::Viereck, {"0 0 0", "2 0 0", "0 2 0", "2 2 0"}));
  EXPECT_EQ(Worte(Kreuz), "eben ueberschlagen");
  EXPECT_FALSE(Kreuz.Flaeche);
}

// A claim holds where its class is among the properties; the reason says
// which test decided.
TEST(Figur, Behauptungen) {
  // The rows include a claim weaker than the figure's own class: a parallelogram claimed as a
  // trapezoid holds. In the second row AB·AD = (4|0|0)·(1|2|0) = 4, so the equal vectors AB and DC
  // do not suffice for a rectangle. For corners that are not in one plane, that fact is the reason
  // given, and not a test of sides or angles.
  const struct {
    Texte Ecken;
    TFigurklasse Behauptung;
    bool Gilt;
    const char* Begruendung;
  } Faelle[] = {
      {{"0 0 0", "4 0 0", "4 2 0", "0 2 0"},
       TFigurklasse::Rechteck,
       true,
       "die Vektoren AB und DC sind gleich, und AB und AD stehen senkrecht aufeinander"},
      {{"0 0 0", "4 0 0", "5 2 0", "1 2 0"},
       TFigurklasse::Rechteck,
       false,
       "die Vektoren AB und DC sind gleich, aber AB und AD stehen nicht senkrecht aufeinander"},
      {{"0 0 0", "6 0 0", "5 2 0", "2 2 0"},
       TFigurklasse::Parallelogramm,
       false,
       "die Vektoren AB und DC sind verschieden"},
      {{"0 0 0", "4 0 0", "5 2 0", "1 2 0"}, TFigurklasse::Trapez, true, "AB ist parallel zu CD"},
      {{"0 0 0", "1 0 0", "1 1 0", "0 0 1"}, TFigurklasse::Quadrat, false, "A, B, C und D liegen nicht in einer Ebene"},
  };
  for (const auto& f : Faelle) {
    SCOPED_TRACE(f.Begruendung);
    const TFigurergebnis F = Rechnen(Figur(TFigurart::Viereck, f.Ecken, f.Behauptung));
    EXPECT_EQ(BehauptungGilt(F), f.Gilt);
    // The whole sentence is compared, since the same verdict can have different reasons.
    EXPECT_EQ(F.Begruendung, f.Begruendung);
  }
}

// The missing corner of a named parallelogram in each position.
TEST(Figur, VierteEckeBenannt) {
  // The four corners form a parallelogram in this order: A + C - B = (1 + 4 - 3|0 + 4 - 1|0 + 1 -
  // 0) = (2|3|1), which is D. Any one of them can thus be left out and recovered from the other
  // three.
  const Texte Ecken = {"1 0 0", "3 1 0", "4 4 1", "2 3 1"};
  for (int k = 0; k < 4; ++k) {
    // Works on a fresh copy, so that just one corner is missing in each round. "-" marks the gap
    // while the others keep their letters.
    Texte Gegeben = Ecken;
    Gegeben[k] = "-";
    const TFigurergebnis F = Rechnen(Figur(TFigurart::Viereck, Gegeben, TFigurklasse::Parallelogramm));
    // With the position of the gap known there is one solution, not the three of the next test.
    ASSERT_EQ(F.VierteEcken.size(), 1u);
    const std::string Erwartet[] = {"(1|0|0)", "(3|1|0)", "(4|4|1)", "(2|3|1)"};
    EXPECT_EQ(Cas(F.VierteEcken[0].Punkt), Erwartet[k]);
    EXPECT_TRUE(BehauptungGilt(F));
  }
}

// Three corners without an order: each is opposite one fourth corner.
TEST(Figur, DreiVierteEcken) {
  // The corners come without a gap marked by "-", so the flag below has to ask for the fourth
  // corner. It must be set before Rechnen is called.
  TFigurbau F = Figur(TFigurart::Viereck, {"0 0 0", "2 0 0", "0 1 0"}, TFigurklasse::Parallelogramm);
  F.VierteEcke = true;
  const TFigurergebnis R = Rechnen(F);
  ASSERT_EQ(R.VierteEcken.size(), 3u);
  // The results follow the given corner that each one lies opposite to: B + C - A = (2|1|0), then
  // A + C - B = (-2|1|0), then A + B - C = (2|-1|0).
  EXPECT_EQ(Cas(R.VierteEcken[0].Punkt), "(2|1|0)");
  EXPECT_EQ(Cas(R.VierteEcken[1].Punkt), "(-2|1|0)");
  EXPECT_EQ(Cas(R.VierteEcken[2].Punkt), "(2|-1|0)");
  // The area does not depend on which fourth corner is taken: each of the three parallelograms has
  // twice the area of triangle ABC, and |AB x AC| = 2.
  EXPECT_EQ(Cas(R.Flaeche), "2");
}

// Pyramids and a tetrahedron: G, h with its foot, V, the lateral edges and
// the angles of the faces with the base (inside the solid, so obtuse where
// the apex leans out over an edge).
TEST(Figur, Koerper) {
  // The last corner is the apex and the ones before it form the base, so a pyramid may stand on a
  // triangle as well as on a quadrilateral. A face is named by its base edge followed by the apex.
  const struct {
    TFigurart Art;
    Texte Ecken;
    const char *G, *h, *Fuss, *V, *Kanten, *Flaechenwinkel;
  } Faelle[] = {
      // Face ABS: AS without its part along AB is (0|2|6), cos = 2/√40.
      {TFigurart::Pyramide,
       {"0 0 0", "4 0 0", "4 4 0", "0 4 0", "2 2 6"},
       "16",
       "6",
       "(2|2|0)",
       "32",
       "AS=2*sqrt(11) BS=2*sqrt(11) CS=2*sqrt(11) DS=2*sqrt(11)",
       "ABS=71.565051 BCS=71.565051 CDS=71.565051 DAS=71.565051"},
      // ⅙·|(AB x AC)·AD| = ⅙·24.
      {TFigurart::Tetraeder,
       {"0 0 0", "2 0 0", "0 3 0", "0 0 4"},
       "3",
       "4",
       "(0|0|0)",
       "4",
       "AD=4 BD=2*sqrt(5) CD=5",
       "ABD=90 BCD=67.411461 CAD=90"},
      // The apex beyond CA: there v = (-2|0|3) against w = (1|0|0).
      {TFigurart::Pyramide,
       {"0 0 0", "4 0 0", "0 4 0", "-2 1 3"},
       "8",
       "3",
       "(-2|1|0)",
       "8",
       "AS=sqrt(14) BS=sqrt(46) CS=sqrt(22)",
       "ABS=71.565051 BCS=40.315542 CAS=123.690068"},
  };
  for (const auto& f : Faelle) {
    SCOPED_TRACE(f.Kanten);
    const TFigurergebnis F = Rechnen(Figur(f.Art, f.Ecken));
    ASSERT_EQ(F.Fehler, "");
    // For a solid, Flaeche holds the area of the base and not the surface. It ties in with the
    // volume: 16·6/3 = 32 in the first row.
    EXPECT_EQ(Cas(F.Flaeche), f.G);
    EXPECT_EQ(Cas(F.Hoehe), f.h);
    // The foot lies in the plane of the base but not necessarily inside the base itself. In the
    // last row it is (-2|1|0), to the left of the edge CA.
    EXPECT_EQ(Cas(F.Hoehenfusspunkt), f.Fuss);
    EXPECT_EQ(Cas(F.Volumen), f.V);
    EXPECT_EQ(Laengen(F.Seitenkanten), f.Kanten);
    EXPECT_EQ(Grade(F.Flaechenwinkel), f.Flaechenwinkel);
  }
}

TEST(Figur, Spate) {
  // A parallelepiped is given by its three edge vectors, not by corners. The first row has right
  // angles throughout but lengths 3, √5 and 3√5, so it is a cuboid and no cube. In the last row
  // a·b = 1, which rules out both words although the volume is 1.
  const struct {
    Texte Kanten;
    TFigurklasse Behauptung;
    const char *V, *Worte;
    bool Gilt;
  } Faelle[] = {
      // a·b = b·c = a·c = 0; (a x b)·c = -45.
      {{"2 1 2", "-1 2 0", "4 2 -5"}, TFigurklasse::Wuerfel, "45", "quader", false},
      {{"2 0 0", "0 2 0", "0 0 2"}, TFigurklasse::Wuerfel, "8", "quader wuerfel", true},
      {{"1 0 0", "1 1 0", "0 0 1"}, TFigurklasse::Quader, "1", "", false},
  };
  for (const auto& f : Faelle) {
    SCOPED_TRACE(f.V);
    const TFigurergebnis F = Rechnen(Spat(f.Kanten, f.Behauptung));
    ASSERT_EQ(F.Fehler, "");
    // The volume is the absolute value of the triple product, so the -45 of the first row must
    // come out as 45.
    EXPECT_EQ(Cas(F.Volumen), f.V);
    EXPECT_EQ(Worte(F), f.Worte);
    EXPECT_EQ(BehauptungGilt(F), f.Gilt);
  }
}

// Corners that make no figure: the message names them.
TEST(Figur, Fehler) {
  // The member Figur has the same name as the function that fills it. This works because the
  // member name is visible only inside the struct, while the rows are evaluated outside it.
  const struct {
    TFigurbau Figur;
    const char* Fehler;
  } Faelle[] = {
      {Figur(TFigurart::Dreieck, {"1 2 3", "0 0 0", "1 2 3"}),
       "Dreieck ABC: A und C sind derselbe Punkt – das ist kein Dreieck"},
      {Figur(TFigurart::Dreieck, {"0 0 0", "1 1 1", "2 2 2"}),
       "Dreieck ABC: A, B und C liegen auf einer Geraden – das ist kein Dreieck"},
      {Figur(TFigurart::Viereck, {"0 0 0", "1 0 0", "2 0 0", "0 1 0"}),
       "Viereck ABCD: A, B und C liegen auf einer Geraden – das ist kein Viereck"},
      {Figur(TFigurart::Pyramide, {"0 0 0", "4 0 0", "4 4 0", "0 4 0", "1 1 0"}),
       "Pyramide ABCDS: S liegt in der Ebene der Grundfläche – der Körper hat das Volumen 0"},
      {Figur(TFigurart::Pyramide, {"0 0 0", "4 0 0", "4 4 0", "0 4 1", "1 1 5"}),
       "Pyramide ABCDS: A, B, C und D liegen nicht in einer Ebene – die Grundfläche ist kein ebenes Viereck"},
      {Figur(TFigurart::Tetraeder, {"0 0 0", "1 0 0", "0 1 0", "1 1 0"}),
       "Tetraeder ABCD: die vier Punkte liegen in einer Ebene – der Körper hat das Volumen 0"},
      {Figur(TFigurart::Dreieck, {"0 0 0", "1 0 0"}), "Dreieck AB: die Ecken sind unvollständig"},
      {Spat({"1 0 0", "0 1 0", "1 1 0"}),
       "Spat: a, b und c liegen in einer Ebene – das Spatprodukt ist 0, der Körper hat das Volumen 0"},
  };
  for (const auto& f : Faelle) {
    const TFigurergebnis F = Rechnen(f.Figur);
    EXPECT_EQ(F.Fehler, f.Fehler);
    // After an error no partial result may remain. The pyramid with its apex in the base plane
    // would still have a base area of 16, but it must not be reported beside the message.
    EXPECT_TRUE(F.Seiten.empty() && !F.Flaeche && !F.Volumen);
  }
}

// A point or a line with a plane figure, a point with a solid.
TEST(Figur, MitPunktOderGerade) {
  // These figures must outlive the table below, which holds references to them and no copies.
  const TFigurbau Dreieck = Figur(TFigurart::Dreieck, {"4 0 0", "0 4 0", "0 0 4"});
  const TFigurbau Pyramide = Figur(TFigurart::Pyramide, {"0 0 0", "4 0 0", "4 4 0", "0 4 0", "2 2 6"});
  const TFigurbau Wuerfel = Spat({"2 0 0", "0 2 0", "0 0 2"});
  const TFigurbau Pfeil = Figur(TFigurart::Viereck, {"0 0 0", "4 0 0", "1 1 0", "0 4 0"});
  const struct {
    const TFigurbau& Figur;
    // Fusslage is filled just for a point off the plane of a flat figure, where the position of
    // its foot is of interest. A solid yields the position alone, so its other columns are "null".
    const char *Partner, *Lage, *Fusslage, *Abstand, *Punkt;
  } Faelle[] = {
      // n·(P - A) = -1, |n| = √3; the foot is the centroid. A line through
      // the corner A meets the triangle on its edge.
      {Dreieck, "(1,1,1)", "nicht_in_ebene", "innen", "sqrt(3)/3", "(4/3|4/3|4/3)"},
      {Dreieck, "(2,2,0)", "rand", "null", "0", "(2|2|0)"},
      {Dreieck, "(4,4,-4)", "aussen", "null", "0", "(4|4|-4)"},
      {Dreieck, "(0,0,0)+r(1,1,1)", "innen", "null", "null", "(4/3|4/3|4/3)"},
      {Dreieck, "(5,0,0)+r(1,0,0)", "rand", "null", "null", "(4|0|0)"},
      {Dreieck, "(0,5,-2)+r(1,0,0)", "aussen", "null", "null", "(1|5|-2)"},
      {Pyramide, "(2,2,1)", "innen", "null", "null", "null"},
      {Pyramide, "(2,2,0)", "rand", "null", "null", "null"},
      {Pyramide, "(2,2,6)", "rand", "null", "null", "null"},
      {Pyramide, "(2,2,7)", "aussen", "null", "null", "null"},
      {Wuerfel, "(1,1,1)", "innen", "null", "null", "null"},
      {Wuerfel, "(2,1,1)", "rand", "null", "null", "null"},
      {Wuerfel, "(3,1,1)", "aussen", "null", "null", "null"},
      // The dart: beyond its reflex corner outside, on the inner diagonal inside.
      {Pfeil, "(2,2,0)", "aussen", "null", "0", "(2|2|0)"},
      {Pfeil, "(0.5,0.5,0)", "innen", "null", "0", "(1/2|1/2|0)"},
  };
  for (const auto& f : Faelle) {
    SCOPED_TRACE(f.Partner);
    // Rechnen takes the partner by address, so it needs a named object that lives through the
    // call.
    const TObjektbau O = Objekt(f.Partner);
    const TFigurergebnis F = Rechnen(f.Figur, &O);
    // Must stop the test when there is no partner result, as the reference on the next line would
    // otherwise be bound through an empty optional.
    ASSERT_TRUE(F.Partner);
    const TFigurpartner& T = *F.Partner;
    // The std::string on the right makes the comparison go by characters and not by pointers. An
    // empty position becomes "null" before it is dereferenced.
    EXPECT_EQ(T.Lage ? FigurlageWort(*T.Lage) : "null", std::string(f.Lage));
    EXPECT_EQ(T.LageFuss ? FigurlageWort(*T.LageFuss) : "null", std::string(f.Fusslage));
    EXPECT_EQ(Cas(T.Abstand), f.Abstand);
    // One column covers both kinds of partner: a line gives an intersection, a point the foot of
    // its perpendicular. For (0,5,-2)+r(1,0,0) the plane x + y + z = 4 gives r = 1 and thus
    // (1|5|-2), which is reported although it lies outside the triangle.
    EXPECT_EQ(Cas(T.Schnittpunkt ? T.Schnittpunkt : T.Lotfusspunkt), f.Punkt);
  }
}

TEST(Figur, GeradeParallelOderInDerEbene) {
  const TFigurbau Dreieck = Figur(TFigurart::Dreieck, {"4 0 0", "0 4 0", "0 0 4"});
  // The direction (1|-1|0) is perpendicular to the normal (1|1|1), so both lines are parallel to
  // the plane x + y + z = 4. The starting point decides the rest: (0|0|0) gives 0 and lies off the
  // plane, (4|0|0) gives 4 and lies in it.
  const TObjektbau Parallel = Objekt("(0,0,0)+r(1,-1,0)"), Darin = Objekt("(4,0,0)+r(1,-1,0)");
  // The partner results are taken by value, because the figure results they come from are
  // temporaries that end with this statement.
  const TFigurpartner A = *Rechnen(Dreieck, &Parallel).Partner, B = *Rechnen(Dreieck, &Darin).Partner;
  EXPECT_TRUE(A.Parallel && !A.InEbene && !A.Schnittpunkt);
  EXPECT_TRUE(B.Parallel && B.InEbene);
}

// Other partners are not calculated, and say so.
TEST(Figur, NichtBerechnet) {
  // What is supported depends on the pair: a line is calculated with a triangle but not with a
  // parallelepiped. The message goes into NichtBerechnet and is kept apart from Fehler, since the
  // figure itself is valid.
  const TObjektbau Ebene = Objekt("(0,0,1)x-1"), Gerade = Objekt("(0,0,0)+r(1,0,0)");
  EXPECT_EQ(Rechnen(Figur(TFigurart::Dreieck, {"4 0 0", "0 4 0", "0 0 4"}), &Ebene).NichtBerechnet,
            "Dreieck ABC und eine Ebene: dieses Paar wird nicht berechnet");
  EXPECT_EQ(Rechnen(Spat({"2 0 0", "0 2 0", "0 0 2"}), &Gerade).NichtBerechnet,
            "Spat und eine Gerade: dieses Paar wird nicht berechnet");
}

// Through the pair's reading: a root of a non-square makes the figure
// inexact, with the pair's reason and hint; its decimals stay.
TEST(Figur, RundungWieBeimPaar) {
  const TAnalyse Genau = Analysieren("Dreieck ABC: A(4|0|0), B(0|4|0), C(0|0|4)", "");
  // A missing figure has to stop the test, for the checks at the end dereference it.
  ASSERT_TRUE(Genau.Figur);
  EXPECT_TRUE(Genau.Exakt);
  EXPECT_EQ(Genau.Rundung, TRundungsgrund::keiner);
  // √2 is not rational, so this corner has no exact coordinates. The root has to be reported as
  // the reason, together with one hint.
  const TAnalyse Wurzel = Analysieren("Dreieck ABC: A(√2|0|0), B(0|1|0), C(0|0|1)", "");
  ASSERT_TRUE(Wurzel.Figur);
  EXPECT_FALSE(Wurzel.Exakt);
  EXPECT_EQ(Wurzel.Rundung, TRundungsgrund::Wurzel);
  EXPECT_EQ(Wurzel.Hinweise.size(), 1u);
  // |AB|² = 2 + 1 = 3.
  EXPECT_DOUBLE_EQ(Wurzel.Figur->Seiten[0].Laenge.Wert, std::sqrt(3.0));
  // √3 could be written exactly, but it was reached from a rounded √2, so no exact form may be
  // claimed for it.
  EXPECT_FALSE(Wurzel.Figur->Seiten[0].Laenge.Exakt);
}
