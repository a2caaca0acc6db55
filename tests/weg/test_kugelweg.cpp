// The solution path of a sphere: its steps alone and with a point, a line,
// a plane or a second sphere, its key lines in the log, and its two
// spellings. The spheres are built by hand, as the reader of their texts
// builds them; every expected value is worked by hand in the comment
// beside it.

#include <gtest/gtest.h>

#include <algorithm>
#include <optional>
#include <string>
#include <vector>

#include "base/zeichensatz.h"
#include "kugelbau.h"
#include "weg/darstellung.h"
#include "wegpruefung.h"

using namespace zentavo::analyse;
using namespace zentavo::base;
using namespace zentavo::weg;

namespace {

// The sphere in field Feld with its partner (a text, or none) or a second
// sphere, analysed with the path's values.
TWeg Weg(const TKugelbau& K, const std::string& Partner = "", const std::optional<TKugelbau>& Zweite = std::nullopt,
         int Feld = 0) {
  TAnalyse A;
  A.Exakt = true;
  const TObjektbau O = Objekt(Partner);
  A.Kugel = KugelRechnen(K, Feld, Partner.empty() ? nullptr : &O, Zweite ? &*Zweite : nullptr, true, A.Exakt);
  return WegBauen(A, {});
}

Texte Mit(Texte Vorne, const Texte& Hinten) {
  Vorne.insert(Vorne.end(), Hinten.begin(), Hinten.end());
  return Vorne;
}

// K: M(1|-2|3), r = 3; expanded b = -2m = (-2|4|-6), c = m·m - r² = 14 - 9 = 5.
const TKugelbau K = Mittelpunktsform("1 -2 3", "9");
const std::string KText = "K: (x1 - 1)² + (x2 + 2)² + (x3 - 3)² = 9";
const Texte MR = {"Mittelpunkt und Radius"};
const Texte Gerade = {"Allgemeinen Geradenpunkt in die Kugelgleichung einsetzen", "p-q-Formel"};
const std::string AbstandG = "Abstand des Mittelpunkts von g";
const std::string Hnf = "Abstand des Mittelpunkts von E (Hessesche Normalform)";
const Texte Zwei = {"Mittelpunkt und Radius von K₁", "Mittelpunkt und Radius von K₂", "Abstand der Mittelpunkte",
                    "Vergleich mit den Radien"};
// K1: M1(0|0|0), r1 = 3.
const TKugelbau K1 = Mittelpunktsform("0 0 0", "9");

}  // namespace

