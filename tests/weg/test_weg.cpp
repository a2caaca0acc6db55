// The solution path: its steps for every kind pair and branch, its final
// values against the analysis, and its two spellings (log and HTML).
// Every expected value is worked by hand in the comment beside it.

#include <gtest/gtest.h>

#include <algorithm>
#include <array>
#include <exception>
#include <random>
#include <string>
#include <utility>
#include <vector>

#include "base/zeichensatz.h"
#include "castexte.h"
#include "weg/darstellung.h"
#include "wegklick.h"
#include "wegpruefung.h"
#include "zufallsobjekt.h"

using namespace zentavo::base;
using namespace zentavo::weg;

namespace {

using Texte = std::vector<std::string>;

TWeg Weg(const std::string& Text1, const std::string& Text2) {
  return WegDesPaares(Text1, Text2);
}

Texte Zeilen(const std::string& Text1, const std::string& Text2) {
  return WegZeilen(WegDesPaares(Text1, Text2));
}

// The points a path arrives at, from the analysis it narrates, in a fixed
// order: the point of intersection or the support point of the line of
// intersection, the feet, the mirror point.
Texte Punkte(const TAnalyse& A) {
  Texte t;
  if (A.Schnittpunkt) t.push_back(Cas(*A.Schnittpunkt));
  if (A.Schnittgerade) t.push_back(Cas(A.Schnittgerade->Stuetzpunkt));
  for (const TPunktwert& F : A.Lotfusspunkte) t.push_back(Cas(F));
  if (A.Spiegelpunkt) t.push_back(Cas(*A.Spiegelpunkt));
  return t;
}

Texte Mit(Texte Vorne, const Texte& Hinten) {
  Vorne.insert(Vorne.end(), Hinten.begin(), Hinten.end());
  return Vorne;
}

// The steps of each branch, between "Gegeben" and "Antwort".
const std::string NormaleE = "Normalenvektor von E (Kreuzprodukt der Spannvektoren)", FormE = "Koordinatenform von E";
const std::string NormaleE1 = "Normalenvektor von E₁ (Kreuzprodukt der Spannvektoren)",
                  FormE1 = "Koordinatenform von E₁";
const std::string NormaleE2 = "Normalenvektor von E₂ (Kreuzprodukt der Spannvektoren)",
                  FormE2 = "Koordinatenform von E₂";
// A normal form whose normal is not in coprime whole numbers is reduced first.
const Texte GekuerztE2 = {"Normalenvektor von E₂", "Koordinatenform von E₂"};
const Texte Zwei = {"Verbindungsvektor", "Abstand"};
const Texte AufG = {"Punktprobe"};
const Texte NebenG = {"Punktprobe", "Lotfußpunkt", "Abstand", "Spiegelpunkt"};
const Texte InE = {"Punktprobe"};
const Texte NebenE = {"Punktprobe", "Abstand mit der Hesseschen Normalform", "Lotfußpunkt", "Spiegelpunkt"};
const std::string Kollinear = "Richtungsvektoren auf Kollinearität prüfen";
const Texte GGIdentisch = {Kollinear, "Punktprobe mit dem Stützpunkt B von h"};
const Texte GGParallel = {Kollinear, "Punktprobe mit dem Stützpunkt B von h", "Abstand (Lotfußpunkt von B auf g)"};
const Texte GGSchnitt = {Kollinear, "Gleichsetzen", "Schnittpunkt", "Schnittwinkel"};
const Texte GGWindschief = {Kollinear, "Gleichsetzen", "Abstand der windschiefen Geraden",
                            "Lotfußpunkte des gemeinsamen Lots", "Winkel zwischen den Richtungen"};
const std::string Einsetzen = "Allgemeinen Geradenpunkt in E einsetzen";
const Texte GEIn = {Einsetzen};
const Texte GEParallel = {Einsetzen, "Abstand des Stützpunkts A von E", "Lotfußpunkt von A"};
const Texte GESchnitt = {Einsetzen, "Durchstoßpunkt", "Schnittwinkel (Sinus, denn n⃗ steht senkrecht auf E)"};
const std::string Normalen = "Normalenvektoren auf Kollinearität prüfen";
const Texte EEIdentisch = {Normalen, "Koordinatenformen vergleichen"};
const Texte EEParallel = {Normalen, "Koordinatenformen vergleichen", "Abstand"};
const Texte EESchnitt = {Normalen, "Schnittgerade", "Schnittwinkel"};
const Texte Entartet = {"Die Objekte prüfen"};
const Texte PfE = {NormaleE, FormE};

// The plane -x1 + 2x2 + 2x3 = 3 in parametric form: n = (2|1|0) x (0|1|-1)
// = (1·(-1) - 0·1 | 0·0 - 2·(-1) | 2·1 - 1·0) = (-1|2|2), d = n·(1|0|2) = 3.
const char* const EbenePF = "(1,0,2)+s(2,1,0)+t(0,1,-1)";
// The plane x3 = 0 in parametric form and in normal form.
const char* const GrundPF = "(0,0,0)+s(1,0,0)+t(0,1,0)";

}  // namespace

