#include <gtest/gtest.h>

#include <cmath>
#include <string>
#include <vector>

#include "base/fehler.h"
#include "base/rechenstand.h"
#include "einfachwerte.h"
#include "input/zerlegung.h"
#include "klick.h"
#include "testfenster.h"

using namespace zentavo::base;
using namespace zentavo::input;

namespace {

// A number as the tables below spell it: each term its sign, then
// {Faktor}, √{Wurzel}, and after "/" {Nenner}, √{Nennerwurzel}, the empty
// parts left out; the terms of a sum separated by blanks.
std::string Beschreibung(const TZahlbau& Zahl) {
  std::string s;
  for (const TZahlterm& t : Zahl.Terme) {
    if (!s.empty()) s += ' ';
    s += t.Negativ ? '-' : '+';
    if (!t.Faktor.empty()) s += "{" + t.Faktor + "}";
    if (!t.Wurzel.empty()) s += "√{" + t.Wurzel + "}";
    if (!t.Nenner.empty() || !t.Nennerwurzel.empty()) s += "/";
    if (!t.Nenner.empty()) s += "{" + t.Nenner + "}";
    if (!t.Nennerwurzel.empty()) s += "√{" + t.Nennerwurzel + "}";
  }
  return s;
}

std::string Beschreibung(const TZahlbauTripel& T) {
  return Beschreibung(T[0]) + " | " + Beschreibung(T[1]) + " | " + Beschreibung(T[2]);
}

// Every number of the existing notation is one term under the reader's rule.
void ErwarteRegel(const TZahlbauTripel& T, const std::string& Text) {
  for (const TZahlbau& Zahl : T) {
    EXPECT_EQ(Zahl.Terme.size(), 1u) << Text;
    EXPECT_EQ(Zahl.Regel, lrTripelzahl) << Text;
  }
}

}  // namespace

// The stretches of a triple: up to the first ",", the next ",", then ")";
// a "w" anywhere makes a root, a "-" directly before "(" the negation.
TEST(Zerlegung, Tripel) {
  const struct {
    const char* Text;
    const char* Soll;
  } Faelle[] = {
      {"(1,2,3)", "+{1} | +{2} | +{3}"},
      {"-(1,2,3)", "-{1} | -{2} | -{3}"},
      {"--(1,2,3)", "-{1} | -{2} | -{3}"},
      {"a-(1,2,3)", "-{1} | -{2} | -{3}"},
      {"x(1,2,3)", "+{1} | +{2} | +{3}"},
      {"(+1,2e1,-3E-1)", "+{+1} | +{2e1} | +{-3E-1}"},
      {"(w2,2w,w9)", "+√{2} | +√{2} | +√{9}"},
      // The root takes the absolute value: the sign in the text is lost.
      {"(-w2,0,0)", "+√{-2} | +{0} | +{0}"},
      {"-(w2,0,0)", "-√{2} | -{0} | -{0}"},
      {"(1w5,0,0)", "+√{15} | +{0} | +{0}"},
      {"(ww2,0,0)", "+√{w2} | +{0} | +{0}"},
      {"(w,0,0)", "+√{?} | +{0} | +{0}"},
      {"1,2,3)", "+{1} | +{2} | +{3}"},
      {"(1,2,3)+(4,5,6)", "+{1} | +{2} | +{3}"},
      // A missing delimiter: an empty number, and nothing used up.
      {"(1,2)", "+{1} | +{?} | +{2}"},
      {"(1,2,3", "+{1} | +{2} | +{?}"},
      {"(1;2;3)", "+{?} | +{?} | +{1;2;3}"},
      {"", "+{?} | +{?} | +{?}"},
      {"(1,2,3,4)", "+{1} | +{2} | +{3,4}"},
      {"(1,5,2,3)", "+{1} | +{5} | +{2,3}"},
      {"(,,)", "+{?} | +{?} | +{?}"},
  };
  for (const auto& Fall : Faelle) {
    TZahlbauTripel T;
    TripelZerlegen(Fall.Text, T);
    EXPECT_EQ(Beschreibung(T), Fall.Soll) << Fall.Text;
    ErwarteRegel(T, Fall.Text);
  }
}

