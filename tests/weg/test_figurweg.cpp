// The solution path of a figure: its steps for each kind of figure and
// for a point or a line beside it, its key lines in the log, and its two
// spellings. The figures are built by hand, as the reader of their texts
// builds them; every expected value is worked by hand in the comment
// beside it.

#include <gtest/gtest.h>

#include <algorithm>
#include <string>
#include <vector>

#include "base/zeichensatz.h"
#include "figurbau.h"
#include "weg/darstellung.h"
#include "wegpruefung.h"

using namespace zentavo::analyse;
using namespace zentavo::base;
using namespace zentavo::weg;

namespace {

// A figure with its partner (a text, or none) analysed as the pair's
// analysis does it.
TAnalyse FigurAnalyse(const TFigurbau& Figur, const std::string& Partner) {
  TAnalyse A;
  A.Exakt = true;
  const TObjektbau O = Objekt(Partner);
  A.Figur = FigurRechnen(Figur, Partner.empty() ? nullptr : &O, true, A.Exakt);
  return A;
}

TWeg Weg(const TFigurbau& Figur, const std::string& Partner = "") {
  return WegBauen(FigurAnalyse(Figur, Partner), {});
}

TFigurbau DreiEcken(const Texte& Ecken) {
  TFigurbau F = Figur(TFigurart::Viereck, Ecken, TFigurklasse::Parallelogramm);
  F.VierteEcke = true;
  return F;
}

Texte Mit(Texte Vorne, const Texte& Hinten) {
  Vorne.insert(Vorne.end(), Hinten.begin(), Hinten.end());
  return Vorne;
}

// The steps between "Gegeben" and "Antwort".
const Texte Dreieck = {"Verbindungsvektoren", "Seitenlängen",  "Innenwinkel", "Eigenschaften",
                       "Ebene des Dreiecks",  "Flächeninhalt", "Umfang"};
const Texte Viereck = {"A, B, C und D auf eine gemeinsame Ebene prüfen",
                       "Seiten und Diagonalen",
                       "Art des Vierecks",
                       "Flächeninhalt",
                       "Umfang",
                       "Ebene des Vierecks"};
const Texte Spat_ = {"Volumen mit dem Spatprodukt", "Kanten auf Orthogonalität prüfen", "Kantenlängen"};
const std::string Einsetzen = "Allgemeinen Geradenpunkt in E einsetzen";

// The triangle x1 + x2 + x3 = 4 through A(4|0|0), B(0|4|0), C(0|0|4):
// AB = (-4|4|0), AC = (-4|0|4), BC = (0|-4|4), each of length √32 = 4√2;
// AB × AC = (16|16|16), |AB × AC| = √768 = 16√3, area 8√3 ≈ 13.86.
const Texte Gleichseitig = {"4 0 0", "0 4 0", "0 0 4"};

}  // namespace