// Every ordered kind pair and every branch: the steps in order, the
// verdict, and the final values exactly.
TEST(Weg, PaareUndZweige) {
  const struct {
    const char *o1, *o2;
    TLage Lage;
    Texte Schritte;
    const char *Abstand, *Trig;
    Texte Punkte;
  } Faelle[] = {
      // |(3|2|-3)|² = 9 + 4 + 9 = 22.
      {"(1,0,2)", "(4,2,-1)", TLage::verschieden, Zwei, "sqrt(22)", "null", {}},
      {"(1,2,3)", "(1,2,3)", TLage::identisch, Zwei, "0", "null", {}},
      // r from the rows: 5, 0, 1. Foot: r = (5|0|2)·(1|2|2) / 9 = 1, F = (2|2|4),
      // PF = (-4|2|0), d = √20 = 2√5, P' = 2F - P = (-2|4|4).
      {"(6,0,4)", "(1,0,2)+r(1,2,2)", TLage::ausserhalb, NebenG, "2*sqrt(5)", "null", {"(2|2|4)", "(-2|4|4)"}},
      {"(1,0,2)+r(1,2,2)", "(6,0,4)", TLage::ausserhalb, NebenG, "2*sqrt(5)", "null", {"(2|2|4)", "(-2|4|4)"}},
      // (3|4|6) = (1|0|2) + 2·(1|2|2).
      {"(3,4,6)", "(1,0,2)+r(1,2,2)", TLage::auf, AufG, "0", "null", {"(3|4|6)", "(3|4|6)"}},
      {"(1,0,2)+r(1,2,2)", "(3,4,6)", TLage::auf, AufG, "0", "null", {"(3|4|6)", "(3|4|6)"}},
      // x1 + x2 + 2x3 = 4: n·p = 13, d = 9/√6 = 3√6/2; t = (4 - 13)/6 = -3/2,
      // F = (3|2|4) - 3/2·(1|1|2) = (3/2|1/2|1), P' = (3|2|4) - 3·(1|1|2) = (0|-1|-2).
      {"(3,2,4)", "(1,1,2)x-4", TLage::ausserhalb, NebenE, "3*sqrt(6)/2", "null", {"(3/2|1/2|1)", "(0|-1|-2)"}},
      {"(1,1,2)x-4", "(3,2,4)", TLage::ausserhalb, NebenE, "3*sqrt(6)/2", "null", {"(3/2|1/2|1)", "(0|-1|-2)"}},
      {"(1,1,1)", "(1,1,2)x-4", TLage::in, InE, "0", "null", {"(1|1|1)", "(1|1|1)"}},
      // -x1 + 2x2 + 2x3 = 3: n·(2|3|4) = 12, d = 9/3 = 3; t = (3 - 12)/9 = -1,
      // F = (2|3|4) - (-1|2|2) = (3|1|2), P' = 2F - P = (4|-1|0).
      {"(2,3,4)", EbenePF, TLage::ausserhalb, Mit(PfE, NebenE), "3", "null", {"(3|1|2)", "(4|-1|0)"}},
      {EbenePF, "(2,3,4)", TLage::ausserhalb, Mit(PfE, NebenE), "3", "null", {"(3|1|2)", "(4|-1|0)"}},
      // -1 + 2 + 2 = 3.
      {"(1,1,1)", EbenePF, TLage::in, Mit(PfE, InE), "0", "null", {"(1|1|1)", "(1|1|1)"}},
      // u × v = (1|0|2) × (1|-1|1) = (2|1|-1); rows II and III give s = 2, r = 1,
      // row I: 1 + 1 = 0 + 2. S = (2|1|2); cos φ = 3/(√5·√3) = √15/5.
      {"(1,1,0)+r(1,0,2)", "(0,3,0)+s(1,-1,1)", TLage::schneidend, GGSchnitt, "0", "sqrt(15)/5", {"(2|1|2)"}},
      // B - A = (-1|2|1), n = (2|1|-1): d = |(B - A)·n|/√6 = 1/√6 = √6/6.
      // r = ((B - A) × v)·n/6 = (3|2|-1)·n/6 = 3/2, F1 = (5/2|1|3);
      // s = ((B - A) × u)·n/6 = (4|3|-2)·n/6 = 13/6, F2 = (13/6|5/6|19/6).
      {"(1,1,0)+r(1,0,2)",
       "(0,3,1)+s(1,-1,1)",
       TLage::windschief,
       GGWindschief,
       "sqrt(6)/6",
       "sqrt(15)/5",
       {"(5/2|1|3)", "(13/6|5/6|19/6)"}},
      // (-2|0|-4) = -2·(1|0|2). Foot of B = (4|2|1) on g: r = (3|1|1)·(1|0|2)/5 = 1,
      // F = (2|1|2), BF = (-2|-1|1), d = √6.
      {"(1,1,0)+r(1,0,2)", "(4,2,1)+s(-2,0,-4)", TLage::parallel, GGParallel, "sqrt(6)", "null", {"(2|1|2)"}},
      // (3|1|4) = (1|1|0) + 2·(1|0|2).
      {"(1,1,0)+r(1,0,2)", "(3,1,4)+s(2,0,4)", TLage::identisch, GGIdentisch, "0", "null", {}},
      // 2x1 - x2 + 2x3 = 5: 2t - (-1 + 2t) + 4t = 5, t = 1, D = (1|1|2);
      // sin φ = |2 - 2 + 4|/(3·3) = 4/9.
      {"(0,-1,0)+t(1,2,2)", "(2,-1,2)x-5", TLage::schneidend, GESchnitt, "0", "4/9", {"(1|1|2)"}},
      {"(2,-1,2)x-5", "(0,-1,0)+t(1,2,2)", TLage::schneidend, GESchnitt, "0", "4/9", {"(1|1|2)"}},
      // n·u = 2 - 2 + 0 = 0, n·O = 0 ≠ 5: d = 5/3; foot O + 5/9·n = (10/9|-5/9|10/9).
      {"(0,0,0)+t(1,2,0)", "(2,-1,2)x-5", TLage::parallel, GEParallel, "5/3", "null", {"(10/9|-5/9|10/9)"}},
      {"(2,-1,2)x-5", "(0,0,0)+t(1,2,0)", TLage::parallel, GEParallel, "5/3", "null", {"(10/9|-5/9|10/9)"}},
      // 2 - 1 + 4 = 5.
      {"(1,1,2)+t(1,2,0)", "(2,-1,2)x-5", TLage::in, GEIn, "0", "null", {}},
      // -x1 + 2x2 + 2x3 = 3 and (t|t|t): 3t = 3, D = (1|1|1); sin φ = 3/(3·√3) = √3/3.
      {"(0,0,0)+r(1,1,1)", EbenePF, TLage::schneidend, Mit(PfE, GESchnitt), "0", "sqrt(3)/3", {"(1|1|1)"}},
      {EbenePF, "(0,0,0)+r(1,1,1)", TLage::schneidend, Mit(PfE, GESchnitt), "0", "sqrt(3)/3", {"(1|1|1)"}},
      // n·(2|1|0) = 0, n·O = 0 ≠ 3: d = 3/3 = 1; foot O + 1/3·(-1|2|2).
      {"(0,0,0)+r(2,1,0)", EbenePF, TLage::parallel, Mit(PfE, GEParallel), "1", "null", {"(-1/3|2/3|2/3)"}},
      {"(1,0,2)+r(2,1,0)", EbenePF, TLage::in, Mit(PfE, GEIn), "0", "null", {}},
      // n1 × n2 = (1|2|-1) × (2|-1|1) = (1|-3|-5); x3 = 0: x1 + 2x2 = 4 and
      // 2x1 - x2 = 3 give (2|1|0); cos φ = |2 - 2 - 1|/(√6·√6) = 1/6.
      {"(1,2,-1)x-4", "(2,-1,1)x-3", TLage::schneidend, EESchnitt, "0", "1/6", {"(2|1|0)"}},
      // -2x1 - 4x2 + 2x3 = 6 is x1 + 2x2 - x3 = -3: d = |-3 - 4|/√6 = 7√6/6.
      {"(1,2,-1)x-4", "(-2,-4,2)x-6", TLage::parallel, Mit(GekuerztE2, EEParallel), "7*sqrt(6)/6", "null", {}},
      {"(1,2,-1)x-4", "(2,4,-2)x-8", TLage::identisch, Mit(GekuerztE2, EEIdentisch), "0", "null", {}},
      // x1 + x2 = 2 and x3 = 0: n1 × n2 = ±(1|-1|0), so x1 = 0 and x2 = 2;
      // cos φ = 0.
      {"(1,1,0)x-2", GrundPF, TLage::schneidend, Mit({NormaleE2, FormE2}, EESchnitt), "0", "0", {"(0|2|0)"}},
      {GrundPF, "(1,1,0)x-2", TLage::schneidend, Mit({NormaleE1, FormE1}, EESchnitt), "0", "0", {"(0|2|0)"}},
      {"(0,0,1)x-5", GrundPF, TLage::parallel, Mit({NormaleE2, FormE2}, EEParallel), "5", "null", {}},
      {GrundPF,
       "E: 2x3 = 0",
       TLage::identisch,
       Mit({NormaleE1, FormE1}, Mit(GekuerztE2, EEIdentisch)),
       "0",
       "null",
       {}},
      // n2 = (1|0|1) × (0|1|0) = (-1|0|1): cos φ = 1/(1·√2) = √2/2.
      {GrundPF,
       "(0,0,0)+s(1,0,1)+t(0,1,0)",
       TLage::schneidend,
       Mit({NormaleE1, FormE1, NormaleE2, FormE2}, EESchnitt),
       "0",
       "sqrt(2)/2",
       {"(0|0|0)"}},
      {GrundPF,
       "(0,0,2)+s(1,1,0)+t(1,-1,0)",
       TLage::parallel,
       Mit({NormaleE1, FormE1, NormaleE2, FormE2}, EEParallel),
       "2",
       "null",
       {}},
      // A line without direction, a plane whose directions are parallel, a
      // normal form without normal.
      {"(1,2,3)", "(0,0,0)+r(0,0,0)", TLage::entartet, Entartet, "null", "null", {}},
      {"(1,2,3)", "(0,0,0)+s(1,1,1)+t(2,2,2)", TLage::entartet, Entartet, "null", "null", {}},
      {"(0,0,0)x-1", "(1,1,1)", TLage::entartet, Entartet, "null", "null", {}},
  };
  for (const auto& f : Faelle) {
    SCOPED_TRACE(std::string(f.o1) + " *** " + f.o2);
    const TPfad P = PfadDesPaares(f.o1, f.o2);
    EXPECT_EQ(Ueberschriften(P.Weg), Mit({"Gegeben"}, Mit(f.Schritte, {"Antwort"})));
    EXPECT_EQ(LageWort(P.Analyse.Lage), std::string(LageWort(f.Lage)));
    EXPECT_EQ(Cas(P.Analyse.Abstand), f.Abstand);
    EXPECT_EQ(Cas(P.Analyse.Winkel ? std::optional<TZahlwert>(P.Analyse.Winkel->Trig) : std::nullopt), f.Trig);
    EXPECT_EQ(Punkte(P.Analyse), f.Punkte);
  }
}