// From a later position the triple reads as if the text before it were
// gone: a "-" before that position negates nothing.
TEST(Zerlegung, TripelAbEinerStelle) {
  const struct {
    const char* Text;
    Stelle Ab;
    const char* Soll;
  } Faelle[] = {
      {"(1,2,3)+r(4,5,6)", 10, "+{4} | +{5} | +{6}"}, {"(1,2,3)+r-(4,5,6)", 10, "-{4} | -{5} | -{6}"},
      {"(1,2,3)-(4,5,6)", 9, "+{4} | +{5} | +{6}"},   {"(1,2,3)", 8, "+{?} | +{?} | +{?}"},
      {"(1,2,3)", 20, "+{?} | +{?} | +{?}"},          {"(1,2,3)", 3, "+{?} | +{2} | +{3}"},
  };
  for (const auto& Fall : Faelle) {
    TZahlbauTripel T;
    TripelZerlegen(Fall.Text, T, Fall.Ab);
    EXPECT_EQ(Beschreibung(T), Fall.Soll) << Fall.Text << " ab " << Fall.Ab;
  }
}

// Support point and direction, with the line reader's quirks: the letter's
// position as the sum over all five letters, a factor before the letter
// that hides its sign, the parameter term first with its 80-character move.
TEST(Zerlegung, Gerade) {
  const std::string Nullen(76, '0');
  const struct {
    std::string Text;
    std::string A, U;
  } Faelle[] = {
      {"(1,2,3)+r(3,4,-5.3)", "+{1} | +{2} | +{3}", "+{3} | +{4} | +{-5.3}"},
      {"(1,2,3)-r(3,4,-5.3)", "+{1} | +{2} | +{3}", "-{3} | -{4} | -{-5.3}"},
      {"-(1,2,3)+r(3,4,5)", "-{1} | -{2} | -{3}", "+{3} | +{4} | +{5}"},
      {"(1,2,3)+r-(3,4,5)", "+{1} | +{2} | +{3}", "-{3} | -{4} | -{5}"},
      {"(1,2,3)-r-(3,4,5)", "+{1} | +{2} | +{3}", "+{3} | +{4} | +{5}"},
      {"(1,2,3)-2r(3,4,5)", "+{1} | +{2} | +{3}", "+{3} | +{4} | +{5}"},
      {"(1,2,3)+r*(3,4,5)", "+{1} | +{2} | +{3}", "+{3} | +{4} | +{5}"},
      {"2r(3,4,5)+(1,2,3)", "+{1} | +{2} | +{3}", "+{3} | +{4} | +{5}"},
      {"r(3,4,5)-(1,2,3)", "-{1} | -{2} | -{3}", "+{3} | +{4} | +{5}"},
      {"-r(3,4,5)-(1,2,3)", "-{1} | -{2} | -{3}", "-{3} | -{4} | -{5}"},
      {"(1,2,3)+v(w2,0,-w2)", "+{1} | +{2} | +{3}", "+√{2} | +{0} | +√{-2}"},
      {"(1,2,3)+r(1,0,0)+r(0,1,0)", "+{1} | +{2} | +{3}", "+{1} | +{0} | +{0}"},
      {"r(1,2,3)", "+{1} | +{2} | +{3}", "+{1} | +{2} | +{3}"},
      {"(1,2,3)+r", "+{1} | +{2} | +{3}", "+{?} | +{?} | +{?}"},
      {"(1,2,3)+(4,5,6)r", "+{1} | +{2} | +{3}", "+{?} | +{?} | +{?}"},
      // Two letters: their positions 9 and 17 add up to 26, behind the end.
      {"(1,2,3)+s(1,0,0)+t(0,1,0)", "+{1} | +{2} | +{3}", "+{?} | +{?} | +{?}"},
      // The support point's stretch "(" + 76 zeros + "1,2,3)" is 83 long:
      // its first 80 characters, up to "1,2", move to the front.
      {"r(1,0,0)+(" + Nullen + "1,2,3)", "+{" + Nullen + "1} | +{2r(1} | +{0,0}", "+{1} | +{0} | +{0}"},
  };
  for (const auto& Fall : Faelle) {
    TZahlbauTripel A, U;
    GeradeZerlegen(Fall.Text, A, U);
    EXPECT_EQ(Beschreibung(A), Fall.A) << Fall.Text;
    EXPECT_EQ(Beschreibung(U), Fall.U) << Fall.Text;
    ErwarteRegel(A, Fall.Text);
    ErwarteRegel(U, Fall.Text);
  }
}

