/*
 * Tests how spheres in German school notation are read. KugelLesen fills a TKugelbau or returns
 * false with a message. Beschreibung flattens an accepted reading into one short string, so a
 * table row needs just the input and the expected text, with sums left unevaluated. Other tables
 * pin down the number rules, the exact wording of refusals, and the tests IstKugeltext and
 * MitKugelwort, which tell whether a text is meant as a sphere at all. The last test follows
 * PaarLesen, which reads two texts into one record and keeps a sphere apart from the ordinary
 * objects.
 */
#include <gtest/gtest.h>

#include <string>

#include "input/kugelschrift.h"
#include "input/leser.h"
#include "input/schulschrift.h"
#include "input/zerlegung.h"
#include "zahlbautext.h"

using namespace zentavo::input;

namespace {

// "N(1|2|3)": a point with its name.
std::string Punkttext(const std::string& Name, const TZahlbauTripel& T) {
  // An empty name leaves the bare bracket, which is how the row "(1|2|3) durch (0|0|0)" comes out.
  return Name + "(" + Tripeltext(T) + ")";
}

// The reading as the tables write it: the name with a colon, then
//   M(m) r=… or M(m) r²=…              the centre–radius form
//   Q(a|b|c) L(d|e|f) K=…              the expanded form
//   M(m) durch P(p)                    around a centre through a point
//   Durchmesser P(p) Q(q)              the diameter's ends
std::string Beschreibung(const TKugelbau& K) {
  // Without a name the colon goes too, so a bare equation starts directly with its form.
  std::string Text = K.Name.empty() ? "" : K.Name + ": ";
  // There is no default branch, so compilers that check enum switches can point here when
  // TKugelform gains a value.
  switch (K.Form) {
    case TKugelform::Mittelpunktsform:
      // A centre without a name is printed as "M", so equations and "Kugel um (0|0|0), r = 1,5"
      // look alike. These rows therefore can't tell a centre called M from an unnamed one.
      // RadiusGegeben decides whether the typed number was r or r², and just that one field is
      // printed.
      return Text + Punkttext(K.Mittelpunktname.empty() ? "M" : K.Mittelpunktname, K.Mittelpunkt) +
             (K.RadiusGegeben ? " r=" + Zahltext(K.Radius) : " r²=" + Zahltext(K.RadiusQuadrat));
    case TKugelform::Allgemein:
      // A coefficient without terms prints as nothing: "L(-2||)" means −2 at the first coordinate
      // and no linear term at the other two, and "L()" means none at all. A missing term thus
      // stays distinct from a written 0.
      return Text + "Q(" + Tripeltext(K.Quadrate) + ") L(" + Tripeltext(K.Linear) + ") K=" + Zahltext(K.Konstante);
    case TKugelform::DurchPunkt:
      // Unlike the centre–radius form, no "M" is filled in here, so an unnamed centre shows up as
      // a bare bracket. The point on the sphere is the first entry of Punkte and Punktnamen.
      return Text + Punkttext(K.Mittelpunktname, K.Mittelpunkt) + " durch " + Punkttext(K.Punktnamen[0], K.Punkte[0]);
    case TKugelform::Durchmesser:
      // The order printed is the order stored. With "[PQ]: Q(3|4|5), P(1|2|3)" the rows still
      // expect P first, so the reader has to sort the ends by the name in the brackets, and an end
      // without a name gets the letter that is left.
      return Text + "Durchmesser " + Punkttext(K.Punktnamen[0], K.Punkte[0]) + " " +
             Punkttext(K.Punktnamen[1], K.Punkte[1]);
  }
  // Reached when Form holds none of the listed values; it keeps a return on every path and makes
  // the comparison fail visibly.
  return "?";
}

// Soll is the text from Beschreibung, so rows check the terms and their order, not just the value.
// A constant beside the squares changes sign when it moves: "… − 9 = 0" gives "9+0" and "… + 1 =
// 10" gives "-1+10". In the expanded form the right side moves left instead, so "= 8 + 4x1"
// becomes L −4 and K −8. Evaluating a sum early would break these rows even with the right result.
const struct TFall {
  const char *Text, *Soll;
} Faelle[] = {
    // The centre–radius form: the centre is the number each coordinate
    // takes away, r² the other side.
    {"K: (x1 − 1)² + (x2 + 2)² + (x3 − 3)² = 9", "K: M(1|-2|3) r²=9"},
    {"(x1-1)^2+(x2+2)^2+(x3-3)^2=9", "M(1|-2|3) r²=9"},
    {"(x - 1)² + (y + 2)² + (z - 3)² = 9", "M(1|-2|3) r²=9"},
    {"(x₁ − 1)² + (x₂ + 2)² + (x₃ − 3)² = 9", "M(1|-2|3) r²=9"},
    {"(x_1 - 1)^2 + (x_2 + 2)^2 + (x_3 - 3)^2 = 9", "M(1|-2|3) r²=9"},
    {"(x_{1} − 1)² + (x_{2} + 2)² + (x_{3} − 3)² = 9", "M(1|-2|3) r²=9"},
    {"(x3 − 3)² + (x1 − 1)² + (x2 + 2)² = 9.", "M(1|-2|3) r²=9"},
    {"k1: (x2 + 1/2)² + (x1 − √2)² + (x3 − 1,5)² = 2", "k1: M(√2|-1/2|1.5) r²=2"},
    {"(x1 − −1)² + (x2 + −2)² + (x3 − 0)² = 1", "M(-1|2|0) r²=1"},
    // A plain square is (x − 0)²; (x3) alone too.
    {"(x1 − 1)² + x2² + (x3 − 3)² = 9", "M(1|0|3) r²=9"},
    {"(x1)² + (x2)² + (x3 − 0)² = 4", "M(0|0|0) r²=4"},
    {"x1² + x2² + x3² = 25", "M(0|0|0) r²=25"},
    {"x² + y² + z² = 4", "M(0|0|0) r²=4"},
    {"x₁² + x₂² + x₃² = 4", "M(0|0|0) r²=4"},
    // The constant on either side; a single squared number is the radius.
    {"9 = (x1 − 1)² + (x2 + 2)² + (x3 − 3)²", "M(1|-2|3) r²=9"},
    {"(x1 − 1)² + (x2 + 2)² + (x3 − 3)² − 9 = 0", "M(1|-2|3) r²=9+0"},
    {"(x1 − 1)² + (x2 + 2)² + (x3 − 3)² + 1 = 10", "M(1|-2|3) r²=-1+10"},
    {"-9 + (x1 − 1)² + (x2 + 2)² + (x3 − 3)² = 0", "M(1|-2|3) r²=9+0"},
    {"(x1 − 1)² + (x2 + 2)² + (x3 − 3)² = 3²", "M(1|-2|3) r=3"},
    {"x^2 + y^2 + z^2 = 2^2", "M(0|0|0) r=2"},
    {"3² = (x1 − 1)² + (x2 + 2)² + (x3 − 3)²", "M(1|-2|3) r=3"},
    {"(x1 − 1)² + (x2 + 2)² + (x3 − 3)² = (3/2)²", "M(1|-2|3) r=3/2"},
    {"x1² + x2² + x3² = √5²", "M(0|0|0) r=√5"},
    {"x1² + x2² + x3² = (2√3)²", "M(0|0|0) r=2√3"},
    // The vector forms, x⃗ as the school notation writes it elsewhere.
    {"(x⃗ − (1|−2|3))² = 9", "M(1|-2|3) r²=9"},
    {"[x⃗ − (1|−2|3)]² = 9", "M(1|-2|3) r²=9"},
    {"(x - (1|2|3))^2 = 4", "M(1|2|3) r²=4"},
    {"(\\vec x − (1; 2; 3))² = 4", "M(1|2|3) r²=4"},
    {"|x⃗ − (0|0|0)|² = 16", "M(0|0|0) r²=16"},
    {"(x⃗ − (1|−2|3))² = 3²", "M(1|-2|3) r=3"},
    {"|x⃗ − (1|−2|3)| = 3", "M(1|-2|3) r=3"},
    {"K: |\\vec{x} - (1, -2, 3)| = √5", "K: M(1|-2|3) r=√5"},
    {"3 = |X − (1|−2|3)|", "M(1|-2|3) r=3"},
    // The expanded form: every term moved to the left.
    {"x1² + x2² + x3² − 2x1 + 4x2 − 6x3 + 5 = 0", "Q(1|1|1) L(-2|4|-6) K=5-0"},
    {"x² + y² + z² − 2x + 4y − 6z + 5 = 0", "Q(1|1|1) L(-2|4|-6) K=5-0"},
    {"x1² − 2x1 + x2² + x3² + 1 = 0", "Q(1|1|1) L(-2||) K=1-0"},
    {"x1² + x2² + x3² = 2x1 − 4x2 + 6x3 − 5", "Q(1|1|1) L(-2|4|-6) K=5"},
    {"2x1² + 2x2² + 2x3² = 8 + 4x1", "Q(2|2|2) L(-4||) K=-8"},
    {"½x1² + 0,5x2² + x3²/2 − x1 = 0", "Q(1/2|0.5|1/2) L(-1||) K=-0"},
    {"x1² + x1² + x2² + x3² − 1 = 0", "Q(1+1|1|1) L() K=-1-0"},
    {"x1² + 2·x2² + √2x3² = 1 + x3²", "Q(1|2|√2-1) L() K=-1"},
    {"x1² + x2² + x3² − 2x1 = 0", "Q(1|1|1) L(-2||) K=-0"},
    // Descriptions after the word "Kugel".
    {"Kugel um M(1|−2|3) mit r = 3", "M(1|-2|3) r=3"},
    {"Kugel K um M(1|−2|3) mit Radius 3", "K: M(1|-2|3) r=3"},
    {"Kugel k1 um M(1|−2|3) mit dem Radius r = 3.", "k1: M(1|-2|3) r=3"},
    {"Kugel mit Mittelpunkt M(1; 2; 3) und Radius r = √5", "M(1|2|3) r=√5"},
    {"Kugel um (0|0|0), r = 1,5", "M(0|0|0) r=1.5"},
    {"Kugel um Z(1|1|1) mit Radius = 2", "Z(1|1|1) r=2"},
    {"Kugel um M(1|−2|3) durch P(3|−1|5)", "M(1|-2|3) durch P(3|-1|5)"},
    {"Kugel k um M(1|2|3) durch den Punkt A(0|0|0)", "k: M(1|2|3) durch A(0|0|0)"},
    {"Kugel um (1|2|3) durch (0|0|0)", "(1|2|3) durch (0|0|0)"},
    {"Kugel mit Durchmesser [PQ]: P(1|2|3), Q(3|4|5)", "Durchmesser P(1|2|3) Q(3|4|5)"},
    {"Kugel mit Durchmesser [PQ]: Q(3|4|5), P(1|2|3)", "Durchmesser P(1|2|3) Q(3|4|5)"},
    {"Kugel mit Durchmesser [PQ]: (1|2|3); Q(3|4|5)", "Durchmesser P(1|2|3) Q(3|4|5)"},
    {"Kugel mit Durchmesser [PQ] (3|4|5) und P(1|2|3)", "Durchmesser P(1|2|3) Q(3|4|5)"},
    {"Kugel K mit Durchmesser AB: A(0|0|0) B(2|0|0)", "K: Durchmesser A(0|0|0) B(2|0|0)"},
    {"Kugel mit dem Durchmesser P(1|2|3), Q(3|4|5)", "Durchmesser P(1|2|3) Q(3|4|5)"},
    {"Kugel mit Durchmesser (1|2|3), (3|4|5)", "Durchmesser (1|2|3) (3|4|5)"},
    // An equation after "Kugel".
    {"Kugel K: x1² + x2² + x3² = 1", "K: M(0|0|0) r²=1"},
    {"Kugel: (x1 − 1)² + x2² + x3² = 4.", "M(1|0|0) r²=4"},
};

}  // namespace