// The answer names the exact verdict; where the log's tolerance finds
// another, one sentence quotes the log and says why.
TEST(Weg, AntwortUndToleranz) {
  // u × v = (0|0|1/1000000) is no null vector: the lines meet in
  // (-1000000|0|0), while the log's tolerance counts them parallel.
  const Texte Protokollweg = Zeilen("(0,0,0)+r(1,0,0)", "(0,1,0)+s(1,0.000001,0)");
  std::string Antwort;
  for (auto z = std::find_if(Protokollweg.begin(), Protokollweg.end(),
                             [](const std::string& Zeile) { return Zeile.rfind("Antwort: ", 0) == 0; });
       z != Protokollweg.end(); ++z)
    Antwort += (Antwort.empty() ? "" : " ") + z->substr(z->find_first_not_of(' '));
  EXPECT_EQ(Antwort.rfind("Antwort: g und h schneiden sich im Punkt S(-1000000 | 0 | 0)", 0), 0u) << Antwort;
  EXPECT_NE(Antwort.find("Das Protokoll meldet „Die Geraden sind parallel.“, weil es Werte unter 0.00001 als 0 "
                         "zählt; exakt gerechnet schneiden sich g und h im Punkt (-1000000 | 0 | 0)."),
            std::string::npos)
      << Antwort;
  // P(1|1|1) is 1/(1000000·√3) = √3/3000000 from x1 + x2 + x3 = 3.000001;
  // the log counts it in the plane.
  const Texte Naehe = Zeilen("(1,1,1)", "(1,1,1)x-3.000001");
  EXPECT_NE(std::find(Naehe.begin(), Naehe.end(),
                      "      exakt gerechnet liegt P nicht in E (Abstand w(3)/3000000 LE ~ 0.000000577 LE)."),
            Naehe.end());
  // A value of the log that differs beyond its rounding is quoted: it finds
  // the angle of (1|0|0) and (1|0.0001|0) to be 0°, exactly it is
  // arctan(0.0001) = 0.0057296°.
  const Texte Winkel = Zeilen("(0,0,0)+r(1,0,0)", "(0,1,0)+s(1,0.0001,0)");
  EXPECT_EQ(Winkel.end()[-2],
            "Antwort: g und h schneiden sich im Punkt S(-10000 | 0 | 0) unter dem Winkel phi ~ 0.01°.");
  EXPECT_EQ(Winkel.back(), "   Das Protokoll gibt „Schnittwinkel: 0°“ an; genau gerechnet gilt der Wert oben.");
  // Where both agree, the log is not quoted.
  const Texte Gleich = Zeilen("(1,2,3)", "(4,6,3)");
  EXPECT_EQ(Gleich.back(), "Antwort: Die Punkte A und B haben den Abstand 5 LE.");
}

