// The exact analysis of a pair, on strong cases with values worked by hand.
// Each exact value is compared as the text a CAS reads.

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "analyse/analyse.h"
#include "castexte.h"

using namespace zentavo::analyse;

namespace {

using Texte = std::vector<std::string>;

Texte Texte_(const std::vector<TPunktwert>& Punkte) {
  Texte t;
  for (const TPunktwert& p : Punkte) t.push_back(Cas(p));
  return t;
}

std::string Winkeltext(const TAnalyse& A) {
  if (!A.Winkel) return "null";
  return std::string(A.Winkel->Sinus ? "sin " : "cos ") + Cas(A.Winkel->Trig) + " " + Cas(A.Winkel->Grad);
}

}  // namespace

// Every kind pair and branch: the verdict, the distance, the angle, the
// points of the pair.
TEST(Analyse, PaareUndFaelle) {
  const struct {
    const char *o1, *o2, *Lage, *Abstand, *Winkel, *Schnittpunkt;
    Texte Lotfuss;
    const char* Spiegel;
  } Faelle[] = {
      {"(1,2,3)", "(4,6,3)", "verschieden", "5", "null", "null", {}, "null"},
      {"(0,0,0)", "(1,1,1)", "verschieden", "sqrt(3)", "null", "null", {}, "null"},
      {"(1,1,1)", "(1,1,1)", "identisch", "0", "null", "null", {}, "null"},
      // F = (1|0|0), d = √13, P' = 2F - P.
      {"(1,2,3)", "(0,0,0)+r(1,0,0)", "ausserhalb", "sqrt(13)", "null", "null", {"(1|0|0)"}, "(1|-2|-3)"},
      {"(0,0,0)+r(1,0,0)", "(2,0,0)", "auf", "0", "null", "null", {"(2|0|0)"}, "(2|0|0)"},
      // t = 1/2: F = (1/2|1/2|0), d² = 1/2.
      {"(0,1,0)", "(0,0,0)+r(1,1,0)", "ausserhalb", "sqrt(2)/2", "null", "null", {"(1/2|1/2|0)"}, "(1|0|0)"},
      // 2x1 - x2 + 2x3 = 9: k = -1, F = (2|-1|2), d = 9/3.
      {"(0,0,0)", "(2,-1,2)x-9", "ausserhalb", "3", "null", "null", {"(2|-1|2)"}, "(4|-2|4)"},
      {"(0,0,1)+s(1,0,0)+t(0,1,0)", "(1,2,1)", "in", "0", "null", "null", {"(1|2|1)"}, "(1|2|1)"},
      // Skew: w = (1|-1|1), r = 2/3, s = 1/3; cos φ = 1/2.
      {"(0,0,0)+r(1,1,0)",
       "(1,0,0)+s(0,1,1)",
       "windschief",
       "sqrt(3)/3",
       "cos 1/2 60",
       "null",
       {"(2/3|2/3|0)", "(1|1/3|1/3)"},
       "null"},
      {"(0,0,0)+r(1,1,0)", "(0,2,0)+s(1,0,0)", "schneidend", "0", "cos sqrt(2)/2 45", "(2|2|0)", {}, "null"},
      {"(0,0,0)+r(3,0,0)", "(0,1,0)+s(1,0,0)", "parallel", "1", "null", "null", {"(0|0|0)"}, "null"},
      {"(0,0,0)+r(1,0,0)", "(5,0,0)+s(-2,0,0)", "identisch", "0", "null", "null", {}, "null"},
      // Directions (1,0,0) and (1,0.000001,0) are not parallel: the lines
      // meet at r = -10^6, where the log's tolerance sees parallels.
      {"(0,0,0)+r(1,0,0)", "(0,1,0)+s(1,0.000001,0)", "schneidend", "0", "cos ", "(-1000000|0|0)", {}, "null"},
      // N = (0,1,1) x (1,0,0) = (0|1|-1): D(1|0|0), sin φ = 1/√2.
      {"(1,0,0)+r(0,1,0)", "(0,0,0)+s(1,0,0)+t(0,1,1)", "schneidend", "0", "sin sqrt(2)/2 45", "(1|0|0)", {}, "null"},
      {"(0,0,0)+s(1,0,0)+t(0,1,1)", "(1,0,0)+r(0,1,0)", "schneidend", "0", "sin sqrt(2)/2 45", "(1|0|0)", {}, "null"},
      {"(0,0,1)+r(1,1,0)", "(0,0,1)x-1", "in", "0", "null", "null", {}, "null"},
      {"(0,0,1)x-1", "(0,0,0)+r(1,0,0)", "parallel", "1", "null", "null", {"(0|0|1)"}, "null"},
      // cos φ = 2 / (√2 · √8) = 1/2.
      {"(1,1,0)x-2", "(0,2,2)x-4", "schneidend", "0", "cos 1/2 60", "null", {}, "null"},
      {"(0,0,1)x-1", "(0,0,2)x-6", "parallel", "2", "null", "null", {}, "null"},
      {"(0,0,1)x-1", "(0,0,1)+s(1,0,0)+t(0,1,0)", "identisch", "0", "null", "null", {}, "null"},
  };
  for (const auto& Fall : Faelle) {
    const std::string Paar = std::string(Fall.o1) + " / " + Fall.o2;
    const TAnalyse A = Analysieren(Fall.o1, Fall.o2);
    EXPECT_TRUE(A.Exakt) << Paar;
    EXPECT_STREQ(LageWort(A.Lage), Fall.Lage) << Paar;
    EXPECT_EQ(Cas(A.Abstand), Fall.Abstand) << Paar;
    const std::string Winkel = Winkeltext(A);
    EXPECT_EQ(Winkel.substr(0, std::string(Fall.Winkel).size()), Fall.Winkel) << Paar << ": " << Winkel;
    EXPECT_EQ(Cas(A.Schnittpunkt), Fall.Schnittpunkt) << Paar;
    EXPECT_EQ(Texte_(A.Lotfusspunkte), Fall.Lotfuss) << Paar;
    EXPECT_EQ(Cas(A.Spiegelpunkt), Fall.Spiegel) << Paar;
  }
}