// Each branch once: the steps in order, whole lines of the log, and parts
// of lines that the log may break.
TEST(Kugelweg, SchritteUndZeilen) {
  const struct {
    TKugelbau Kugel;
    const char* Partner;
    std::optional<TKugelbau> Zweite;
    int Feld;
    Texte Schritte;
    Texte Zeilen;
    Texte Teile;
  } Faelle[] = {
      // O = 4π·9 = 36π ≈ 113.097, V = 4/3·π·27 = 36π.
      {K,
       "",
       std::nullopt,
       0,
       Mit(MR, {"Gleichungen der Kugel", "Oberfläche und Volumen"}),
       {"Gegeben: " + KText, "   M(1 | -2 | 3),   r = w9 = 3 LE", "   Vektorform:  K: [x - (1 | -2 | 3)]² = 9",
        "   ausmultipliziert:  K: x1² + x2² + x3² - 2x1 + 4x2 - 6x3 + 5 = 0",
        "   O = 4pi · r² = 4pi · 3² = 36pi FE ~ 113.10 FE",
        "   V = 4/3 · pi · r³ = 4/3 · pi · 3³ = 36pi VE ~ 113.10 VE",
        "Antwort: Die Kugel K hat den Mittelpunkt M(1 | -2 | 3) und den Radius r = 3 LE.",
        "   Oberfläche O = 36pi FE ~ 113.10 FE, Volumen V = 36pi VE ~ 113.10 VE."},
       {}},
      // x² - 2x + y² + z² - 4 = 0: (x - 1)² - 1 + … - 4, r² = 1 + 4 = 5;
      // O = 20π ≈ 62.83, V = 4/3·π·5√5 = 20√5/3·π ≈ 46.83.
      {Allgemein("1 1 1", "-2 0 0", "-4"),
       "",
       std::nullopt,
       0,
       Mit(MR, {"Gleichungen der Kugel", "Oberfläche und Volumen"}),
       {"Gegeben: K: x1² + x2² + x3² - 2x1 - 4 = 0", "   (x1 - 1)² - 1² + x2² + x3² - 4 = 0",
        "   <=>  (x1 - 1)² + x2² + x3² = 1² + 4 = 5", "   M(1 | 0 | 0),   r = w5 LE ~ 2.24 LE",
        "   O = 4pi · r² = 4pi · (w5)² = 20pi FE ~ 62.83 FE",
        "   V = 4/3 · pi · r³ = 4/3 · pi · (w5)³ = 20w(5)/3 · pi VE ~ 46.83 VE"},
       {}},
      // r = |MP| = |(2|1|2)| = 3.
      {DurchPunkt("1 -2 3", "3 -1 5"),
       "",
       std::nullopt,
       0,
       Mit(MR, {"Gleichungen der Kugel", "Oberfläche und Volumen"}),
       {"Gegeben: Kugel K um M(1 | -2 | 3) durch P(3 | -1 | 5)",
        "   r = |MP| = w((3 - 1)² + (-1 - (-2))² + (5 - 3)²) = 3 LE", "   " + KText},
       {}},
      // M = ½·((1|2|3) + (3|4|5)) = (2|3|4), r = |(-1|-1|-1)| = √3; V = 4/3·π·3√3 = 4√3·π ≈ 21.77.
      {Durchmesser("1 2 3", "3 4 5"),
       "",
       std::nullopt,
       0,
       Mit(MR, {"Gleichungen der Kugel", "Oberfläche und Volumen"}),
       {"Gegeben: Kugel K mit dem Durchmesser [PQ]:  P(1 | 2 | 3), Q(3 | 4 | 5)",
        "   m = ½ · (p + q) = ½ · ((1 | 2 | 3) + (3 | 4 | 5)) = (2 | 3 | 4)  =>  M(2 | 3 | 4)",
        "   r = |MP| = w((1 - 2)² + (2 - 3)² + (3 - 4)²) = w3 LE ~ 1.73 LE",
        "   K: (x1 - 2)² + (x2 - 3)² + (x3 - 4)² = 3",
        "   V = 4/3 · pi · r³ = 4/3 · pi · (w3)³ = 4w3 · pi VE ~ 21.77 VE"},
       {}},
      // P(1|-1|3): MP = (0|1|0), |MP| = 1 < 3, d = 2; Q1,2 = M ± 3·(0|1|0).
      {K,
       "(1,-1,3)",
       std::nullopt,
       0,
       Mit(MR, {"Lage von P", "Abstand von der Kugeloberfläche", "Nächster und fernster Punkt der Kugel"}),
       {"Gegeben: " + KText + ",   P(1 | -1 | 3)", "   MP = p - m = (1 - 1 | -1 - (-2) | 3 - 3) = (0 | 1 | 0)",
        "   |MP| = w(0² + 1² + 0²) = 1 LE", "   |MP| = 1 < 3 = r  =>  P liegt innerhalb der Kugel K.",
        "   d = ||MP| - r| = |1 - 3| = 2 LE",
        "   OQ1 = m + r / |MP| · MP = (1 | -2 | 3) + 3 / 1 · (0 | 1 | 0) = (1 | 1 | 3)  =>  Q1(1 | 1 | 3)",
        "   OQ2 = m - r / |MP| · MP = (1 | -2 | 3) - 3 / 1 · (0 | 1 | 0) = (1 | -5 | 3)  =>  Q2(1 | -5 | 3)",
        "Antwort: P liegt innerhalb der Kugel K; sein Abstand von der Kugeloberfläche beträgt 2 LE.",
        "   Der nächste Punkt der Kugel ist Q1(1 | 1 | 3), der fernste Q2(1 | -5 | 3)."},
       {}},
      // P(3|-1|5): |MP| = 3 = r; T: 2x1 + x2 + 2x3 = 6 - 1 + 10 = 15.
      {K,
       "(3,-1,5)",
       std::nullopt,
       0,
       Mit(MR, {"Lage von P", "Nächster und fernster Punkt der Kugel", "Tangentialebene in P"}),
       {"   |MP| = 3 = r  =>  P liegt auf der Kugel K.", "   n = MP = (2 | 1 | 2)",
        "   T: 2x1 + x2 + 2x3 = 2 · 3 + 1 · (-1) + 2 · 5 = 15", "Antwort: P liegt auf der Kugel K.",
        "   Die Tangentialebene in P ist T: 2x1 + x2 + 2x3 = 15."},
       {}},
      // In field 2: P(4|0|3), MP = (3|2|0), |MP| = √13, d = √13 - 3 ≈ 0.61;
      // Q1 = M + 3/√13·(3|2|0) = (1 + 9√13/13 | -2 + 6√13/13 | 3).
      {K,
       "(4,0,3)",
       std::nullopt,
       1,
       Mit(MR, {"Lage von P", "Abstand von der Kugeloberfläche", "Nächster und fernster Punkt der Kugel"}),
       {"Gegeben: P(4 | 0 | 3),   " + KText, "   |MP| = w(3² + 2² + 0²) = w13 LE ~ 3.61 LE",
        "   |MP| = w13 > 3 = r  =>  P liegt außerhalb der Kugel K.",
        "   d = ||MP| - r| = |w13 - 3| = (w13 - 3) LE ~ 0.61 LE"},
       {"Q1(1 + 9w(13)/13 | -2 + 6w(13)/13 | 3)", "Q2(1 - 9w(13)/13 | -2 - 6w(13)/13 | 3)", "beträgt (w13 - 3) LE ~"}},
      // P = M: d = 3, no nearest point.
      {K,
       "(1,-2,3)",
       std::nullopt,
       0,
       Mit(MR, {"Lage von P", "Abstand von der Kugeloberfläche"}),
       {"   d = ||MP| - r| = |0 - 3| = 3 LE"},
       {}},
      // Through M along x1: t² - 9 = 0, p = 0, q = -9, D = 9, t = ∓3;
      // S1(-2|-2|3), S2(4|-2|3), chord 6; F = M, d = 0.
      {K,
       "(1,-2,3)+t(1,0,0)",
       std::nullopt,
       0,
       Mit(MR, Mit(Gerade, {"Schnittpunkte", AbstandG})),
       {"   t² + 0² + 0² = 9", "   <=>  t² - 9 = 0", "   p = 0,  q = -9", "   D = (p/2)² - q = (0 / 2)² - (-9) = 9",
        "   D > 0  =>  zwei Lösungen  =>  g ist eine Sekante.",
        "   t1,2 = -p/2 ± wD = -0 / 2 ± w9  =>  t1 = -3,  t2 = 3",
        "   t1 = -3 in g:  OS1 = (1 | -2 | 3) + (-3) · (1 | 0 | 0) = (-2 | -2 | 3)  =>  S1(-2 | -2 | 3)",
        "   Länge der Sehne:  |S1S2| = 6 LE", "   d(M; g) = |MF| = 0 LE", "   F ist der Mittelpunkt der Sehne S1S2."},
       {"die Sehne ist 6 LE lang"}},
      // A - M = (3|0|-3): t² - 6t + 9 = 0, D = 9 - 9 = 0, t = 3, B(4|-2|3);
      // t_F = -(u·(A - M))/(u·u) = 3, d = 3.
      {K,
       "(4,-2,0)+t(0,0,1)",
       std::nullopt,
       0,
       Mit(MR, Mit(Gerade, {"Berührpunkt", AbstandG})),
       {"   3² + 0² + (-3 + t)² = 9", "   <=>  t² - 6t + 9 = 0", "   D = (p/2)² - q = (-6 / 2)² - 9 = 0",
        "   D = 0  =>  genau eine Lösung  =>  g ist eine Tangente.", "   t = -p/2 = -(-6) / 2 = 3",
        "   t = 3 in g:  OB = (4 | -2 | 0) + 3 · (0 | 0 | 1) = (4 | -2 | 3)  =>  B(4 | -2 | 3)",
        "   MF · u = 0  =>  t = -u · (a - m) / (u · u) = -(0 · 3 + 0 · 0 + 1 · (-3)) / 1 = 3",
        "   d(M; g) = |MF| = 3 LE"},
       {"g ist eine Tangente der Kugel K mit dem Berührpunkt B(4 | -2 | 3)."}},
      // A - M = (4|0|-3): t² - 6t + 16 = 0, D = 9 - 16 = -7; d = 4.
      {K,
       "(5,-2,0)+t(0,0,1)",
       std::nullopt,
       0,
       Mit(MR, Mit(Gerade, {AbstandG})),
       {"   <=>  t² - 6t + 16 = 0", "   D = (p/2)² - q = (-6 / 2)² - 16 = -7",
        "   D < 0  =>  keine Lösung  =>  g ist eine Passante.", "   d(M; g) = |MF| = 4 LE"},
       {"g ist eine Passante der Kugel K. Der Mittelpunkt hat von g den Abstand 4 LE"}},
      // A - M = (0|2|0), u = (1|1|0): 2t² + 4t - 5 = 0, t² + 2t - 5/2 = 0,
      // D = 1 + 5/2 = 7/2, t = -1 ∓ √(7/2) = -1 ∓ √14/2; chord √14·√2 = 2√7;
      // t_F = -2/2 = -1, F(0|-1|3), d = √2.
      {K,
       "(1,0,3)+t(1,1,0)",
       std::nullopt,
       0,
       Mit(MR, Mit(Gerade, {"Schnittpunkte", AbstandG})),
       {"   t² + (2 + t)² + 0² = 9", "   <=>  2t² + 4t - 5 = 0", "   <=>  t² + 2t - 5/2 = 0   | : 2",
        "   p = 2,  q = -5/2", "   D = (p/2)² - q = (2 / 2)² - (-5/2) = 7/2",
        "   t1,2 = -p/2 ± wD = -2 / 2 ± w(7/2)  =>  t1 = -1 - w(14)/2,  t2 = -1 + w(14)/2",
        "   Länge der Sehne:  |S1S2| = 2w7 LE ~ 5.29 LE",
        "   MF · u = 0  =>  t = -u · (a - m) / (u · u) = -(1 · 0 + 1 · 2 + 0 · 0) / 2 = -1",
        "   t = -1 in g:  OF = (1 | 0 | 3) + (-1) · (1 | 1 | 0) = (0 | -1 | 3)  =>  F(0 | -1 | 3)",
        "   d(M; g) = |MF| = w2 LE ~ 1.41 LE"},
       {"S1(-w(14)/2 | -1 - w(14)/2 | 3)", "S2(w(14)/2 | -1 + w(14)/2 | 3)", "(-1 - w(14)/2) · (1 | 1 | 0)"}},
      // 2x1 - x2 + 2x3 = 5: n·m = 10, |n| = 3, d = 5/3; t = (5 - 10)/9 = -5/9,
      // M' = M - 5/9·n = (-1/9 | -13/9 | 17/9); r'² = 9 - 25/9 = 56/9, r' = 2√14/3 ≈ 2.49.
      {K,
       "(2,-1,2)x-5",
       std::nullopt,
       0,
       Mit(MR, {Hnf, "Mittelpunkt des Schnittkreises", "Radius des Schnittkreises"}),
       {"Gegeben: " + KText + ",   E: 2x1 - x2 + 2x3 = 5", "   |n| = w(2² + (-1)² + 2²) = 3",
        "   HNF:  E: (2x1 - x2 + 2x3 - 5) / 3 = 0", "   d(M; E) = |10 - 5| / 3 = 5/3 LE ~ 1.67 LE",
        "   d = 5/3 < 3 = r  =>  E schneidet K in einem Kreis.", "   <=>  10 + 9t = 5  =>  t = -5/9",
        "   t = -5/9 in l  =>  M'(-1/9 | -13/9 | 17/9)",
        "   r' = w(r² - d²) = w(9 - (5/3)²) = w(56/9) = 2w(14)/3 LE ~ 2.49 LE",
        "Antwort: E schneidet K in einem Kreis. Der Abstand des Mittelpunkts von E beträgt 5/3 LE ~ 1.67 LE."},
       {"Der Schnittkreis hat den Mittelpunkt M'(-1/9 | -13/9 | 17/9)"}},
      // x1 = 1 through M: d = 0, M' = M, r' = 3.
      {K,
       "(1,0,0)x-1",
       std::nullopt,
       0,
       Mit(MR, {Hnf, "Mittelpunkt des Schnittkreises", "Radius des Schnittkreises"}),
       {"   d(M; E) = |1 - 1| / 1 = 0 LE", "   d = 0 < 3 = r  =>  E schneidet K in einem Kreis.",
        "   t = 0 in l  =>  M'(1 | -2 | 3)", "   r' = w(r² - d²) = w(9 - 0²) = w9 = 3 LE"},
       {}},
      // x3 = 6: d = |3 - 6| = 3 = r, t = 3, B(1|-2|6).
      {K,
       "(0,0,1)x-6",
       std::nullopt,
       0,
       Mit(MR, {Hnf, "Berührpunkt"}),
       {"   d(M; E) = |3 - 6| / 1 = 3 LE", "   d = 3 = r  =>  E berührt K; E ist eine Tangentialebene.",
        "   t = 3 in l  =>  B(1 | -2 | 6)",
        "Antwort: E berührt K im Berührpunkt B(1 | -2 | 6). Der Abstand des Mittelpunkts von E beträgt 3 LE."},
       {}},
      // x3 = 7: d = 4 > 3.
      {K,
       "(0,0,1)x-7",
       std::nullopt,
       0,
       Mit(MR, {Hnf}),
       {"   d = 4 > 3 = r  =>  E und K haben keinen gemeinsamen Punkt."},
       {}},
      // M2(7|0|0), r2 = 2: d = 7 > 5.
      {K1,
       "",
       Mittelpunktsform("7 0 0", "4"),
       0,
       Zwei,
       {"   M1M2 = OM2 - OM1 = (7 - 0 | 0 - 0 | 0 - 0) = (7 | 0 | 0)", "   d = |M1M2| = w(7² + 0² + 0²) = 7 LE",
        "   r1 + r2 = 3 + 2 = 5,   |r1 - r2| = |3 - 2| = 1",
        "   d = 7 > 5 = r1 + r2  =>  die Kugeln haben keinen gemeinsamen Punkt."},
       {"K1 und K2 haben keinen gemeinsamen Punkt."}},
      // M2(5|0|0), r2 = 2: d = 5 = r1 + r2, B = 3/5·(5|0|0) = (3|0|0).
      {K1,
       "",
       Mittelpunktsform("5 0 0", "4"),
       0,
       Mit(Zwei, {"Berührpunkt"}),
       {"   d = 5 = r1 + r2  =>  die Kugeln berühren sich von außen.",
        "   b = OM1 + r1 / d · M1M2 = (0 | 0 | 0) + 3 / 5 · (5 | 0 | 0) = (3 | 0 | 0)  =>  B(3 | 0 | 0)"},
       {"K1 und K2 berühren sich von außen im Punkt"}},
      // M2(4|0|0), r2 = 2: 1 < 4 < 5. K2: x² - 8x + 16 - 4 → b = (-8|0|0), c = 12;
      // K1 - K2: 8x1 - 21 = 0, E: x1 = 21/8; d = 21/8 = t, M'(21/8|0|0),
      // r'² = 9 - 441/64 = 135/64, r' = 3√15/8 ≈ 1.45.
      {K1,
       "",
       Mittelpunktsform("4 0 0", "4"),
       0,
       Mit(Zwei, {"Ebene des Schnittkreises (Kugelgleichungen subtrahieren)",
                  "Abstand des Mittelpunkts von E "
                  "(Hessesche Normalform)",
                  "Mittelpunkt des Schnittkreises", "Radius des Schnittkreises"}),
       {"   1 < d = 4 < 5  =>  die Kugeln schneiden sich in einem Kreis.", "   K1: x1² + x2² + x3² - 9 = 0",
        "   K2: x1² + x2² + x3² - 8x1 + 12 = 0", "   K1 - K2:  8x1 - 21 = 0", "   <=>  E: x1 = 21/8",
        "   d = 21/8 < 3 = r1  =>  E schneidet K1 in einem Kreis.", "   l in E:  t = 21/8",
        "   t = 21/8 in l  =>  M'(21/8 | 0 | 0)",
        "   r' = w(r1² - d²) = w(9 - (21/8)²) = w(135/64) = 3w(15)/8 LE ~ 1.45 LE"},
       {"d(M1; E) = |0 - 21/8| / 1 = 21/8 LE ~ ", "M'(21/8 | 0 | 0)", "er liegt in der Ebene E: x1 = 21/8."}},
      // M2(1|0|0), r2 = 2: d = 1 = 3 - 2; B = 3·(1|0|0).
      {K1,
       "",
       Mittelpunktsform("1 0 0", "4"),
       0,
       Mit(Zwei, {"Berührpunkt"}),
       {"   d = 1 = |r1 - r2|  =>  K2 berührt K1 von innen.",
        "   b = OM1 + r1 / d · M1M2 = (0 | 0 | 0) + 3 / 1 · (1 | 0 | 0) = (3 | 0 | 0)  =>  B(3 | 0 | 0)"},
       {}},
      // The smaller first: M1(1|0|0), r1 = 2 inside M2(0|0|0), r2 = 3;
      // B = M1 - 2·(-1|0|0) = (3|0|0).
      {Mittelpunktsform("1 0 0", "4"),
       "",
       K1,
       0,
       Mit(Zwei, {"Berührpunkt"}),
       {"   d = 1 = |r1 - r2|  =>  K1 berührt K2 von innen.",
        "   b = OM1 - r1 / d · M1M2 = (1 | 0 | 0) - 2 / 1 · (-1 | 0 | 0) = (3 | 0 | 0)  =>  B(3 | 0 | 0)"},
       {}},
      // M2(1|0|0), r2 = 1: d = 1 < 2.
      {K1,
       "",
       Mittelpunktsform("1 0 0", "1"),
       0,
       Zwei,
       {"   d = 1 < 2 = |r1 - r2|  =>  K2 liegt im Innern von K1 und berührt sie nicht."},
       {}},
      {K1,
       "",
       Mittelpunktsform("0 0 0", "1"),
       0,
       Zwei,
       {"   d = 0 und r1 <> r2  =>  die Kugeln sind konzentrisch; K2 liegt im Innern von K1."},
       {}},
      {K1, "", K1, 0, Zwei, {"   d = 0 und r1 = r2  =>  die Kugeln sind identisch."}, {}},
      // r2 = √5: r1 + r2 = 3 + √5 ≈ 5.24 < 6.
      {K1,
       "",
       Mittelpunktsform("6 0 0", "5"),
       0,
       Zwei,
       {"   d = 6 > 3 + w5 = r1 + r2  =>  die Kugeln haben keinen gemeinsamen Punkt."},
       {"|r1 - r2| = |3 - w5| = 3 - w5"}},
  };
  for (const auto& f : Faelle) {
    SCOPED_TRACE(f.Zeilen.front());
    const TWeg W = Weg(f.Kugel, f.Partner, f.Zweite, f.Feld);
    EXPECT_EQ(Ueberschriften(W), Mit({"Gegeben"}, Mit(f.Schritte, {"Antwort"})));
    const Texte Log = WegZeilen(W);
    for (const std::string& Zeile : f.Zeilen) EXPECT_NE(std::find(Log.begin(), Log.end(), Zeile), Log.end()) << Zeile;
    for (const std::string& Teil : f.Teile)
      EXPECT_TRUE(std::any_of(Log.begin(), Log.end(), [&](const std::string& z) { return z.find(Teil) != z.npos; }))
          << Teil;
    Logregeln(Log);
  }
}