// The log's spelling: a heading per step, its lines indented below it,
// decimal point, roots as "w6", only characters of Windows-1252. Worked
// by hand: P(3|2|4), E: x1 + x2 + 2x3 = 4: 3 + 2 + 8 = 13 ≠ 4;
// |n| = √6 ≈ 2.45, d = |13 - 4|/√6 = 3√6/2 ≈ 3.67; 13 + 6t = 4 gives
// t = -3/2, F = (3/2|1/2|1); 2t = -3 gives P' = (0|-1|-2).
TEST(Weg, ZeilenImProtokoll) {
  const Texte Erwartet = {
      "Lösungsweg:",
      "Gegeben: P(3 | 2 | 4),   E: x1 + x2 + 2x3 = 4",
      "1. Punktprobe",
      "   P in E einsetzen:  3 + 2 + 2 · 4 = 4  <=>  13 = 4 (falsche Aussage)  =>  P liegt nicht in E.",
      "2. Abstand mit der Hesseschen Normalform",
      "   |n| = w(1² + 1² + 2²) = w6 ~ 2.45",
      "   HNF:  E: (x1 + x2 + 2x3 - 4) / w6 = 0",
      "   d(P; E) = |13 - 4| / w6 = 3w(6)/2 LE ~ 3.67 LE",
      "3. Lotfußpunkt",
      "   Lotgerade  l: x = (3 | 2 | 4) + t · (1 | 1 | 2)",
      "   l in E:  (3 + t) + (2 + t) + 2 · (4 + 2t) = 4",
      "   <=>  13 + 6t = 4  =>  t = -3/2",
      "   t = -3/2 in l  =>  F(3/2 | 1/2 | 1)",
      "4. Spiegelpunkt",
      "   t = 2 · (-3/2) = -3 in l  =>  P'(0 | -1 | -2)",
      "Antwort: P liegt nicht in E; der Abstand beträgt 3w(6)/2 LE ~ 3.67 LE. Der Lotfußpunkt ist",
      "   F(3/2 | 1/2 | 1), der Spiegelpunkt ist P'(0 | -1 | -2).",
  };
  EXPECT_EQ(Zeilen("(3,2,4)", "(1,1,2)x-4"), Erwartet);
}