// The angle to 12 digits and better near 0 and 90 degrees as well as in
// between, for each kind of pair, exact and in extended precision. Every
// angle is arctan of a ratio known by hand (the sine over the cosine of
// the angle), its degrees worked out with bc -l: a(x) * 45 / a(1).
TEST(Analyse, WinkelNahe0Und90Grad) {
  const struct {
    const char *o1, *o2;
    bool Sinus, Erweitert;
    double Grad;
  } Faelle[] = {
      // Two lines: the directions' ratio of cross to dot product. A cosine
      // of 10^-12 off 0 degrees squares to 1 - 10^-24, which a double or a
      // long double holds as 1.
      {"(0,0,0)+r(1,0,0)", "(0,1,0)+s(1,0.000001,0)", false, false, 5.72957795130632222836e-5},         // arctan 10^-6
      {"(0,0,0)+r(1,0,0)", "(0,1,0)+s(1,0.000000000001,0)", false, false, 5.72957795130823208768e-11},  // arctan 10^-12
      {"(0,0,0)+r(1,0,0)", "(0,0,1)+s(0.000001,1,0)", false, false, 89.9999427042204869368},            // arctan 10^6
      {"(0,0,0)+r(1,0,0)", "(0,0,1)+s(2,1,0)", false, false, 26.5650511770779893516},                   // arctan 1/2
      // A line and a plane: the sine is the line's part along the normal.
      {"(0,0,0)+r(1,0,0.000001)", "(0,0,1)x-1", true, false, 5.72957795130632222836e-5},
      {"(0,0,0)+r(1,0,0.000000000001)", "(0,0,1)x-1", true, false, 5.72957795130823208768e-11},
      {"(0,0,0)+r(0.000001,0,1)", "(0,0,0)+s(1,0,0)+t(0,1,0)", true, false, 89.9999427042204869368},
      {"(0,0,0)+s(1,0,0)+t(0,1,0)", "(0,0,0)+r(0.000001,0,1)", true, false, 89.9999427042204869368},
      {"(0,0,0)+r(2,0,1)", "(0,0,1)x-1", true, false, 26.5650511770779893516},
      // Two planes: the normals' ratio of cross to dot product.
      {"(0,0,1)x-1", "(0,0.000001,1)x-1", false, false, 5.72957795130632222836e-5},
      {"(0,0,1)x-1", "(0,0.000000000001,1)x-2", false, false, 5.72957795130823208768e-11},
      {"(0,0,1)x-1", "(0,1,0.000001)x-1", false, false, 89.9999427042204869368},
      {"(0,0,1)x-1", "(0,3,4)x-0", false, false, 36.8698976458440212969},  // arctan 3/4
      // In extended precision, √2 not being exact: the ratios are 10^-6/√2
      // or its inverse.
      {"(0,0,0)+r(w2,0,0)", "(0,1,0)+s(w2,0.000001,0)", false, true, 4.05142342270630207576e-5},
      {"(0,0,0)+r(0.000001,0,w2)", "(0,0,1)x-1", true, true, 89.9999594857657729370},
      {"(0,0,w2)x-1", "(0,0.000001,w2)x-1", false, true, 4.05142342270630207576e-5},
  };
  for (const auto& Fall : Faelle) {
    const std::string Paar = std::string(Fall.o1) + " / " + Fall.o2;
    const TAnalyse A = Analysieren(Fall.o1, Fall.o2);
    if (Fall.Erweitert) {
      EXPECT_FALSE(A.Exakt) << Paar;
    }
    ASSERT_TRUE(A.Winkel) << Paar;
    EXPECT_EQ(A.Winkel->Sinus, Fall.Sinus) << Paar;
    EXPECT_FALSE(A.Winkel->Grad.Exakt) << Paar;
    EXPECT_NEAR(A.Winkel->Grad.Wert, Fall.Grad, 1e-12 * Fall.Grad) << Paar;
  }
}