// The normal behind or before the "x"; the constant from the first to the
// last digit left, with "w" and up to two minus signs in front. D is the
// constant c of "N x - c", so a minus in front makes it positive.
TEST(Zerlegung, EbeneNF) {
  const struct {
    const char* Text;
    const char *N, *D;
  } Faelle[] = {
      {"(2.1,3.2,5.4)x-6.45", "+{2.1} | +{3.2} | +{5.4}", "+{6.45}"},
      {"(2.1,3.2,5.4)x+6.45", "+{2.1} | +{3.2} | +{5.4}", "-{6.45}"},
      {"-(2.1,3.2,5.4)x-6.45", "-{2.1} | -{3.2} | -{5.4}", "+{6.45}"},
      {"x(2.1,3.2,5.4)-6.45", "+{2.1} | +{3.2} | +{5.4}", "+{6.45}"},
      {"-x(2.1,3.2,5.4)-6.45", "-{2.1} | -{3.2} | -{5.4}", "+{6.45}"},
      {"(1,0,0)-x-5", "-{1} | -{0} | -{0}", "+{5}"},
      {"6.45-(2.1,3.2,5.4)x", "-{2.1} | -{3.2} | -{5.4}", "-{6.45}"},
      {"-3+(1,0,0)x", "+{1} | +{0} | +{0}", "+{3}"},
      {"(1,0,0)x-w2", "+{1} | +{0} | +{0}", "+√{2}"},
      {"(1,0,0)x+w2", "+{1} | +{0} | +{0}", "-√{2}"},
      {"(1,0,0)x-w5w3", "+{1} | +{0} | +{0}", "+√{5w3}"},
      {"(1,0,0)x-5w3", "+{1} | +{0} | +{0}", "+√{53}"},
      {"(1,0,0)x--5", "+{1} | +{0} | +{0}", "-{5}"},
      {"(1,0,0)x=5", "+{1} | +{0} | +{0}", "-{5}"},
      {"(1,0,0)x-.5", "+{1} | +{0} | +{0}", "+{5}"},
      {"(1,0,0)x-5a", "+{1} | +{0} | +{0}", "+{5}"},
      {"(1,0,0)x-5,5", "+{1} | +{0} | +{0}", "+{5,5}"},
      {"(1,0,0)2x-5", "+{1} | +{0} | +{0}", "-{2x-5}"},
      {"(1,0,0)x-1e400", "+{1} | +{0} | +{0}", "+{1e400}"},
      // Without a digit the constant is 0, and D = -0.
      {"(1,0,0)x", "+{1} | +{0} | +{0}", "-{0}"},
      // No triple at all: an empty stretch for the normal.
      {"x-5", "+{?} | +{?} | +{?}", "+{5}"},
  };
  for (const auto& Fall : Faelle) {
    TZahlbauTripel N;
    TZahlbau D;
    EbeneNFZerlegen(Fall.Text, N, D);
    EXPECT_EQ(Beschreibung(N), Fall.N) << Fall.Text;
    EXPECT_EQ(Beschreibung(D), Fall.D) << Fall.Text;
    ErwarteRegel(N, Fall.Text);
    EXPECT_EQ(D.Regel, lrKonstante) << Fall.Text;
  }
}