// The display: decimal comma, the minus of print, built-up fractions and
// roots, column vectors, points with bars, ✓ for a true statement; "="
// for exact values only.
TEST(Weg, Html) {
  const std::string Html = WegHtml(Weg("(3,2,4)", "(1,1,2)x-4"));
  for (const char* Teil : {
           "= <sup>3√6</sup>&frasl;<sub>2</sub>&nbsp;LE ≈ 3,67&nbsp;LE",  // d = 3√6/2
           "F(<sup>3</sup>&frasl;<sub>2</sub>&thinsp;|&thinsp;<sup>1</sup>&frasl;<sub>2</sub>&thinsp;|&thinsp;1)",
           "P′(0&thinsp;|&thinsp;−1&thinsp;|&thinsp;−2)",
           "= −<sup>3</sup>&frasl;<sub>2</sub>",  // t
           "x<sub>1</sub> + x<sub>2</sub> + 2x<sub>3</sub>",
           "<td>⎛</td><td align=\"right\">&nbsp;3&nbsp;</td><td>⎞</td>",  // (3|2|4) as a column
           "13 = 4 (falsche Aussage)",
       })
    EXPECT_NE(Html.find(Teil), std::string::npos) << Teil;
  for (const char* Fehlt : {"w6", "~", "=>", "&lt;&gt;", "Protokoll", "wahre Aussage"})
    EXPECT_EQ(Html.find(Fehlt), std::string::npos) << Fehlt;
  // (1|1|2) lies in x1 + x2 + 2x3 = 6: 1 + 1 + 4 = 6, true.
  EXPECT_NE(WegHtml(Weg("(1,1,2)", "(1,1,2)x-6")).find("6 = 6 ✓"), std::string::npos);
  // The log quoted in the window's notation: decimal comma, bars.
  const std::string Toleranz = WegHtml(Weg("(1,1,1)", "(1,1,1)x-3.000001"));
  EXPECT_NE(Toleranz.find("Das Protokoll meldet „Der Punkt liegt in der Ebene.“, weil es Werte unter 0,00001 als 0 "
                          "zählt;"),
            std::string::npos);
  // The log finds the angle of (1|0|0) and (1|0.01|0) 0.5729387°, exactly
  // arctan(0.01) = 0.5729387°; of (1|0|0) and (1|0.001|0) 0°, exactly
  // arctan(0.001) = 0.0572958°.
  EXPECT_EQ(WegHtml(Weg("(0,0,0)+r(1,0,0)", "(0,1,0)+s(1,0.01,0)")).find("Das Protokoll gibt"), std::string::npos);
  EXPECT_NE(WegHtml(Weg("(0,0,0)+r(1,0,0)", "(0,1,0)+s(1,0.001,0)")).find("Das Protokoll gibt „Schnittwinkel: 0°“"),
            std::string::npos);
  // An inexact value only with "≈": √2 makes the analysis inexact.
  const std::string Naeherung = WegHtml(Weg("(w2,0,0)", "(0,0,0)"));
  EXPECT_NE(Naeherung.find("≈ 1,41&nbsp;LE"), std::string::npos);
  EXPECT_EQ(Naeherung.find("= 1,41"), std::string::npos);
  // In the log too: row I gives r = √2 ≈ 1.41.
  const Texte Naeherungsweg = Zeilen("(w2,0,0)", "(0,0,0)+r(1,1,1)");
  EXPECT_NE(std::find(Naeherungsweg.begin(), Naeherungsweg.end(), "   I:  1.41 = r   =>  r ~ 1.41"),
            Naeherungsweg.end());
}