// What each form reads: its kind, its name, and its numbers as written.
TEST(Kugelschrift, Formen) {
  for (const TFall& Fall : Faelle) {
    // Each row starts with a new record and an empty message, so nothing from the row before can
    // make it pass.
    TKugelbau K;
    std::string Ablehnung;
    // Whatever the grammar reads must also be recognised as a sphere text; checking both on the
    // same rows keeps the two from drifting apart.
    EXPECT_TRUE(IstKugeltext(Fall.Text)) << Fall.Text;
    // ASSERT leaves the whole test at the first unreadable row, since there would be no reading to
    // describe. The EXPECT checks around it let the later rows run.
    ASSERT_TRUE(KugelLesen(Fall.Text, K, Ablehnung)) << Fall.Text << "\n" << Ablehnung;
    EXPECT_EQ(Ablehnung, "") << Fall.Text;
    EXPECT_EQ(Beschreibung(K), Fall.Soll) << Fall.Text;
  }
}

// A single number is kept as the number typed, "−0" included; a sum of
// terms under the rule of sums; a squared number is its square.
TEST(Kugelschrift, Zahlen) {
  // This table hides the one of the same name above, so the loop below runs over these rows.
  const struct {
    const char* Text;
    // lrSchulzahl stands for one typed number and lrSchulsumme for a sum of terms. Moving a term
    // across the equals sign already makes a sum, which is why "= 9" and "− 9 = 0" have the same
    // value but different rules.
    TLogregel Regel;
    long double Wert;  // of r, r² or the expanded form's constant
  } Faelle[] = {
      {"(x1 − 1)² + x2² + x3² = 9", lrSchulzahl, 9},
      {"(x1 − 1)² + x2² + x3² = −0", lrSchulzahl, 0},
      {"|x⃗ − (1|2|3)| = 1/4", lrSchulzahl, 0.25L},
      {"(x1 − 1)² + x2² + x3² = 3²", lrSchulzahl, 3},
      {"(x1 − 1)² + x2² + x3² − 9 = 0", lrSchulsumme, 9},
      {"(x1 − 1)² + x2² + x3² + 2² = 5²", lrSchulsumme, 21},
      {"(x1 − 1)² + x2² + x3² = 1 + (3/2)²", lrSchulsumme, 3.25L},
      {"x1² + x2² + x3² − 2x1 = 3²", lrSchulsumme, -9},
      {"x1² + x2² + x3² − 2x1 + 4 = 0", lrSchulsumme, 4},
      {"x1² + x2² + x3² = −3²", lrSchulsumme, -9},
  };
  for (const auto& Fall : Faelle) {
    TKugelbau K;
    std::string Ablehnung;
    ASSERT_TRUE(KugelLesen(Fall.Text, K, Ablehnung)) << Fall.Text << "\n" << Ablehnung;
    // The form has to be asked first, because an expanded equation keeps its number in Konstante;
    // after that RadiusGegeben chooses between r and r². So "= 3²" is expected as 3, the radius
    // itself, while "+ 2² = 5²" gives r² = 25 − 4 = 21. With "− 2x1" on the left, the same 3²
    // moves over and the constant is −9.
    const TZahlbau& Zahl = K.Form == TKugelform::Allgemein ? K.Konstante : K.RadiusGegeben ? K.Radius : K.RadiusQuadrat;
    EXPECT_EQ(Zahl.Regel, Fall.Regel) << Fall.Text;
    // The comparison is exact, which works because all expected values, 0.25 and 3.25 included,
    // are exact in binary. Minus zero equals 0 here, so the row with "−0" checks its value and
    // rule but not its sign.
    EXPECT_EQ(Schulwert(Zahl), Fall.Wert) << Fall.Text;
  }
  // The centre's numbers and the expanded form's factors keep their rules.
  TKugelbau K;
  std::string Ablehnung;
  ASSERT_TRUE(KugelLesen("(x1 − 1)² + x2² + x3² = 9", K, Ablehnung));
  // The second and third coordinates are plain squares, so their 0 was never typed; it must carry
  // the rule of a single number all the same.
  for (const TZahlbau& Zahl : K.Mittelpunkt) EXPECT_EQ(Zahl.Regel, lrSchulzahl);
  // The factor 2 in front of the squares is what makes this the expanded form, although there is
  // no linear term.
  ASSERT_TRUE(KugelLesen("2x1² + 2x2² + 2x3² = 8", K, Ablehnung));
  for (int k = 0; k < 3; ++k) {
    EXPECT_EQ(K.Quadrate[k].Regel, lrSchulsumme);
    EXPECT_EQ(K.Linear[k].Regel, lrSchulsumme);
    // A coordinate without a linear term has an empty sum, not a sum holding 0, yet its rule must
    // be set like that of a filled one.
    EXPECT_TRUE(K.Linear[k].Terme.empty());
  }
}