// V is the term whose letter stands first; the line reader reads the rest.
TEST(Zerlegung, EbenePF) {
  const struct {
    const char* Text;
    const char *A, *U, *V;
  } Faelle[] = {
      {"(1,2,3)+s(3,4,-5.3)+t(4,-5,-7)", "+{1} | +{2} | +{3}", "+{4} | +{-5} | +{-7}", "+{3} | +{4} | +{-5.3}"},
      {"(1,2,3)+t(4,-5,-7)+s(3,4,-5.3)", "+{1} | +{2} | +{3}", "+{3} | +{4} | +{-5.3}", "+{4} | +{-5} | +{-7}"},
      {"(1,2,3)-s(3,4,5)+t(4,5,7)", "+{1} | +{2} | +{3}", "+{4} | +{5} | +{7}", "-{3} | -{4} | -{5}"},
      {"(1,2,3)+s(3,4,5)-t(4,5,7)", "+{1} | +{2} | +{3}", "-{4} | -{5} | -{7}", "+{3} | +{4} | +{5}"},
      {"s(3,4,5)+t(4,5,7)+(1,2,3)", "+{1} | +{2} | +{3}", "+{4} | +{5} | +{7}", "+{3} | +{4} | +{5}"},
      {"-s(3,4,5)+(1,2,3)+t(4,5,7)", "+{1} | +{2} | +{3}", "+{4} | +{5} | +{7}", "-{3} | -{4} | -{5}"},
      {"(1,2,3)+12s(1,0,0)+t(0,1,0)", "+{1} | +{2} | +{3}", "+{0} | +{1} | +{0}", "+{1} | +{0} | +{0}"},
      {"(1,2,3)+r(1,0,0)+s(0,1,0)+t(0,0,1)", "+{1} | +{2} | +{3}", "+{?} | +{?} | +{?}", "+{1} | +{0} | +{0}"},
  };
  for (const auto& Fall : Faelle) {
    TZahlbauTripel A, U, V;
    EbenePFZerlegen(Fall.Text, A, U, V);
    EXPECT_EQ(Beschreibung(A), Fall.A) << Fall.Text;
    EXPECT_EQ(Beschreibung(U), Fall.U) << Fall.Text;
    EXPECT_EQ(Beschreibung(V), Fall.V) << Fall.Text;
  }
}

