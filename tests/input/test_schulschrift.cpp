#include <gtest/gtest.h>

#include <array>
#include <cmath>
#include <string>
#include <vector>

#include "base/fehler.h"
#include "input/leser.h"
#include "input/schulschrift.h"
#include "klick.h"
#include "testfenster.h"

using namespace zentavo::base;
using namespace zentavo::input;

namespace {

struct TKlick {
  std::vector<std::string> Log;
  std::string Fehler, Meldung, Art1, Art2;
};

TKlick Klick(const std::string& Objekt1, const std::string& Objekt2) {
  TTestFenster Form;
  Form.Objekt1 = Objekt1;
  Form.Objekt2 = Objekt2;
  TKlick K;
  try {
    Klicken(Form);
  } catch (const EFehler& Fehler) {
    K.Meldung = FehlerMeldung(Fehler);
  }
  K.Log = Form.Log;
  K.Fehler = Form.Fehler;
  K.Art1 = Form.Art1;
  K.Art2 = Form.Art2;
  return K;
}

// Each school text beside a text in the existing notation for the same
// object; the values were worked out by hand.
const struct {
  const char *Schule, *Bisher;
} Gleichwertig[] = {
    {"P(1|2|3)", "(1,2,3)"},
    {"P(1,5 | 2 | −3)", "(1.5,2,-3)"},
    {"P = (1.5, 2, 3)", "(1.5,2,3)"},
    {"Q: (3/2 | 1/4 | −5/2)", "(1.5,0.25,-2.5)"},
    {"(√2 | sqrt(2) | w2)", "(w2,w2,w2)"},
    {"(2√3 | √(4) | 0)", "(w12,2,0)"},
    {"P(sqrt(2)|1|1)", "(w2,1,1)"},
    {"(0,0,0); (1,1,1)", "(0,0,0)+r(1,1,1)"},
    {"g: x = (1|2|3) + t·(4|0|−1)", "(1,2,3)+t(4,0,-1)"},
    {"x⃗ = (1 | 2 | 3) + λ · (4 | 0 | −1)", "(1,2,3)+r(4,0,-1)"},
    {"h: X = (1|2|3) − μ(4|0|−1)", "(1,2,3)-r(4,0,-1)"},
    {"(1|2|3) + k*(1/2|0|1)", "(1,2,3)+r(0.5,0,1)"},
    {"A(1|2|3); B(5|2|2)", "(1,2,3)+r(4,0,-1)"},
    {"A(1|2|3); A(1|2|3)", "(1,2,3)+r(0,0,0)"},
    {"E: x = (1|0|0) + r·(1|1|0) + s·(0|1|1)", "(1,0,0)+r(1,1,0)+s(0,1,1)"},
    {"(1|0|0) + α(1|1|0) − β(0|1|1)", "(1,0,0)+r(1,1,0)-s(0,1,1)"},
    {"A(1|0|0); B(2|1|0); C(1|1|1)", "(1,0,0)+r(1,1,0)+s(0,1,1)"},
    {"(0|0|0); (1|1|1); (2|2|2)", "(0,0,0)+r(1,1,1)+s(2,2,2)"},
    {"E: 2x1 + 3x2 − x3 = 5", "(2,3,-1)x-5"},
    {"E: x + y = 1 + z", "(1,1,-1)x-1"},
    {"−5 + 2x₃ = 0", "(0,0,2)x-5"},
    {"3x2 = 0,5x1 + 2", "(-0.5,3,0)x-2"},
    {"x = 5", "(1,0,0)x-5"},
    {"E: [x − (1|2|3)]·(2|1|0) = 0", "(2,1,0)x-4"},
    {"(x⃗ − (1|2|3)) · (2|1|0) = 0", "(2,1,0)x-4"},
    {"E: (2|1|0)·x = 4", "(2,1,0)x-4"},
    {"(1|1|0)·x = −2", "(1,1,0)x+2"},
    {"(1,0,0)x=5", "(1,0,0)x-5"},
};

// The other object of each pair: one of every kind.
const char* const Partner[] = {"(1,2,7)", "(0,1,0)+s(1,0,2)", "(0,0,1)x-3", "(0,0,0)+u(1,0,0)+v(0,0,1)"};

}  // namespace

// The school text and its equivalent give the same block, in either field,
// with any partner: findings, error label, message, kind labels; the header
// differs only in the typed text.
TEST(Schulschrift, GleicheRechnungWieDieBisherigeSchreibweise) {
  for (const auto& Fall : Gleichwertig) {
    for (const char* Anderes : Partner) {
      for (bool Zuerst : {true, false}) {
        const TKlick Soll = Zuerst ? Klick(Fall.Bisher, Anderes) : Klick(Anderes, Fall.Bisher);
        const TKlick Ist = Zuerst ? Klick(Fall.Schule, Anderes) : Klick(Anderes, Fall.Schule);
        const std::string Paar = std::string(Fall.Schule) + (Zuerst ? " / " : " \\ ") + Anderes;
        ASSERT_FALSE(Soll.Log.empty()) << Paar;
        ASSERT_EQ(Ist.Log.size(), Soll.Log.size()) << Paar;
        const std::string Text1 = Zuerst ? Fall.Schule : Anderes, Text2 = Zuerst ? Anderes : Fall.Schule;
        EXPECT_EQ(Ist.Log[0], Soll.Art1 + " " + Text1 + " *** " + Soll.Art2 + " " + Text2) << Paar;
        EXPECT_EQ(std::vector<std::string>(Ist.Log.begin() + 1, Ist.Log.end()),
                  std::vector<std::string>(Soll.Log.begin() + 1, Soll.Log.end()))
            << Paar;
        EXPECT_EQ(Ist.Fehler, Soll.Fehler) << Paar;
        EXPECT_EQ(Ist.Meldung, Soll.Meldung) << Paar;
        EXPECT_EQ(Ist.Art1, Soll.Art1) << Paar;
        EXPECT_EQ(Ist.Art2, Soll.Art2) << Paar;
      }
    }
  }
}