// A text that does not read is refused with the place and the fault.
TEST(Kugelschrift, Ablehnung) {
  // Places count characters from 1, not UTF-8 bytes: in the first row "y" is character 14, though
  // "−" and "²" before it take several bytes and would make it 17. The combining arrow of x⃗
  // counts as a character of its own, which puts "x2²" at 19 in the fourth row. A missing square
  // is named in the style of the equation, "(x3 − …)²" after brackets and "x3²" after plain
  // squares.
  const struct {
    const char *Text, *Meldung;
  } Faelle[] = {
      {"(x1 − 1)² + (y + 2)² + (x3 − 3)² = 9",
       "„y“ bei Zeichen 14: die Koordinaten heißen x1, x2, x3 oder x, y, z – eine Gleichung nimmt nur eine Art"},
      {"x1² + y² + x3² = 9",
       "„y“ bei Zeichen 7: die Koordinaten heißen x1, x2, x3 oder x, y, z – eine Gleichung nimmt nur eine Art"},
      {"(x1 − 1)² + (x2 + 2)² + (x1 − 3)² = 9",
       "„(x1 − 3)²“ bei Zeichen 25: x1 steht schon in einem Quadrat – jede Koordinate steht in genau einem"},
      {"(x⃗ − (1|2|3))² + x2² = 9",
       "„x2²“ bei Zeichen 19: x2 steht schon in einem Quadrat – jede Koordinate steht in "
       "genau einem"},
      {"(x1 − 1)² + (x2 + 2)² = 9", "in der Kugelgleichung fehlt (x3 − …)²"},
      {"(x − 1)² = 4", "in der Kugelgleichung fehlen (y − …)² und (z − …)²"},
      {"x1² + x2² − 2x1 = 0", "in der Kugelgleichung fehlt x3²"},
      {"x² = 3", "in der Kugelgleichung fehlen y² und z²"},
      {"(x1 + x2)² + x3² = 1",
       "„(x1 + x2)²“ bei Zeichen 1: quadriert wird eine Koordinate minus eine Zahl wie (x1 − 1)² oder x⃗ minus "
       "einen Punkt wie (x⃗ − (1|2|3))²"},
      {"x1² + (2x2 − 1)² + x3² = 1",
       "„(2x2 − 1)²“ bei Zeichen 7: quadriert wird eine Koordinate minus eine Zahl wie (x1 − 1)² oder x⃗ minus "
       "einen Punkt wie (x⃗ − (1|2|3))²"},
      {"[x⃗ + (1|2|3)]² = 9",
       "„[x⃗ + (1|2|3)]²“ bei Zeichen 1: quadriert wird eine Koordinate minus eine Zahl wie (x1 − 1)² oder x⃗ minus "
       "einen Punkt wie (x⃗ − (1|2|3))²"},
      {"2(x1 − 1)² + (x2)² + (x3)² = 4",
       "„2(x1 − 1)²“ bei Zeichen 1: vor einem Quadrat der Mittelpunktsform steht weder ein Faktor noch „−“"},
      {"x1² + x2² − (x3 − 1)² = 4",
       "„− (x3 − 1)²“ bei Zeichen 11: vor einem Quadrat der Mittelpunktsform steht weder ein Faktor noch „−“"},
      {"(x1 − 1)² + (x2 + 2)² = 9 + (x3 − 3)²",
       "„(x3 − 3)²“ bei Zeichen 29: die Quadrate stehen alle auf einer Seite der Gleichung"},
      {"(x1 − 1)² + (x2 + 2)² + (x3 − 3)² + 2x1 = 9",
       "„2x1“ bei Zeichen 37: in der Mittelpunktsform steht eine Koordinate nur in ihrem Quadrat"},
      {"(x1 − 1)² + (x2 + 2)² + (x3 − 3)² = 3/2²",
       "„3/2²“ bei Zeichen 37 ist mehrdeutig: für das Quadrat von 3/2 schreiben Sie „(3/2)²“"},
      {"x1² + x2² + x3² = 2√3²",
       "„2√3²“ bei Zeichen 19 ist mehrdeutig: für das Quadrat von 2√3 schreiben Sie „(2√3)²“"},
      {"(x1 − 1)² + (x2 + 2)² + (x3 − 3)² = ",
       "Schulschreibweise nicht erkannt: der Text endet zu früh – erwartet: Zahl oder Koordinate"},
      {"(x1 − 1)² + (x2 + 2)² + (x3 − 3)² = 9 k",
       "Schulschreibweise nicht erkannt ab Zeichen 39: „k“ – erwartet: Koordinate, „+“, „−“ oder Textende"},
      {"(x1 − 1)² + x2² + x3² = 1 2",
       "Leerzeichen in einer Zahl bei Zeichen 26: „1 2“ – eine Zahl wird ohne "
       "Leerzeichen geschrieben"},
      {"Kugel um M(1|−2|3)",
       "Schulschreibweise nicht erkannt: der Text endet zu früh – erwartet: „r“, „Radius“ oder „durch“"},
      {"Kugel um M(1|−2) mit r = 3", "Schulschreibweise nicht erkannt ab Zeichen 16: „) mit r = 3“ – erwartet: „|“"},
      {"Kugel mit Radius 3",
       "Schulschreibweise nicht erkannt ab Zeichen 11: „Radius 3“ – erwartet: „Mittelpunkt“ oder "
       "„Durchmesser“"},
      {"Kugel mit Durchmesser [PQ]: P(1|2|3), R(3|4|5)", "Kugel: der Punkt R gehört nicht zum Durchmesser [PQ]"},
      {"Kugel mit Durchmesser [PQ]: P(1|2|3), P(3|4|5)", "Kugel: der Punkt P ist zweimal angegeben"},
      {"Kugel mit Durchmesser [PP]: (1|2|3), (3|4|5)", "Kugel: der Durchmesser [PP] nennt P zweimal"},
      {"Kugel mit Durchmesser [PQ]: P(1|2|3)",
       "Schulschreibweise nicht erkannt: der Text endet zu früh – erwartet: "
       "„(“"},
      {"Kugel",
       "Schulschreibweise nicht erkannt: der Text endet zu früh – erwartet: Zahl, Koordinate, „um“ oder "
       "„mit“"},
  };
  for (const auto& Fall : Faelle) {
    TKugelbau K;
    std::string Ablehnung;
    // If a faulty text is accepted by mistake, the failure output shows what was read from it.
    EXPECT_FALSE(KugelLesen(Fall.Text, K, Ablehnung)) << Fall.Text << "\n" << Beschreibung(K);
    // The complete message is compared, so a change of wording, quotation marks or dashes in the
    // reader has to be made in this table as well.
    EXPECT_EQ(Ablehnung, Fall.Meldung) << Fall.Text;
  }
}

