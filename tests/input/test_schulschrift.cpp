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
    // The parameter range after the equation.
    {"g: x = (1|2|3) + t·(4|0|−1), t ∈ ℝ", "(1,2,3)+t(4,0,-1)"},
    {"g: x = (1|2|3) + t·(4|0|−1); t ∈ IR", "(1,2,3)+t(4,0,-1)"},
    {"g: x = (1|2|3) + t·(4|0|−1) mit t aus R", "(1,2,3)+t(4,0,-1)"},
    {"E: x = (1|0|0) + r·(1|1|0) + s·(0|1|1), r, s ∈ ℝ", "(1,0,0)+r(1,1,0)+s(0,1,1)"},
    {"E: x⃗ = (1|0|0) + r·(1|1|0) + s·(0|1|1) mit s, r ∈ R", "(1,0,0)+r(1,1,0)+s(0,1,1)"},
    {"x⃗ = (1|0|0) + λ·(1|1|0) + μ·(0|1|1) (λ, μ ∈ ℝ)", "(1,0,0)+r(1,1,0)+s(0,1,1)"},
    // Typographic characters, and invisible ones.
    {"P(1 ∣ –2 ∣ 3)", "(1,-2,3)"},
    {"(1|2|3) + µ∙(4|0|–1)", "(1,2,3)+r(4,0,-1)"},
    {"E: 2×x1 + 3∙x2 – x3 = 5", "(2,3,-1)x-5"},
    {"P(1|2\u200B|3\u00AD)", "(1,2,3)"},
    // Semicolons between coordinates; commas and semicolons between points.
    {"P(1; 2; 3)", "(1,2,3)"},
    {"P(1,5; 2; −3)", "(1.5,2,-3)"},
    {"A(1, 2, 3), B(4, 6, 3)", "(1,2,3)+r(3,4,0)"},
    {"A(1|2|3); B(5|2|2);", "(1,2,3)+r(4,0,-1)"},
    {"A(1|0|0), B(2|1|0), C(1|1|1).", "(1,0,0)+r(1,1,0)+s(0,1,1)"},
    // Through the origin, and the direction first.
    {"g: x⃗ = t · (1 | 2 | 0)", "(0,0,0)+t(1,2,0)"},
    {"E: x⃗ = r · (1 | 0 | 0) + s · (0 | 1 | 0)", "(0,0,0)+r(1,0,0)+s(0,1,0)"},
    {"x = t·(1|2|0) + (3|4|5)", "(3,4,5)+t(1,2,0)"},
    // Normal-form variants, the existing notation's slip included.
    {"(2|1|0)·x⃗ − 4 = 0", "(2,1,0)x-4"},
    {"x⃗·(2|1|0) = 4", "(2,1,0)x-4"},
    {"(2|1|0)·[x⃗ − (1|2|3)] = 0", "(2,1,0)x-4"},
    {"(2|1|0)·(x1|x2|x3) = 4", "(2,1,0)x-4"},
    {"(2|1|0) ∘ x⃗ = 4", "(2,1,0)x-4"},
    {"(2,1,0)x-4=0", "(2,1,0)x-4"},
    // The Hesse form is the plane of its numerator; the intercept form;
    // fractions as one character.
    {"E: (2x1 + x2 − 2x3 − 3)/3 = 0", "(2,1,-2)x-3"},
    {"E: (x1 + x2 + x3 − 1)/√3 = 0", "(1,1,1)x-1"},
    {"x1/4 + x2/2 + x3/5 = 1", "(0.25,0.5,0.2)x-1"},
    {"½x1 + ¾x2 = 1", "(0.5,0.75,0)x-1"},
    // Indices and arrows.
    {"E_1: x_1 + 2x_{2} = 3", "(1,2,0)x-3"},
    {"x¹ + 2x² − x³ = 3", "(1,2,-1)x-3"},
    {"P_1(1|2|3)", "(1,2,3)"},
    {"p⃗ = (1|2|3)", "(1,2,3)"},
    {"g_1: \\vec x = (1|2|3) + t·(4|0|−1)", "(1,2,3)+t(4,0,-1)"},
    {"\\vec{x} = (1|2|3) + t(4|0|−1)", "(1,2,3)+t(4,0,-1)"},
    // Components, brackets, two signs.
    {"x1 = 1 + t, x2 = 2, x3 = 3 − t", "(1,2,3)+t(1,0,-1)"},
    {"x = 1 + r − s; y = 2r; z = 3s", "(1,0,0)+r(1,2,0)+s(-1,0,3)"},
    {"2(x1 − 1) + 3x2 = 0", "(2,3,0)x-2"},
    {"x1 + −3x2 = 2", "(1,-3,0)x-2"},
    // Read before as a plane or with zeros: the kind comes from the school
    // reading alone.
    {"P(sqrt2 | 1 | 1)", "(w2,1,1)"},
    {"s: x = (1|2|3) + t·(4|0|−1)", "(1,2,3)+t(4,0,-1)"},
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
      // A root after a fraction multiplies all of it, as in every textbook;
      // in brackets it belongs to the denominator.
      {"P(1/2·√3 | 3/2·√2 | ½√3)", oaPunkt, sfPunkt, {W3 / 2, 3 * W2 / 2, W3 / 2}, 0},
      {"P(1/(2√3) | √2/2·√3 | 1/√3)", oaPunkt, sfPunkt, {1 / (2 * W3), std::sqrt(6.0L) / 2, 1 / W3}, 0},
      {"E: 1/2·√3·x1 + x2 = 1", oaEbeneNF, sfNormalenform, {W3 / 2, 1, 0}, 1},
      {"x1/4 + 2(x2 − 1,5) = 0", oaEbeneNF, sfNormalenform, {0.25L, 2, 0}, 3},
      {"x1 = 1 + t, x2 = 2t, x3 = 3", oaGerade, sfGerade, {1, 0, 3}, 0},
      {"x1 = 1, x2 = 2, x3 = 3", oaPunkt, sfPunkt, {1, 2, 3}, 0},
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
      "g: x = (1|2|3) + t·(1|0|0), s ∈ ℝ",
      "(1|2|3) + t·(1|0|0), t ∈ ℂ",
      "x1 = 1 + t, x2 = 2",
      "x1 = 1, x1 = 2, x3 = 3",
      "x1 = 1 + r + s + t, x2 = 2, x3 = 3",
      "(x1 + x2)/2 = 3",
      "(x1 + x2)/0 = 0",
      "x1/0 = 1",
      "P(1/0,0 | 1 | 1)",
      "((((((x1)))))) = 1",
      "P(1½ | 1 | 1)",
  };
  for (const char* Text : Texte) {
    TObjektbau O;
    EXPECT_FALSE(SchulschriftLesen(Text, O)) << Text;
  }
}