// The reason of a point test is the one the rows give: a false row, or
// values of the parameter that differ.
TEST(Weg, GrundDerPunktprobe) {
  const struct {
    const char *o1, *o2, *Grund;
  } Faelle[] = {
      // Row III: 3 = 2 is false; row II alone gives r = 5.
      {"(1,5,3)", "(1,0,2)+r(0,1,0)", "   Zeile III ist eine falsche Aussage  =>  P liegt nicht auf g."},
      // Rows: r = 5, r = 0, r = 1.
      {"(6,0,4)", "(1,0,2)+r(1,2,2)", "   Widerspruch (verschiedene Werte für r)  =>  P liegt nicht auf g."},
      // (3|4|6) = (1|0|2) + 2·(1|2|2) in every row.
      {"(3,4,6)", "(1,0,2)+r(1,2,2)", "   in jeder Zeile r = 2  =>  P liegt auf g."},
      // B(4|2|1) on g = (1|1|0) + r(1|0|2): row II says 2 = 1.
      {"(1,1,0)+r(1,0,2)", "(4,2,1)+s(-2,0,-4)",
       "   Zeile II ist eine falsche Aussage  =>  B liegt nicht auf g  =>  g und h sind echt parallel."},
      // (1|0|2) = k·(1|-1|1): k = 1, 0, 2.
      {"(1,1,0)+r(1,0,2)", "(0,3,0)+s(1,-1,1)",
       "   Widerspruch (verschiedene Werte für k)  =>  nicht kollinear: g und h schneiden sich oder sind"},
  };
  for (const auto& f : Faelle) {
    SCOPED_TRACE(std::string(f.o1) + " *** " + f.o2);
    const Texte Z = Zeilen(f.o1, f.o2);
    EXPECT_NE(std::find(Z.begin(), Z.end(), f.Grund), Z.end());
  }
}

// Every pair gets a path; a degenerate object is named with what is wrong
// with it, and a verdict the log states anyway is said not to apply.
TEST(Weg, EntarteteObjekte) {
  const struct {
    const char *o1, *o2;
    Texte Pruefung;
  } Faelle[] = {
      {"(0,0,0)x-1",
       "(1,2,3)",
       {"   Der Normalenvektor von E ist der Nullvektor; die Gleichung 0 = 1 gilt für keinen Punkt und",
        "      beschreibt keine Ebene."}},
      {"(0,0,0)x-1",
       "(1,2,3)+r(1,0,0)",
       {"   Der Normalenvektor von E ist der Nullvektor; die Gleichung 0 = 1 gilt für keinen Punkt und",
        "      beschreibt keine Ebene."}},
      {"(1,2,3)",
       "(0,0,0)+s(1,0,0)+t(2,0,0)",
       {"   Die Spannvektoren (1 | 0 | 0) und (2 | 0 | 0) von E sind kollinear; sie spannen keine Ebene auf."}},
      // Two lines without direction through different points: the log
      // calls them identical.
      {"(0,0,0)+r(0,0,0)",
       "(1,0,0)+s(0,0,0)",
       {"   Der Richtungsvektor von g ist der Nullvektor; g ist keine Gerade, sondern nur der Punkt",
        "      (0 | 0 | 0).",
        "   Der Richtungsvektor von h ist der Nullvektor; h ist keine Gerade, sondern nur der Punkt",
        "      (1 | 0 | 0).",
        "   Das Protokoll meldet „Die Geraden sind identisch.“; das gilt hier nicht, weil g keine Gerade ist",
        "      und h keine Gerade ist."}},
  };
  for (const auto& f : Faelle) {
    SCOPED_TRACE(std::string(f.o1) + " *** " + f.o2);
    const Texte Z = Zeilen(f.o1, f.o2);
    const auto Pruefung = std::find(Z.begin(), Z.end(), "1. Die Objekte prüfen");
    ASSERT_NE(Pruefung, Z.end());
    EXPECT_EQ(Texte(Pruefung + 1, Pruefung + 1 + static_cast<long>(f.Pruefung.size())), f.Pruefung);
    EXPECT_EQ(Z.back().rfind("Antwort: Die Lage lässt sich nicht bestimmen, weil ", 0), 0u) << Z.back();
    for (const std::string& Zeile : Z)
      for (const char* Wort : {"entartet", "Keine Lage"}) EXPECT_EQ(Zeile.find(Wort), std::string::npos) << Zeile;
  }
}