// Only a text with the word "Kugel", a square of a bracket, x⃗ or a
// coordinate, or a length |x⃗ − …| is meant as a sphere.
TEST(Kugelschrift, Kugeltext) {
  // Recognition goes by shape, not by whether the text reads: "Kugel" alone and "(1|2|3)²" belong
  // here although KugelLesen refuses such texts. "x¹ + 2x² − x³ = 3" is here too, because its x²
  // looks like a square; PaarLesen below has to settle that it is a plane.
  const char* Kugeltexte[] = {"Kugel",
                              "  Kugel K",
                              "Kugel:",
                              "x² = 3",
                              "x¹ + 2x² − x³ = 3",
                              "(1|2|3)²",
                              "y^2",
                              "x₂² + 1 = 0",
                              "K: |x⃗ − (1|2|3)| = 3",
                              "5 = |x - (1|2|3)|",
                              "[x − (1|2|3)]² = 1",
                              "(x-1)^2+(y+2)^2+z^2=9",
                              "x2^2 = 1",
                              "|x-(1,2,3)|=3"};
  for (const char* Text : Kugeltexte) EXPECT_TRUE(IstKugeltext(Text)) << Text;
  // The near misses mark the borders. "Kugeln" and "kugel" show that the word must match whole and
  // with its capital, "P(2²|1|1)" squares a number inside a bracket rather than the bracket,
  // "x2^23" has an exponent that merely begins with 2, and "|AB|" is a length without x.
  const char* Andere[] = {"Kugeln um M(1|2|3) mit r = 3",
                          "kugel um M(1|2|3) mit r = 3",
                          "E: 2x1 + 3x2 − x3 = 5",
                          "g: x⃗ = (1|2|3) + t·(4|0|−1)",
                          "P(1|2|3)",
                          "(1,2,3)",
                          "P(2²|1|1)",
                          "x2^23 = 1",
                          "|AB| = 5",
                          "E: x1 + x2 = 1 | 2",
                          "(1,2,3)+r(4,0,-1)",
                          "x*x + y*y + z*z = 4",
                          "x_2 = 3",
                          ""};
  for (const char* Text : Andere) EXPECT_FALSE(IstKugeltext(Text)) << Text;
  // This check is narrower than IstKugeltext: it asks for the word itself, after leading spaces if
  // need be. A longer word that begins the same way doesn't count, nor does a sphere equation
  // without the word.
  EXPECT_TRUE(MitKugelwort(" Kugel um M(1|2|3) mit r = 3"));
  EXPECT_TRUE(MitKugelwort("Kugel"));
  EXPECT_FALSE(MitKugelwort("Kugelgleichung: x1² + x2² + x3² = 1"));
  EXPECT_FALSE(MitKugelwort("x1² + x2² + x3² = 1"));
}