// A text the school notation does not read gets a message with the
// character (counted from 1 in the typed text) where the reading stopped,
// the text from there and what it expected; an ambiguous number and a
// blank inside a number are refused whatever else would read.
TEST(Schulschrift, Ablehnung) {
  const struct {
    const char *Text, *Meldung;
  } Faelle[] = {
      {"P(1/2√3 | 0 | 0)",
       "„1/2√3“ bei Zeichen 3 ist mehrdeutig: für (1/2)·√3 schreiben Sie „1/2·√3“, für 1/(2·√3) „1/(2√3)“"},
      {"E: 3/4w2·x1 = 1",
       "„3/4w2“ bei Zeichen 4 ist mehrdeutig: für (3/4)·w2 schreiben Sie „3/4·w2“, für 3/(4·w2) „3/(4w2)“"},
      {"P(1 | 2 3 | 4)",
       "Leerzeichen in einer Zahl bei Zeichen 8: „2 3“ – eine Zahl wird ohne Leerzeichen geschrieben"},
      {"P(1|2)", "Schulschreibweise nicht erkannt ab Zeichen 6: „)“ – erwartet: „|“"},
      {"(1,a,3)", "Schulschreibweise nicht erkannt ab Zeichen 4: „a,3)“ – erwartet: Zahl"},
      {"g: x = (1|2|3) + t·(4|0|−1), s ∈ ℝ", "Schulschreibweise nicht erkannt ab Zeichen 30: „s ∈ ℝ“ – erwartet: „t“"},
      {"(1|2|3) + t·(1|0|0) − t·(0|1|0)",
       "Schulschreibweise nicht erkannt ab Zeichen 23: „t·(0|1|0)“ – erwartet: ein anderer Parameter als „t“"},
      {"A(1|0|0); B(0|1|0); C(0|0|1); D(1|1|1)",
       "Schulschreibweise nicht erkannt ab Zeichen 31: „D(1|1|1)“ – erwartet: Textende (höchstens drei Punkte)"},
      {"E: 2x1 + 3x2 =", "Schulschreibweise nicht erkannt: der Text endet zu früh – erwartet: Zahl oder Koordinate"},
      {"P(1|2|3)\x1b[2J and more text here",
       "Schulschreibweise nicht erkannt ab Zeichen 9: „�[2J and more text here“ – erwartet: Textende"},
  };
  for (const auto& Fall : Faelle) {
    TObjektbau O;
    std::string Ablehnung;
    EXPECT_FALSE(SchulschriftLesen(Fall.Text, O, &Ablehnung)) << Fall.Text;
    EXPECT_EQ(Ablehnung, Fall.Meldung) << Fall.Text;
  }
  // A text of the existing notation's characters is no candidate: no message.
  TObjektbau O;
  std::string Ablehnung = "alt";
  EXPECT_FALSE(SchulschriftLesen("(1,,3)", O, &Ablehnung));
  EXPECT_EQ(Ablehnung, "");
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