// A value far beyond school tasks gets a power of ten, never the
// exponent notation: |AB| = 10^300.
TEST(Weg, ZehnerpotenzStattExponent) {
  const Texte Z = Zeilen("(1e300,0,0)", "(0,0,0)");
  EXPECT_NE(std::find(Z.begin(), Z.end(), "Antwort: Die Punkte A und B haben den Abstand ~ 1.00 · 10^300 LE."),
            Z.end());
  EXPECT_NE(WegHtml(Weg("(1e300,0,0)", "(0,0,0)")).find("≈ 1,00 · 10<sup>300</sup>&nbsp;LE"), std::string::npos);
}

// A typed root makes the path compute with rounded decimals: "≈" before
// each of them, and a hint that says why. |AB| = √(2 + 2) = 2.
TEST(Weg, WurzelInDerEingabe) {
  const Texte Z = Zeilen("(w2,0,0)", "(0,w2,0)");
  EXPECT_NE(std::find(Z.begin(), Z.end(), "   |AB| ~ w((-1.41)² + 1.41² + 0.00²) ~ 2.00 LE"), Z.end());
  EXPECT_EQ(Z.end()[-2], "   Hinweis: Die Eingabe enthält eine Wurzel; der Lösungsweg rechnet deshalb mit gerundeten");
  for (const std::string& Zeile : Z) EXPECT_EQ(Zeile.find("nicht exakt"), std::string::npos) << Zeile;
}

namespace {

using TGanz = std::array<int, 3>;

std::string Text(const TGanz& v) {
  return "(" + std::to_string(v[0]) + "," + std::to_string(v[1]) + "," + std::to_string(v[2]) + ")";
}

TGanz Kombination(int a, const TGanz& u, int b, const TGanz& v) {
  return {a * u[0] + b * v[0], a * u[1] + b * v[1], a * u[2] + b * v[2]};
}

// A random pair in a special position, built from a line A + rU or a plane
// A + sU + tV: a point on it, a line through one of its points, parallel
// to it or lying in it, a plane through it or parallel to it; in either
// order. Random directions may fall parallel, so other verdicts occur too.
std::pair<std::string, std::string> Sonderpaar(std::mt19937& Zufall) {
  std::uniform_int_distribution<int> Ziffer(-3, 3), Fall(0, 7), Reihenfolge(0, 1);
  const auto Zahl = [&] { return Ziffer(Zufall); };
  const auto Vektor = [&]() -> TGanz { return {Zahl(), Zahl(), Zahl()}; };
  const TGanz A = Vektor(), U = Vektor(), V = Vektor(), W = Vektor();
  const TGanz Null{0, 0, 0};
  const std::string g = Text(A) + "+r" + Text(U), E = Text(A) + "+s" + Text(U) + "+t" + Text(V);
  const TGanz InG = Kombination(1, A, Zahl(), U), InE = Kombination(1, InG, Zahl(), V);
  std::pair<std::string, std::string> Paar;
  switch (Fall(Zufall)) {
    case 0:  // a point on the line
      Paar = {Text(InG), g};
      break;
    case 1:  // the same line, or a parallel one
      Paar = {g, Text(Kombination(1, InG, Zahl() % 2, W)) + "+s" + Text(Kombination(Zahl(), U, 0, Null))};
      break;
    case 2:  // a line through a point of it
      Paar = {g, Text(InG) + "+s" + Text(W)};
      break;
    case 3:  // a point in the plane
      Paar = {Text(InE), E};
      break;
    case 4:  // a line in the plane, or parallel to it
      Paar = {Text(Kombination(1, InE, Zahl() % 2, W)) + "+r" + Text(Kombination(Zahl(), U, Zahl(), V)), E};
      break;
    case 5:  // the plane spanned otherwise, or a parallel one
      Paar = {E, Text(Kombination(1, InE, Zahl() % 2, W)) + "+s" + Text(Kombination(1, U, 1, V)) + "+t" +
                     Text(Kombination(1, U, -1, V))};
      break;
    case 6: {  // its normal form, shifted or not
      const TGanz N = {U[1] * V[2] - U[2] * V[1], U[2] * V[0] - U[0] * V[2], U[0] * V[1] - U[1] * V[0]};
      const int d = N[0] * A[0] + N[1] * A[1] + N[2] * A[2] + Zahl() % 2;
      Paar = {E, Text(N) + "x-" + std::to_string(d)};
      break;
    }
    default:  // a line through a point of the plane
      Paar = {Text(InE) + "+r" + Text(W), E};
      break;
  }
  if (Reihenfolge(Zufall) == 1) std::swap(Paar.first, Paar.second);
  return Paar;
}

}  // namespace