// The object of a typed text: the school notation where it reads the
// whole text, with its numbers as written; otherwise the existing notation
// by the kind the letters give, on the text without blanks in 8 bits.
TEST(Zerlegung, Objekt) {
  const struct {
    const char* Text;
    bool Schule;
    TObjektArt Art;
    TSchreibform Form;
    const char *T0, *T1, *T2, *Konstante;
  } Faelle[] = {
      {"P(1,5 | −2 | 3/4)", true, oaPunkt, sfPunkt, "+{1.5} | -{2} | +{3}/{4}", "", "", ""},
      {"P(−√2/2 | 2·√3 | sqrt(2))", true, oaPunkt, sfPunkt, "-√{2}/{2} | +{2}√{3} | +√{2}", "", "", ""},
      // A root after a fraction multiplies all of it: 3/2·√5 is (3/2)·√5.
      {"(3/2·√5 | 2√3/√5 | w(7))", true, oaPunkt, sfPunkt, "+{3}√{5}/{2} | +{2}√{3}/√{5} | +√{7}", "", "", ""},
      {"P(1,5e+1 | ,5 | 2E3)", true, oaPunkt, sfPunkt, "+{1.5e+1} | +{.5} | +{2e3}", "", "", ""},
      {"P(1.5, −0, 3)", true, oaPunkt, sfPunkt, "+{1.5} | -{0} | +{3}", "", "", ""},
      {"g: x = (1|2|3) − t·(4|0|−1)", true, oaGerade, sfGerade, "+{1} | +{2} | +{3}", "-{4} | -{0} | +{1}", "", ""},
      {"A(1|2|3); B(5|2|2)", true, oaGerade, sfZweiPunkte, "+{1} | +{2} | +{3}", "+{5} | +{2} | +{2}", "", ""},
      // U is the direction written second, V the first.
      {"(1|0|0) + α(1|1|0) − β(0|1|1)", true, oaEbenePF, sfParameterform, "+{1} | +{0} | +{0}", "-{0} | -{1} | -{1}",
       "+{1} | +{1} | +{0}", ""},
      {"A(1|0|0); B(2|1|0); C(1|1|1)", true, oaEbenePF, sfDreiPunkte, "+{1} | +{0} | +{0}", "+{2} | +{1} | +{0}",
       "+{1} | +{1} | +{1}", ""},
      {"E: [x − (1|2|3)]·(2|1|0) = 0", true, oaEbeneNF, sfPunktNormalform, "+{1} | +{2} | +{3}", "+{2} | +{1} | +{0}",
       "", ""},
      {"(2|1|0)·x = 2,5", true, oaEbeneNF, sfNormalenform, "+{2} | +{1} | +{0}", "", "", "+{2.5}"},
      // The coordinate form: each coefficient and the constant the sum of
      // their terms on both sides, as N·x = D.
      {"E: 2x1 + 3x2 − x3 = 5", true, oaEbeneNF, sfNormalenform, "+{2} | +{3} | -", "", "", "+{5}"},
      {"−5 + 2x₃ = 0", true, oaEbeneNF, sfNormalenform, " |  | +{2}", "", "", "+{5} +{0}"},
      {"x + x + x + x + √2·x + y = 1 − 2/3 + z", true, oaEbeneNF, sfNormalenform, "+ + + + +√{2} | + | -", "", "",
       "+{1} -{2}/{3}"},
      // The existing notation, kind by letters.
      {"(1, 2, 3) + r (3, 4, -5.3)", false, oaGerade, sfGerade, "+{1} | +{2} | +{3}", "+{3} | +{4} | +{-5.3}", "", ""},
      {"(1,2,3)+s(1,0,1)+t(0,1,1)", false, oaEbenePF, sfParameterform, "+{1} | +{2} | +{3}", "+{0} | +{1} | +{1}",
       "+{1} | +{0} | +{1}", ""},
      {"(1, 2, 2) x - 3", false, oaEbeneNF, sfNormalenform, "+{1} | +{2} | +{2}", "", "", "+{3}"},
      {"P(1|a|3)", false, oaPunkt, sfPunkt, "+{?} | +{?} | +{1|a|3}", "", "", ""},
      {"(1, 2, 3) ∞", false, oaPunkt, sfPunkt, "+{1} | +{2} | +{3}", "", "", ""},
      {"", false, oaPunkt, sfPunkt, "+{?} | +{?} | +{?}", "", "", ""},
  };
  const std::string Leer = " |  | ";
  for (const auto& Fall : Faelle) {
    TObjektbau O;
    EXPECT_EQ(ObjektZerlegen(Fall.Text, O), Fall.Schule) << Fall.Text;
    EXPECT_EQ(O.Art, Fall.Art) << Fall.Text;
    EXPECT_EQ(O.Form, Fall.Form) << Fall.Text;
    EXPECT_EQ(Beschreibung(O.T[0]), Fall.T0) << Fall.Text;
    EXPECT_EQ(Beschreibung(O.T[1]), *Fall.T1 ? Fall.T1 : Leer) << Fall.Text;
    EXPECT_EQ(Beschreibung(O.T[2]), *Fall.T2 ? Fall.T2 : Leer) << Fall.Text;
    EXPECT_EQ(Beschreibung(O.Konstante), Fall.Konstante) << Fall.Text;
  }
}