// A text that makes no sphere: no path.
TEST(Kugelweg, KeineKugelOhneWeg) {
  // x² + y² + z² - 2x + 4 = 0: r² = 1 - 4 = -3.
  const TWeg W = Weg(Allgemein("1 1 1", "-2 0 0", "4"));
  EXPECT_TRUE(W.Schritte.empty());
  EXPECT_TRUE(WegZeilen(W).empty());
}

// The display: π, built-up fractions of a + b·√n, the minus of print.
TEST(Kugelweg, Html) {
  const std::string Sekante = WegHtml(Weg(K, "(1,0,3)+t(1,1,0)"));
  for (const char* Teil :
       {"t<sub>1</sub>", "−1 − <sup>√14</sup>&frasl;<sub>2</sub>", "p-q-Formel", "2√7&nbsp;LE ≈ 5,29&nbsp;LE"})
    EXPECT_NE(Sekante.find(Teil), std::string::npos) << Teil;
  const std::string Allein = WegHtml(Weg(K));
  EXPECT_NE(Allein.find("36π FE ≈ 113,10&nbsp;FE"), std::string::npos);
  const std::string Ebene = WegHtml(Weg(K, "(2,-1,2)x-5"));
  EXPECT_NE(Ebene.find("t = −<sup>5</sup>&frasl;<sub>9</sub>"), std::string::npos);
  for (const char* Fehlt : {"pi", "w1", "~", "=>"}) EXPECT_EQ(Sekante.find(Fehlt), std::string::npos) << Fehlt;
}