// The analysis's point that the path names so: the point of
// intersection, the feet, the mirror point; none for the typed points.
std::optional<TPunktwert> PunktDerAnalyse(const TAnalyse& A, const std::string& Name) {
  if (Name == "S" || Name == "D") return A.Schnittpunkt;
  if (Name == "F" || Name == "F₁") return A.Lotfusspunkte.at(0);
  if (Name == "F₂") return A.Lotfusspunkte.at(1);
  if (Name == "P′") return A.Spiegelpunkt;
  return std::nullopt;
}

// A pair moved into the log's tolerance band: the first whole number of
// the first object shifted by one millionth.
std::pair<std::string, std::string> Toleranzpaar(std::mt19937& Zufall) {
  auto Paar = Sonderpaar(Zufall);
  std::string& o = Paar.first;
  const std::size_t Ende = o.find_first_of(",)");
  if (o.find('.') > Ende) o.insert(Ende, ".000001");
  return Paar;
}

// A pair with a typed root, so that the analysis is not exact: the first
// number of the first object becomes √3.
std::pair<std::string, std::string> Wurzelpaar(std::mt19937& Zufall) {
  std::uniform_int_distribution<int> Art(0, 3);
  std::pair<std::string, std::string> Paar{Objekt(Zufall, Art(Zufall)), Objekt(Zufall, Art(Zufall))};
  std::string& o = Paar.first;
  o.replace(1, o.find_first_of(",)") - 1, "w3");
  return Paar;
}

// A random corpus of every kind pair, half of them in special positions and
// a tenth in the log's tolerance band, a twentieth with a typed root: every
// point the path names and every distance and angle it states are the
// analysis's; in the log every "="
// stands before an exact value (a rounded one has a decimal point, an
// exact one never), no number is in exponent notation, and every line
// fits Windows-1252 and 100 columns.
TEST(Weg, ZufallsKorpusWieAnalyse) {
  std::mt19937 Zufall(20261216);
  std::uniform_int_distribution<int> Art(0, 3);
  for (int i = 0; i < 3000; ++i) {
    const auto [o1, o2] = i % 10 == 1   ? Toleranzpaar(Zufall)
                          : i % 20 == 2 ? Wurzelpaar(Zufall)
                          : i % 2 == 0  ? std::pair{Objekt(Zufall, Art(Zufall)), Objekt(Zufall, Art(Zufall))}
                                        : Sonderpaar(Zufall);
    SCOPED_TRACE(o1 + " *** " + o2);
    const TPfad P = PfadDesPaares(o1, o2);
    const TAnalyse& A = P.Analyse;
    ASSERT_EQ(A.Exakt, i % 20 != 2);
    ASSERT_EQ(P.Weg.Schritte.back().Ueberschrift, "Antwort");
    int Genannt = 0;
    for (const TWegSchritt& S : P.Weg.Schritte)
      for (const TWegZeile& Z : S.Zeilen)
        for (const TWegTeil& t : Z) {
          if (t.Art == TTeilArt::Punkt)
            if (const auto Soll = PunktDerAnalyse(A, t.Text)) {
              EXPECT_EQ(Cas(t.Punkt), Cas(*Soll)) << t.Text;
              ++Genannt;
            }
          if (t.Art == TTeilArt::Ergebnis && t.Text == "LE") {
            EXPECT_EQ(Cas(t.Zahl), Cas(A.Abstand));
          }
          if (t.Art == TTeilArt::Ergebnis && t.Text == "°") {
            ASSERT_TRUE(A.Winkel);
            EXPECT_EQ(Cas(t.Zahl), Cas(A.Winkel->Grad));
          }
        }
    // Every point of intersection and foot the analysis finds is named.
    if (A.Lage != TLage::auf && A.Lage != TLage::in) {
      EXPECT_GE(Genannt, int(A.Schnittpunkt.has_value() + A.Lotfusspunkte.size()));
    }
    for (const std::string& Zeile : WegZeilen(P.Weg)) {
      EXPECT_EQ(AusWindows1252(NachWindows1252(Zeile)), Zeile);
      EXPECT_EQ(Zeile.find('?'), std::string::npos) << Zeile;
      EXPECT_FALSE(GleichVorGerundet(OhneZitate(Zeile))) << Zeile;
      EXPECT_FALSE(MitExponent(OhneZitate(Zeile))) << Zeile;
      EXPECT_LE(Spalten(Zeile), 100u) << Zeile;
    }
  }
}