// One figure of each kind, and a point and a line beside a plane figure
// and a point beside a solid: the steps in order, and their key lines in
// the log.
TEST(Figurweg, SchritteUndZeilen) {
  const struct {
    TFigurbau Figur;
    const char* Partner;
    Texte Schritte;
    Texte Zeilen;
  } Faelle[] = {
      // AB = (4|0|0), AC = (-1|2|0), BC = (-5|2|0): AB·AC = -4, BC·BA = 20,
      // CA·CB = (1|-2|0)·(5|-2|0) = 9. cos α = -4/(4√5) = -√5/5, α = 116.565°;
      // cos β = 20/(4√29) = 5√29/29, β = 21.801°; γ = 41.634°.
      // AB × AC = (0|0|8): area 4, plane x3 = 0; u = 4 + √5 + √29 ≈ 11.62.
      {Figur(TFigurart::Dreieck, {"0 0 0", "4 0 0", "-1 2 0"}),
       "",
       Dreieck,
       {"   |BC| = w((-5)² + 2² + 0²) = w29 LE ~ 5.39 LE",
        "   cos alpha = (AB · AC) / (|AB| · |AC|) = (4 · (-1) + 0 · 2 + 0 · 0) / (4 · w5) = -w(5)/5",
        "   alpha ~ 116.57°", "   beta ~ 21.80°", "   gamma ~ 41.63°",
        "   Skalarprodukte:  AB · AC = -4,   BC · BA = 20,   CA · CB = 9",
        "   AB · AC < 0  =>  stumpfer Winkel bei A: das Dreieck ist stumpfwinklig.",
        "   keine zwei Seiten sind gleich lang  =>  das Dreieck ist nicht gleichschenklig.",
        "   E: x3 = 0 · 0 + 0 · 0 + 1 · 0 = 0", "   A = ½ · |AB × AC| = ½ · w(0² + 0² + 8²) = ½ · 8 = 4 FE",
        "   u = |AB| + |AC| + |BC| = 4 + w5 + w29 = (4 + w5 + w29) LE ~ 11.62 LE",
        "Antwort: Das Dreieck ABC ist stumpfwinklig.",
        "   Innenwinkel alpha ~ 116.57°, beta ~ 21.80°, gamma ~ 41.63°."}},
      // Right at A, AB = CA = 2; cos β = (-2|2|0)·(-2|0|0) / (2√2 · 2) = √2/2,
      // β = 45°. P(3|3|5) is 5 from x3 = 0, its foot F(3|3|0) = A + 3/2·AB
      // + 3/2·AC lies outside (3/2 + 3/2 > 1). u = 4 + 2√2 ≈ 6.83, area 2.
      {Figur(TFigurart::Dreieck, {"0 0 0", "2 0 0", "0 2 0"}),
       "(3,3,5)",
       Mit(Dreieck,
           {"Punktprobe", "Abstand mit der Hesseschen Normalform", "Lotfußpunkt", "Lage von F im Dreieck ABC"}),
       {"   AB · AC = 0  =>  rechter Winkel bei A: das Dreieck ist rechtwinklig.", "   beta = 45°",
        "   gleich lange Seiten: CA = AB  =>  das Dreieck ist gleichschenklig.",
        "   P in E einsetzen:  5 = 0  <=>  5 = 0 (falsche Aussage)  =>  P liegt nicht in E.",
        "   d(P; E) = |5 - 0| / 1 = 5 LE", "   t = -5 in l  =>  F(3 | 3 | 0)",
        "   f = a + r · AB + s · AC  mit  r = 3/2,  s = 3/2,  r + s = 3",
        "   r < 0, s < 0 oder r + s > 1  =>  F liegt außerhalb des Dreiecks ABC.",
        "Antwort: Das Dreieck ABC ist rechtwinklig (rechter Winkel bei A) und gleichschenklig.",
        "   Umfang u = (4 + 2w2) LE ~ 6.83 LE, Flächeninhalt 2 FE."}},
      // g: r·(1|1|1) in x1 + x2 + x3 = 4: 3r = 4, D(4/3|4/3|4/3) =
      // A + 1/3·AB + 1/3·AC, inside; the plane's parameters are s and t.
      {Figur(TFigurart::Dreieck, Gleichseitig),
       "(0,0,0)+r(1,1,1)",
       Mit(Dreieck, {Einsetzen, "Durchstoßpunkt", "Lage von D im Dreieck ABC"}),
       {"   gleich lange Seiten: AB = BC = CA  =>  das Dreieck ist gleichseitig.",
        "   E: x1 + x2 + x3 = 1 · 4 + 1 · 0 + 1 · 0 = 4",
        "   A = ½ · |AB × AC| = ½ · w(16² + 16² + 16²) = ½ · 16w3 = 8w3 FE ~ 13.86 FE", "   r + r + r = 4",
        "   <=>  3r = 4  =>  r = 4/3",
        "   r = 4/3 in g:  OD = (0 | 0 | 0) + 4/3 · (1 | 1 | 1) = (4/3 | 4/3 | 4/3)  =>  D(4/3 | 4/3 | 4/3)",
        "   d = a + s · AB + t · AC  mit  s = 1/3,  t = 1/3,  s + t = 2/3",
        "   s > 0, t > 0 und s + t < 1  =>  D liegt im Innern des Dreiecks ABC.",
        "   g schneidet E im Durchstoßpunkt D(4/3 | 4/3 | 4/3); er liegt im Innern des Dreiecks ABC."}},
      // n·u = 1 - 1 + 0 = 0 and n·O = 0 ≠ 4.
      {Figur(TFigurart::Dreieck, Gleichseitig),
       "(0,0,0)+r(1,-1,0)",
       Mit(Dreieck, {Einsetzen}),
       {"   r + (-r) + 0 = 4", "   <=>  0 = 4 (falsche Aussage)  =>  g ist echt parallel zu E.",
        "   g ist echt parallel zu E und trifft das Dreieck ABC nicht."}},
      // 2 + 2 + 0 = 4; P - A = (-2|2|0) = 1/2·AB + 0·AC: on the side AB.
      {Figur(TFigurart::Dreieck, Gleichseitig),
       "(2,2,0)",
       Mit(Dreieck, {"Punktprobe", "Lage von P im Dreieck ABC"}),
       {"   P in E einsetzen:  2 + 2 + 0 = 4  <=>  4 = 4 (wahre Aussage)  =>  P liegt in E.",
        "   p = a + r · AB + s · AC  mit  r = 1/2,  s = 0,  r + s = 1/2",
        "   r >= 0, s >= 0, r + s <= 1, davon eine mit Gleichheit  =>  P liegt auf dem Rand des Dreiecks ABC.",
        "   P liegt in E, und zwar auf dem Rand des Dreiecks ABC."}},
      // AB = DC = (4|0|0), AD = (0|2|0): AB × AC = (0|0|8), ·AD = 0;
      // AB·AD = 0, |AB| = 4 ≠ |AD| = 2. AC × BD = (4|2|0) × (-4|2|0) =
      // (0|0|16), area 8; u = 12.
      {Figur(TFigurart::Viereck, {"0 0 0", "4 0 0", "4 2 0", "0 2 0"}, TFigurklasse::Rechteck),
       "",
       Viereck,
       {"   Spatprodukt  (AB × AC) · AD = 0 · 0 + 0 · 2 + 8 · 0 = 0  =>  A, B, C und D liegen in einer Ebene.",
        "   AB = DC  =>  ABCD ist ein Parallelogramm.",
        "   AB · AD = 4 · 0 + 0 · 2 + 0 · 0 = 0  =>  rechter Winkel bei A.",
        "   |AB| <> |AD|  =>  nicht alle Seiten sind gleich lang.", "   =>  ABCD ist ein Rechteck.",
        "   AC × BD = (2 · 0 - 0 · 2 | 0 · (-4) - 4 · 0 | 4 · 2 - 2 · (-4)) = (0 | 0 | 16)",
        "   A = ½ · |AC × BD| = ½ · w(0² + 0² + 16²) = ½ · 16 = 8 FE",
        "   u = |AB| + |BC| + |DC| + |AD| = 4 + 2 + 4 + 2 = 12 LE", "Antwort: ABCD ist ein Rechteck.",
        "   Umfang u = 12 LE, Flächeninhalt 8 FE.", "   Ebene E: x3 = 0."}},
      // AB = (6|0|0) = 2·DC, DC = (3|0|0); BC = (-1|2|0), AD = (2|2|0) not
      // parallel; |AC| = √29 ≠ |BD| = √20. AC × BD = (0|0|18), area 9;
      // u = 6 + √5 + 3 + 2√2 ≈ 14.06.
      {Figur(TFigurart::Viereck, {"0 0 0", "6 0 0", "5 2 0", "2 2 0"}, TFigurklasse::Parallelogramm),
       "",
       Viereck,
       {"   AB <> DC  =>  ABCD ist kein Parallelogramm.", "   AB = k · DC  mit  k = 2  =>  AB ist parallel zu DC.",
        "   BC ist kein Vielfaches von AD  =>  BC und AD sind nicht parallel.",
        "   |AC| <> |BD|  =>  die Diagonalen sind verschieden lang.", "   =>  ABCD ist ein Trapez.",
        "   A = ½ · |AC × BD| = ½ · w(0² + 0² + 18²) = ½ · 18 = 9 FE",
        "   u = |AB| + |BC| + |DC| + |AD| = 6 + w5 + 3 + 2w2 = (9 + 2w2 + w5) LE ~ 14.06 LE",
        "   Die Behauptung „Parallelogramm“ ist falsch: die Vektoren AB und DC sind verschieden."}},
      // |AB| = |AD| = √5, |BC| = |DC| = √10; P(0|2|0) is the middle of BD,
      // inside.
      {Figur(TFigurart::Viereck, {"0 0 0", "1 2 0", "0 5 0", "-1 2 0"}),
       "(0,2,0)",
       Mit(Viereck, {"Punktprobe", "Lage von P im Viereck ABCD"}),
       {"   |AB| = |AD| und |BC| = |DC|  =>  je zwei benachbarte Seiten sind gleich lang (symmetrisch zu AC).",
        "   =>  ABCD ist ein Drachenviereck.", "   P liegt im Innern des Vierecks ABCD.",
        "   P liegt in E, und zwar im Innern des Vierecks ABCD."}},
      // D = A + BC = (1|0|0) + (1|3|1) = (2|3|1). AB·AD = (2|1|0)·(1|3|1) = 5.
      // AC × BD = (3|4|1) × (-1|2|1) = (2|-4|10), |…| = √120 = 2√30, area √30
      // ≈ 5.48. n = AB × AC = (1|-2|5), n·A = 1.
      {Figur(TFigurart::Viereck, {"1 0 0", "3 1 0", "4 4 1", "-"}, TFigurklasse::Parallelogramm),
       "",
       Mit({"Vierte Ecke D"}, Viereck),
       {"Gegeben: Parallelogramm ABCD mit A(1 | 0 | 0), B(3 | 1 | 0), C(4 | 4 | 1);  D gesucht",
        "   im Parallelogramm gilt  AD = BC:", "   BC = c - b = (4 - 3 | 4 - 1 | 1 - 0) = (1 | 3 | 1)",
        "   OD = OA + BC = (1 | 0 | 0) + (1 | 3 | 1) = (2 | 3 | 1)  =>  D(2 | 3 | 1)",
        "   AB · AD = 2 · 1 + 1 · 3 + 0 · 1 = 5  =>  kein rechter Winkel bei A.",
        "   A = ½ · |AC × BD| = ½ · w(2² + (-4)² + 10²) = ½ · 2w30 = w30 FE ~ 5.48 FE",
        "   E: x1 - 2x2 + 5x3 = 1 · 1 + (-2) · 0 + 5 · 0 = 1", "Antwort: Die gesuchte Ecke ist D(2 | 3 | 1).",
        "   Die Behauptung „Parallelogramm“ ist richtig: die Vektoren AB und DC sind gleich."}},
      // D1 = B + C - A, D2 = C + A - B, D3 = A + B - C; |AB × AC| = |(0|0|2)| = 2.
      {DreiEcken({"0 0 0", "2 0 0", "0 1 0"}),
       "",
       {"Mögliche vierte Ecken", "Flächeninhalt jedes Parallelogramms"},
       {"Gegeben: Parallelogramm mit den Ecken A(0 | 0 | 0), B(2 | 0 | 0), C(0 | 1 | 0)",
        "   OD1 = b + c - a = (2 | 0 | 0) + (0 | 1 | 0) - (0 | 0 | 0) = (2 | 1 | 0)  =>  D1(2 | 1 | 0)",
        "   OD2 = c + a - b = (0 | 1 | 0) + (0 | 0 | 0) - (2 | 0 | 0) = (-2 | 1 | 0)  =>  D2(-2 | 1 | 0)",
        "   OD3 = a + b - c = (0 | 0 | 0) + (2 | 0 | 0) - (0 | 1 | 0) = (2 | -1 | 0)  =>  D3(2 | -1 | 0)",
        "   A = |AB × AC| = w(0² + 0² + 2²) = 2 FE"}},
      // (AB × AC)·AD = (0|0|1)·(0|0|1) = 1: not plane; u = 1 + 1 + √3 + 1.
      {Figur(TFigurart::Viereck, {"0 0 0", "1 0 0", "1 1 0", "0 0 1"}, TFigurklasse::Quadrat),
       "",
       {"A, B, C und D auf eine gemeinsame Ebene prüfen", "Seiten und Diagonalen", "Umfang"},
       {"   AB × AC = (0 · 0 - 0 · 1 | 0 · 1 - 1 · 0 | 1 · 1 - 0 · 1) = (0 | 0 | 1)",
        "Antwort: A, B, C und D liegen nicht in einer Ebene: ABCD ist kein ebenes Viereck.",
        "   Die Behauptung „Quadrat“ ist falsch: A, B, C und D liegen nicht in einer Ebene.",
        "   Umfang u = (3 + w3) LE ~ 4.73 LE."}},
      // AC × BD = (4|4|0) × (-4|4|0) = (0|0|32): G = 16; h = 6 above x3 = 0,
      // F(2|2|0); V = 16·6/3 = 32. P(2|2|7) is above the apex.
      {Figur(TFigurart::Pyramide, {"0 0 0", "4 0 0", "4 4 0", "0 4 0", "2 2 6"}),
       "(2,2,7)",
       {"Ebene der Grundfläche", "Grundfläche (halbes Kreuzprodukt der Diagonalen)",
        "Höhe h: Abstand der Spitze S von E", "Höhenfußpunkt", "Volumen", "Lage von P"},
       {"   G = ½ · |AC × BD| = ½ · w(0² + 0² + 32²) = ½ · 32 = 16 FE", "   d(S; E) = |6 - 0| / 1 = 6 LE",
        "   t = -6 in l  =>  F(2 | 2 | 0)", "   V = 1/3 · G · h = 1/3 · 16 · 6 = 32 VE",
        "   P liegt außerhalb der Pyramide ABCDS.",
        "Antwort: Die Pyramide ABCDS hat die Grundfläche G = 16 FE, die Höhe h = 6 LE mit dem Höhenfußpunkt",
        "   F(2 | 2 | 0) und das Volumen V = 32 VE."}},
      // AB = (-1|2|0), AC = (-1|0|3): n = (6|3|2), |n| = 7, n·A = 6; G = 7/2.
      // D = O: h = 6/7, t = 6/49, F = 6/49·n = (36/49|18/49|12/49);
      // V = 1/3 · 7/2 · 6/7 = 1 = 1/6·|n·AD| = 1/6·|-6|.
      {Figur(TFigurart::Tetraeder, {"1 0 0", "0 2 0", "0 0 3", "0 0 0"}),
       "",
       {"Ebene der Grundfläche", "Grundfläche", "Höhe h: Abstand der Spitze D von E", "Höhenfußpunkt", "Volumen"},
       {"   n = AB × AC = (2 · 3 - 0 · 0 | 0 · (-1) - (-1) · 3 | -1 · 0 - 2 · (-1)) = (6 | 3 | 2)",
        "   E: 6x1 + 3x2 + 2x3 = 6 · 1 + 3 · 0 + 2 · 0 = 6",
        "   G = ½ · |AB × AC| = ½ · w(6² + 3² + 2²) = ½ · 7 = 7/2 FE ~ 3.50 FE",
        "   HNF:  E: (6x1 + 3x2 + 2x3 - 6) / 7 = 0", "   d(D; E) = |0 - 6| / 7 = 6/7 LE ~ 0.86 LE",
        "   <=>  49t = 6  =>  t = 6/49", "   t = 6/49 in l  =>  F(36/49 | 18/49 | 12/49)",
        "   V = 1/3 · G · h = 1/3 · 7/2 · 6/7 = 1 VE", "   (AB × AC) · AD = 6 · (-1) + 3 · 0 + 2 · 0 = -6",
        "   V = 1/6 · |(AB × AC) · AD| = 1/6 · 6 = 1 VE"}},
      // a × b = (1·0 - 2·2 | 2·(-1) - 2·0 | 2·2 - 1·(-1)) = (-4|-2|5),
      // ·c = -16 - 4 - 25 = -45; a·b = b·c = a·c = 0; |c| = √45 = 3√5.
      {Spat({"2 1 2", "-1 2 0", "4 2 -5"}, TFigurklasse::Wuerfel),
       "",
       Spat_,
       {"   a × b = (1 · 0 - 2 · 2 | 2 · (-1) - 2 · 0 | 2 · 2 - 1 · (-1)) = (-4 | -2 | 5)",
        "   (a × b) · c = (-4) · 4 + (-2) · 2 + 5 · (-5) = -45", "   V = |(a × b) · c| = |-45| = 45 VE",
        "   b · c = (-1) · 4 + 2 · 2 + 0 · (-5) = 0",
        "   alle drei Skalarprodukte sind 0  =>  der Spat ist ein Quader.",
        "   |c| = w(4² + 2² + (-5)²) = 3w5 LE ~ 6.71 LE",
        "   die Kanten sind nicht gleich lang  =>  der Quader ist kein Würfel.",
        "Antwort: Der Spat hat das Volumen V = 45 VE; er ist ein Quader, aber kein Würfel."}},
      // The cube of edge 2; P(2|1|1) on its face x1 = 2.
      {Spat({"2 0 0", "0 2 0", "0 0 2"}),
       "(2,1,1)",
       Mit(Spat_, {"Lage von P"}),
       {"   |a| = |b| = |c|  =>  der Quader ist ein Würfel.", "   P liegt auf der Oberfläche des Spats.",
        "Antwort: Der Spat hat das Volumen V = 8 VE; er ist ein Würfel."}},
      // 1e-40 lies beyond the exact limits: the 3-4-5 triangle in extended
      // precision, right at A up to rounding, area 6.
      {Figur(TFigurart::Dreieck, {"1e-40 0 0", "3 0 0", "0 4 0"}),
       "",
       Dreieck,
       {"   AB · AC ~ 0  =>  rechter Winkel bei A: das Dreieck ist rechtwinklig.",
        "   A = ½ · |AB × AC| ~ ½ · w(0.00² + 0.00² + 12.00²) ~ ½ · 12.00 ~ 6.00 FE",
        "   u = |AB| + |AC| + |BC| ~ 3.00 + 4.00 + 5.00 ~ 12.00 LE"}},
  };
  for (const auto& f : Faelle) {
    SCOPED_TRACE(f.Zeilen.front());
    const TWeg W = Weg(f.Figur, f.Partner);
    EXPECT_EQ(Ueberschriften(W), Mit({"Gegeben"}, Mit(f.Schritte, {"Antwort"})));
    const Texte Log = WegZeilen(W);
    for (const std::string& Zeile : f.Zeilen) EXPECT_NE(std::find(Log.begin(), Log.end(), Zeile), Log.end()) << Zeile;
    Logregeln(Log);
  }
}