// The line of intersection as the log writes it: the point whose third
// coordinate the log's choice of equations sets to 0, the direction
// n1 x n2 divided by the common divisor of its components.
TEST(Analyse, Schnittgerade) {
  const TAnalyse A = Analysieren("(1,1,0)x-2", "(0,2,2)x-4");
  ASSERT_TRUE(A.Schnittgerade);
  EXPECT_EQ(Cas(A.Schnittgerade->Stuetzpunkt), "(0|2|0)");
  EXPECT_EQ(Cas(A.Schnittgerade->Richtung), "(1|-1|1)");
  EXPECT_EQ(A.Winkel->Grad.Wert, 60);
}

TEST(Analyse, EntarteteObjekte) {
  const struct {
    const char *o1, *o2;
    std::vector<int> Entartet;
  } Faelle[] = {
      {"(1,2,3)+r(0,0,0)", "(1,1,1)", {1}},
      {"(1,1,1)", "(0,0,0)+s(1,2,3)+t(2,4,6)", {2}},
      {"(0,0,0)x-5", "(0,0,0)+r(1,0,0)", {1}},
      {"(0,0,0)+s(1,2,3)+t(2,4,6)", "(0,0,0)x-5", {1, 2}},
  };
  for (const auto& Fall : Faelle) {
    const TAnalyse A = Analysieren(Fall.o1, Fall.o2);
    EXPECT_STREQ(LageWort(A.Lage), "entartet") << Fall.o1;
    EXPECT_EQ(A.Entartet, Fall.Entartet) << Fall.o1;
    EXPECT_FALSE(A.Abstand) << Fall.o1;
  }
}