// What the school reading finds: the kind, the form, and the values spelled.
TEST(Schulschrift, FormenUndWerte) {
  const long double W2 = std::sqrt(2.0L), W3 = std::sqrt(3.0L);
  const struct {
    const char* Text;
    TObjektArt Art;
    TSchreibform Form;
    std::array<long double, 3> T0;
    long double Konstante;
  } Faelle[] = {
      {"P(1,5 | −2 | 3/4)", oaPunkt, sfPunkt, {1.5L, -2, 0.75L}, 0},
      {"P(−√2/2 | 2·√3 | sqrt(2))", oaPunkt, sfPunkt, {-W2 / 2, 2 * W3, W2}, 0},
      {"P(1e2 | .5 | −0)", oaPunkt, sfPunkt, {100, 0.5L, 0}, 0},
      {"g: (1|2|3) + t(1|0|0)", oaGerade, sfGerade, {1, 2, 3}, 0},
      {"(1|2|3); (4|5|6)", oaGerade, sfZweiPunkte, {1, 2, 3}, 0},
      {"(1|2|3) + r(1|0|0) + s(0|1|0)", oaEbenePF, sfParameterform, {1, 2, 3}, 0},
      {"A(1|2|3); B(4|5|6); C(0|0|1)", oaEbenePF, sfDreiPunkte, {1, 2, 3}, 0},
      {"E: x1 − 2x2 + 1/2 x3 − 3 = 1", oaEbeneNF, sfNormalenform, {1, -2, 0.5L}, 4},
      {"z = 2", oaEbeneNF, sfNormalenform, {0, 0, 1}, 2},
      {"2x + 2x = 4", oaEbeneNF, sfNormalenform, {4, 0, 0}, 4},
      {"(2|1|0)·x = 2,5", oaEbeneNF, sfNormalenform, {2, 1, 0}, 2.5L},
      {"[x − (1|2|3)]·(2|1|0) = 0", oaEbeneNF, sfPunktNormalform, {1, 2, 3}, 0},
  };
  for (const auto& Fall : Faelle) {
    TObjektbau O;
    ASSERT_TRUE(SchulschriftLesen(Fall.Text, O)) << Fall.Text;
    EXPECT_EQ(O.Art, Fall.Art) << Fall.Text;
    EXPECT_EQ(O.Form, Fall.Form) << Fall.Text;
    for (int i = 0; i < 3; ++i) EXPECT_EQ(Schulwert(O.T[0][i]), Fall.T0[i]) << Fall.Text << " " << i;
    EXPECT_EQ(Schulwert(O.Konstante), Fall.Konstante) << Fall.Text;
  }
}

// A text the school notation does not read completely is not read at all;
// one made only of the existing notation's characters is never a candidate.
TEST(Schulschrift, LiestNichtsHalb) {
  const char* Texte[] = {
      "(1,a,3)",
      "P(1|2)",
      "P(1|2|3|4)",
      "P(1|2|3) und mehr",
      "P(1|2,3)",
      "(1,5|2|3",
      "(1|2|3) + t·(1|0|0) + t·(0|1|0)",
      "(1|2|3) + x·(1|0|0)",
      "(1|2|3) + (4|0|1)",
      "(1|2|3) + t·(1|0|0) + s·(0|1|0) + r·(0|0|1)",
      "(1|2|3); (4|5|6); (7|8|9); (1|1|1)",
      "2x1 + 3x2 = 5 = 6",
      "x1 + y = 2",
      "x12 = 1",
      "E: 5 = 5",
      "P(1/0 | 1 | 1)",
      "P(sqrt(2 | 1 | 1)",
      "P(√−2 | 1 | 1)",
      "P(1e99999 | 1 | 1)",
      "[x − (1|2|3)]·(2|1|0) = 1",
      "[x − (1|2|3))·(2|1|0) = 0",
      "(1,2,3)+2r(3,4,5)",
      "(1,2,3)",
      "",
      "P",
      "g:",
      "\xFF(1|2|3)",
  };
  for (const char* Text : Texte) {
    TObjektbau O;
    EXPECT_FALSE(SchulschriftLesen(Text, O)) << Text;
  }
}

// The quirks of the existing notation stay: a factor before the parameter
// letter is ignored, and a text of its characters that it reads with a
// conversion error still shows that error; a text with other characters
// that neither notation reads is refused instead of calculated with zeros.
TEST(Schulschrift, BisherigeSchreibweiseUnveraendert) {
  EXPECT_EQ(Klick("(1,2,3)+2r(3,4,5)", "(0,0,0)").Log[2], Klick("(1,2,3)+r(3,4,5)", "(0,0,0)").Log[2]);
  const TKlick K = Klick("(1,e,3)", "(0,0,0)");
  EXPECT_EQ(K.Fehler, "Fehler beim Umwandeln!");
  EXPECT_EQ(K.Art1, "Punkt");
  const TKlick Abgelehnt = Klick("P(1|a|3)", "(0,0,0)");
  EXPECT_EQ(Abgelehnt.Fehler, "Objekt 1: Schulschreibweise nicht erkannt ab Zeichen 5: „a|3)“ – erwartet: Zahl");
  EXPECT_TRUE(Abgelehnt.Log.empty());
}