// The rules of the school's numbers: a single number is as written, the
// coordinate form's coefficients and constant are sums.
TEST(Zerlegung, RegelnDerSchule) {
  TObjektbau O;
  ASSERT_TRUE(ObjektZerlegen("(2|1|0)·x = 4", O));
  for (const TZahlbau& Zahl : O.T[0]) EXPECT_EQ(Zahl.Regel, lrSchulzahl);
  EXPECT_EQ(O.Konstante.Regel, lrSchulzahl);
  ASSERT_TRUE(ObjektZerlegen("x1 + x2 = 4", O));
  for (const TZahlbau& Zahl : O.T[0]) EXPECT_EQ(Zahl.Regel, lrSchulsumme);
  EXPECT_EQ(O.Konstante.Regel, lrSchulsumme);
}

// A record used again holds only the new object.
TEST(Zerlegung, WiederverwendeterDatensatz) {
  TObjektbau O;
  ASSERT_TRUE(ObjektZerlegen("E: x1 + x1 + x2 = 1 + 2", O));
  EXPECT_FALSE(ObjektZerlegen("(4,5,6)", O));
  EXPECT_EQ(Beschreibung(O.T[0]), "+{4} | +{5} | +{6}");
  EXPECT_EQ(Beschreibung(O.T[1]), " |  | ");
  EXPECT_EQ(Beschreibung(O.Konstante), "");
  EXPECT_FALSE(ObjektZerlegen("(1,2,3)+r(4,5,6)+s(7,8,9)", O));
  EXPECT_FALSE(ObjektZerlegen("(1,1,1)x-2", O));
  EXPECT_EQ(Beschreibung(O.T[2]), " |  | ");
  EXPECT_EQ(Beschreibung(O.Konstante), "+{2}");
  EXPECT_TRUE(ObjektZerlegen("P(1|2|3)", O));
  EXPECT_EQ(Beschreibung(O.Konstante), "");
}