// Corners that make no figure, and a partner the figure is not calculated
// with: no path, and no line of the log.
TEST(Figurweg, NichtBerechnetOhneWeg) {
  const struct {
    TFigurbau Figur;
    const char* Partner;
  } Faelle[] = {
      {Figur(TFigurart::Dreieck, {"0 0 0", "1 1 1", "2 2 2"}), ""},
      {Spat({"1 0 0", "0 1 0", "1 1 0"}), ""},
      {Figur(TFigurart::Dreieck, Gleichseitig), "(0,0,1)x-1"},
      {Figur(TFigurart::Pyramide, {"0 0 0", "4 0 0", "0 4 0", "1 1 5"}), "(0,0,0)+r(1,0,0)"},
  };
  for (const auto& f : Faelle) {
    const TWeg W = Weg(f.Figur, f.Partner);
    EXPECT_TRUE(W.Schritte.empty());
    EXPECT_TRUE(WegZeilen(W).empty());
  }
}

// The display: Greek letters, √, built-up fractions, ⅓, column vectors,
// the relations of print; none of the log's spellings.
TEST(Figurweg, Html) {
  const std::string Dreieck = WegHtml(Weg(Figur(TFigurart::Dreieck, {"0 0 0", "4 0 0", "-1 2 0"})));
  for (const char* Teil : {
           "cos α = ",
           "= −<sup>√5</sup>&frasl;<sub>5</sub>",  // cos α = -√5/5
           "α ≈ 116,57°",
           "½ · 8 = 4&nbsp;FE",
           "<b>AB</b> · <b>AC</b> &lt; 0  ⇒  stumpfer Winkel bei A",
           "<td>⎛</td><td align=\"right\">&nbsp;−5&nbsp;</td><td>⎞</td>",  // BC as a column
           "x<sub>3</sub> = 0",
       })
    EXPECT_NE(Dreieck.find(Teil), std::string::npos) << Teil;
  for (const char* Fehlt : {"alpha", "w5", "~", "=>", "&lt;&gt;"})
    EXPECT_EQ(Dreieck.find(Fehlt), std::string::npos) << Fehlt;
  // V = 1/3 · 7/2 · 6/7 = 1; F(36/49|18/49|12/49).
  const std::string Tetraeder = WegHtml(Weg(Figur(TFigurart::Tetraeder, {"1 0 0", "0 2 0", "0 0 3", "0 0 0"})));
  for (const char* Teil : {"V = ⅓ · G · h = ⅓ · ", "V = ⅙ · |(", "F(<sup>36</sup>&frasl;<sub>49</sub>"})
    EXPECT_NE(Tetraeder.find(Teil), std::string::npos) << Teil;
  // The trapezium: AB ≠ DC.
  EXPECT_NE(WegHtml(Weg(Figur(TFigurart::Viereck, {"0 0 0", "6 0 0", "5 2 0", "2 2 0"}))).find("≠"), std::string::npos);
}