// A root of a non-square, or a number beyond the limits of the exact path:
// every value in extended precision, no exact field, a note why.
TEST(Analyse, NichtExakt) {
  const struct {
    const char *o1, *o2;
    double Abstand;
  } Faelle[] = {
      {"(w2,0,0)", "(0,0,0)", 1.4142135623730951},
      {"(1e40,0,0)", "(0,0,0)", 1e40},
      {"(0.1234567890123456789012345678901,0,0)", "(0,0,0)", 0.12345678901234568},
  };
  for (const auto& Fall : Faelle) {
    const TAnalyse A = Analysieren(Fall.o1, Fall.o2);
    EXPECT_FALSE(A.Exakt) << Fall.o1;
    EXPECT_FALSE(A.Hinweise.empty()) << Fall.o1;
    ASSERT_TRUE(A.Abstand) << Fall.o1;
    EXPECT_FALSE(A.Abstand->Exakt) << Fall.o1;
    EXPECT_DOUBLE_EQ(A.Abstand->Wert, Fall.Abstand) << Fall.o1;
    EXPECT_FALSE(A.Objekte[0].Punkt.Exakt) << Fall.o1;
  }
  // A root of a square is exact: √2.25 = 3/2.
  const TAnalyse A = Analysieren("(w2.25,0,0)", "(0,0,0)");
  EXPECT_TRUE(A.Exakt);
  EXPECT_EQ(Cas(A.Abstand), "3/2");
}

TEST(Analyse, Spurpunkte) {
  const TAnalyse A = Analysieren("(1,2,3)+r(1,1,1)", "(0,0,0)");
  const auto& S = A.Objekte[0].Spurpunkte;
  EXPECT_EQ(Cas(S[0]), "(0|1|2)");
  EXPECT_EQ(Cas(S[1]), "(-1|0|1)");
  EXPECT_EQ(Cas(S[2]), "(-2|-1|0)");
  const TAnalyse B = Analysieren("(1,2,3)+r(1,0,0)", "(0,0,0)");
  EXPECT_EQ(Cas(B.Objekte[0].Spurpunkte[0]), "(0|2|3)");
  EXPECT_FALSE(B.Objekte[0].Spurpunkte[1]);
  EXPECT_FALSE(B.Objekte[0].Spurpunkte[2]);
}

// Normal as coprime whole numbers, first one positive; the coordinate form
// with it; its length; the axis intercepts.
TEST(Analyse, Ebenenformen) {
  const struct {
    const char* Ebene;
    const char *Normale, *Betrag;
    Texte Form, Achsen;
  } Faelle[] = {
      {"(0.5,1,0)x-2", "(1|2|0)", "sqrt(5)", {"1", "2", "0", "4"}, {"4", "2", "null"}},
      {"(-2,4,0)x-6", "(1|-2|0)", "sqrt(5)", {"1", "-2", "0", "-3"}, {"-3", "3/2", "null"}},
      {"(2,-1,2)x-9", "(2|-1|2)", "3", {"2", "-1", "2", "9"}, {"9/2", "-9", "9/2"}},
      // N = (0,1,0) x (1,0,0) = (0|0|-1) through (0|0|1): x3 = 1.
      {"(0,0,1)+s(1,0,0)+t(0,1,0)", "(0|0|1)", "1", {"0", "0", "1", "1"}, {"null", "null", "1"}},
  };
  for (const auto& Fall : Faelle) {
    const TObjektanalyse E = Analysieren(Fall.Ebene, "(0,0,0)").Objekte[0];
    EXPECT_EQ(Cas(E.Normalenvektor), Fall.Normale) << Fall.Ebene;
    EXPECT_EQ(Cas(std::optional<TZahlwert>(E.BetragNormale)), Fall.Betrag) << Fall.Ebene;
    ASSERT_TRUE(E.KoordinatenformExakt) << Fall.Ebene;
    Texte Form, Achsen;
    for (const mpq_class& k : *E.KoordinatenformExakt) Form.push_back(CasText(k));
    for (const auto& a : E.Achsenabschnitte) Achsen.push_back(Cas(a));
    EXPECT_EQ(Form, Fall.Form) << Fall.Ebene;
    EXPECT_EQ(Achsen, Fall.Achsen) << Fall.Ebene;
  }
}

// The school notation reads into the analysis too, a fraction exactly.
TEST(Analyse, Schulschreibweise) {
  const TAnalyse A = Analysieren("P(1/3 | 0 | 0)", "Q(0|0|0)");
  EXPECT_TRUE(A.Exakt);
  EXPECT_EQ(Cas(A.Abstand), "1/3");
  EXPECT_EQ(Cas(Analysieren("A(0|0|0); B(1|1|0)", "P(0|1|0)").Abstand), "sqrt(2)/2");
}