// What the calculation works with, as it stands in the calculation state
// after a click with a point as the partner, equals what a plain
// conversion of the object's decomposition gives (einfachwerte.h): the
// same doubles, the sign of a zero included, in either notation.
TEST(Zerlegung, LogWerteAusDerZerlegung) {
  const char* Texte[] = {
      "(1,2,3)",
      "-(1.5,-2e1,.5)",
      "(0.1,0.2,0.3)",
      "(w2,-w3,2w)",
      "-(w2,0,w0.1)",
      "(-0,0,-0)",
      "-(0,0,0)",
      "(1,e,3)",
      "(1,2)",
      "",
      "(1e-400,1e308,-1e308)",
      "(1,2,3)+r(3,4,-5.3)",
      "r(3,4,-5.3)-(1,2,3)",
      "-r(w2,0,0)+(1,2,3)",
      "(1,2,3)-2r(3,4,5)",
      "(1,2,3)+s(3,4,-5.3)+t(4,-5,-7)",
      "s(3,4,-5.3)+t(4,-5,-7)+(1,2,3)",
      "(1,2,3)+r(1,0,0)+s(0,1,w3)",
      "(2.1,3.2,5.4)x-6.45",
      "6.45-(2.1,3.2,5.4)x",
      "(1,0,0)x-w2",
      "(1,0,0)x--5",
      "(1,0,0)x",
      "(1,0,0)x-1e400",
      "(1,0,0)x-5,5",
      "(1,0,0)x-w1e400",
      "P(1,5 | −2 | 3/4)",
      "P(−√2/2 | 2·√3 | sqrt(2))",
      "P(1|2|−0)",
      "P(1/3 | 2√3/√5 | 3/7·√0,2)",
      "(0,1|0,2|0,3); (0,4|0,5|0,6)",
      "A(0,1|0|0); B(0,2|0,3|0); C(1/3|1/7|0)",
      "E: x = (1|0|0) + r·(1|1|0) − s·(0|1/3|1)",
      "E: 1/3 x1 + 1/3 x1 + 1/3 x1 − 0,1x2 + 0,7x2 = 1/7 + 1/7 + √2 − 0,3",
      "−0x1 + x2 + 1 = 1",
      "x2 = 0x1 − 0",
      "[x − (0,1|0,2|0,3)]·(1/3|√2|0) = 0",
      "(1/3|1|0)·x = −0",
  };
  for (const char* Text : Texte) {
    TObjektbau O;
    ObjektZerlegen(Text, O);
    const TEinfachObjekt Soll = EinfachUmwandeln(O);
    ASSERT_FALSE(Soll.Ueberlauf) << Text;
    TTestFenster Form;
    Form.Objekt1 = Text;
    Form.Objekt2 = "(1,2,7)";
    try {
      Klicken(Form);
    } catch (const EFehler&) {
      // A zero normal ends the evaluator; the values were read before.
    }
    const TRechenstand& R = Rechenstand;
    ASSERT_EQ(R.Art1, O.Art) << Text;
    switch (O.Art) {
      case oaPunkt:
        EXPECT_TRUE(GleicherVektor(R.P1, Soll.W[0])) << Text;
        break;
      case oaGerade:
        EXPECT_TRUE(GleicherVektor(R.A1, Soll.W[0])) << Text;
        EXPECT_TRUE(GleicherVektor(R.U1, Soll.W[1])) << Text;
        break;
      case oaEbenePF:
        EXPECT_TRUE(GleicherVektor(R.A1, Soll.W[0])) << Text;
        EXPECT_TRUE(GleicherVektor(R.U1, Soll.W[1])) << Text;
        EXPECT_TRUE(GleicherVektor(R.U2, Soll.W[2])) << Text;
        break;
      case oaEbeneNF:
        EXPECT_TRUE(GleicherVektor(R.N1, Soll.W[0])) << Text;
        EXPECT_TRUE(GleicheZahl(R.D1, Soll.D)) << Text;
        break;
    }
    // A number of the existing notation that is no number is reported.
    EXPECT_EQ(Form.Fehler, Soll.Fehler ? "Fehler beim Umwandeln!" : "") << Text;
  }
}

// A text whose stored value lies beyond the double range ends with the
// overflow fault, after the header and before any evaluator line; the
// plain conversion sees the same overflow. A triple's number is reported
// or overflows in the order of reading.
TEST(Zerlegung, UeberlaufWieDieZerlegung) {
  const struct {
    const char* Text;
    const char* Fehler;
  } Faelle[] = {
      {"(1e400,e,0)", ""},
      {"(e,1e400,0)", "Fehler beim Umwandeln!"},
      {"(1,e,3)+s(1e400,0,0)+t(0,1,1)", ""},
      {"(1,2,3)+s(1,e,0)+t(1e400,1,1)", "Fehler beim Umwandeln!"},
      {"(1,e,1e400)x-5", "Fehler beim Umwandeln!"},
      {"(1e400,0,0)x-5,5", ""},
      {"P(1e308|1e308|1e309)", ""},
      {"(1e308|0|0); (−1e308|0|0)", ""},
      {"A(1e308|1|1); B(1|1|1); C(−1e308|2|3)", ""},
      {"[x − (1e200|1e200|0)]·(1e200|1e200|0) = 0", ""},
      {"x1 + x1 = 1e308 + 1e308", ""},
  };
  for (const auto& Fall : Faelle) {
    TObjektbau O;
    ObjektZerlegen(Fall.Text, O);
    EXPECT_TRUE(EinfachUmwandeln(O).Ueberlauf) << Fall.Text;
    TTestFenster Form;
    Form.Objekt1 = Fall.Text;
    Form.Objekt2 = "(1,2,7)";
    EXPECT_THROW(Klicken(Form), EUeberlauf) << Fall.Text;
    EXPECT_EQ(Form.Log.size(), 1u) << Fall.Text;
    EXPECT_EQ(Form.Fehler, Fall.Fehler) << Fall.Text;
  }
}