// The pair's reading: a sphere text is the sphere only; one that the
// spheres' grammar does not read is what it always was, or refused with
// the sphere's message where nothing reads it; a text with the word
// "Kugel" is never another object.
TEST(Kugelschrift, PaarLesen) {
  // One record serves the whole test on purpose, so each call to PaarLesen must clear what the
  // previous one left behind.
  TPaarLesung Lesung;
  PaarLesen("P(1|2|3)", "K: (x1 − 1)² + (x2 + 2)² + (x3 − 3)² = 9", Lesung);
  EXPECT_TRUE(MitKugel(Lesung));
  EXPECT_FALSE(Lesung.Kugel[0]);
  // ASSERT guards the dereference in the next line; a missing sphere ends the test instead of
  // crashing it.
  ASSERT_TRUE(Lesung.Kugel[1]);
  EXPECT_EQ(Beschreibung(*Lesung.Kugel[1]), "K: M(1|-2|3) r²=9");
  EXPECT_EQ(Lesung.Objekt[0].Art, oaPunkt);
  EXPECT_EQ(Tripeltext(Lesung.Objekt[0].T[0]), "1|2|3");
  // The ordinary slot of a sphere stays empty, so code that looks at Objekt alone sees no
  // coordinates and has to ask for Kugel first.
  EXPECT_EQ(Tripeltext(Lesung.Objekt[1].T[0]), "");
  EXPECT_EQ(Lesung.Objekt[1].Konstante.Terme.size(), 0u);
  // An empty message means that both texts were read.
  EXPECT_EQ(Ablehnungsmeldung(Lesung), "");

  // The same record read again: nothing of the sphere stays.
  PaarLesen("x² = 3", "x¹ + 2x² − x³ = 3", Lesung);
  // Both texts pass IstKugeltext but are no complete spheres, so the older reading wins, with the
  // raised digit as an index: "x² = 3" is the plane with factor 1 at the second coordinate and
  // constant 3.
  EXPECT_FALSE(MitKugel(Lesung));
  EXPECT_EQ(Ablehnungsmeldung(Lesung), "");
  EXPECT_EQ(Lesung.Objekt[0].Art, oaEbeneNF);
  EXPECT_EQ(Tripeltext(Lesung.Objekt[0].T[0]), "|1|");
  EXPECT_EQ(Zahltext(Lesung.Objekt[0].Konstante), "3");
  EXPECT_EQ(Lesung.Objekt[1].Art, oaEbeneNF);
  EXPECT_EQ(Tripeltext(Lesung.Objekt[1].T[0]), "1|2|-1");
  EXPECT_EQ(Zahltext(Lesung.Objekt[1].Konstante), "3");

  PaarLesen("(x1 − 1)² + (x2 + 2)² = 9", "Kugel um M(1|−2|3)", Lesung);
  EXPECT_FALSE(MitKugel(Lesung));
  EXPECT_EQ(Lesung.Ablehnung[0], "in der Kugelgleichung fehlt (x3 − …)²");
  EXPECT_EQ(Lesung.Ablehnung[1],
            "Schulschreibweise nicht erkannt: der Text endet zu früh – erwartet: „r“, „Radius“ oder „durch“");
  // Both texts are refused, but the joint message names just the first, counted from 1 while the
  // arrays count from 0.
  EXPECT_EQ(Ablehnungsmeldung(Lesung), "Objekt 1: in der Kugelgleichung fehlt (x3 − …)²");

  // Refused by every grammar, "Kugel" or not: the sphere's message.
  PaarLesen("Kugel(1,2,3)", "(1|2|3)² = 1", Lesung);
  EXPECT_FALSE(MitKugel(Lesung));
  // Only the presence of a message is required here; its wording is left open.
  EXPECT_NE(Lesung.Ablehnung[0], "");
  // A refused slot still says oaPunkt with an empty triple, so Art alone doesn't prove that a
  // point was read; Ablehnung has to be looked at as well.
  EXPECT_EQ(Lesung.Objekt[0].Art, oaPunkt);
  EXPECT_EQ(Tripeltext(Lesung.Objekt[0].T[0]), "");
  EXPECT_EQ(Lesung.Ablehnung[1],
            "„(1|2|3)²“ bei Zeichen 1: quadriert wird eine Koordinate minus eine Zahl wie (x1 − 1)² oder x⃗ minus "
            "einen Punkt wie (x⃗ − (1|2|3))²");

  PaarLesen("Dreieck ABC: A(4|0|0), B(0|4|0), C(0|0|4)", "Kugel um M(0|0|0) mit r = 2", Lesung);
  // A figure in one slot and a sphere in the other must both survive in the same record.
  EXPECT_TRUE(MitFigur(Lesung));
  ASSERT_TRUE(Lesung.Kugel[1]);
  EXPECT_EQ(Beschreibung(*Lesung.Kugel[1]), "M(0|0|0) r=2");
  EXPECT_EQ(Ablehnungsmeldung(Lesung), "");
}
