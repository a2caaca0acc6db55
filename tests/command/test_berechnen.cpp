/*
 * Checks the click command from typed text to log lines, error label and stored numbers. Most
 * tests put two object texts into a fake form, run a click through one helper and compare the
 * form's log with an expected block; the last two call the calculation directly, to look at its
 * result values and at a block that is still open. The parsed state is global and outlives a form,
 * whereas log and label belong to the form, so a test that needs a clean log creates a new form.
 */
#include <gtest/gtest.h>

#include <clocale>

#include "base/fehler.h"
#include "base/rechenstand.h"
#include "command/berechnen.h"
#include "klick.h"
#include "testfenster.h"

using namespace zentavo::base;
using namespace zentavo::command;

namespace {

using Zeilen = std::vector<std::string>;
// The first of the two lines that close a block; the second is a single space.
const std::string Trenner(73, '_');

// Runs one click; returns the message of an error that ended it.
std::string Klick(TTestFenster& Form, const std::string& Objekt1, const std::string& Objekt2) {
  // The form is the caller's and its log is not cleared here, so several clicks on one form add
  // up.
  Form.Objekt1 = Objekt1;
  Form.Objekt2 = Objekt2;
  // Only EFehler is turned into a return value; an exception of another type leaves the helper and
  // fails the test. The form keeps what was written before the throw, which lets callers check how
  // far the click got.
  try {
    Klicken(Form);
  } catch (const EFehler& Fehler) {
    return FehlerMeldung(Fehler);
  }
  return "";
}

// The block of one click: header, the evaluator's lines, closing lines.
Zeilen Block(const std::string& Kopf, Zeilen Befund) {
  // The vector is a by-value copy, so the caller's lines stay as they are. A block is three lines
  // longer than its findings: two findings give five lines.
  Befund.insert(Befund.begin(), Kopf);
  Befund.push_back(Trenner);
  Befund.push_back(" ");
  return Befund;
}

}  // namespace

// The point is the line's own starting point, reached at r = 0, so the verdict is that it lies on
// the line and no distance follows.
TEST(Berechnen, KopfzeileUndFenster) {
  TTestFenster Form;
  // Set beforehand so that the check below proves the click switched it off.
  Form.InfoIst = true;
  EXPECT_EQ(Klick(Form, "(1, 2, 3)", "(1, 2, 3) + r (3, 4, -5.3)"), "");
  EXPECT_EQ(Form.Log, Block("Punkt (1, 2, 3) *** Gerade (1, 2, 3) + r (3, 4, -5.3)",
                            {"Erkannter Fall: Punkt-Gerade", "Der Punkt liegt auf der Geraden."}));
  // The stored text has lost its spaces, while the header in the log shows the text as typed.
  EXPECT_EQ(Rechenstand.Text2, "(1,2,3)+r(3,4,-5.3)");
  EXPECT_FALSE(Form.InfoIst);
  EXPECT_TRUE(Form.AusgabeIst);
  EXPECT_TRUE(Form.Fett);
  EXPECT_TRUE(Form.ArtenSind);
  EXPECT_EQ(Form.Art1, "Punkt");
  EXPECT_EQ(Form.Art2, "Gerade");
  EXPECT_EQ(Form.Fehler, "");
}

// Empty fields still compute: both read as the origin, giving distance 0, but the label reports
// the failed conversion. The second click must clear that label.
TEST(Berechnen, BloeckeSammelnSichUndFehlerWirdGeleert) {
  TTestFenster Form;
  Klick(Form, "", "");
  EXPECT_EQ(Form.Fehler, "Fehler beim Umwandeln!");
  EXPECT_FALSE(Form.ArtenSind);
  EXPECT_EQ(Form.Log, Block("Punkt  *** Punkt ", {"Erkannter Fall: Zwei Punkte", "Abstand: 0 LE"}));
  Klick(Form, "( 1 ,2, 3 )", "(4, 6, 3)");
  EXPECT_EQ(Form.Fehler, "");
  EXPECT_TRUE(Form.ArtenSind);
  // Two blocks of five lines each. The second one starts at index 5, so its distance is at index
  // 7: the square root of 3² + 4² is 5. The assertion is fatal because the indexing below needs
  // those lines.
  ASSERT_EQ(Form.Log.size(), 10u);
  EXPECT_EQ(Form.Log[5], "Punkt ( 1 ,2, 3 ) *** Punkt (4, 6, 3)");
  EXPECT_EQ(Form.Log[7], "Abstand: 5 LE");
}

// Every ordered pair of kinds, in both orders of the fields where it matters.
TEST(Berechnen, AlleSechzehnPaare) {
  // P is 2 above the plane z = 1 and the square root of 2² + 3² = 3.605551 from the x axis, which
  // is G. E and F are the same plane with opposite normals, so the pairs of the two show that the
  // sign does not matter for identity.
  const char* P = "(1,2,3)";
  const char* G = "(0,0,0)+r(1,0,0)";
  const char* E = "(0,0,1)x-1";
  const char* F = "(0,0,1)+s(1,0,0)+t(0,1,0)";  // normal (0,0,-1), constant -1
  // The first sixteen rows pair each kind with each; the last four add real intersections. For
  // (1,1,0)x-2 and (0,2,2)x-4 the cosine is 2 / (√2 · √8) = 0.5, hence 60°, and (0, 2, 0)
  // satisfies both equations.
  const struct {
    const char *o1, *o2;
    Zeilen Befund;
  } Faelle[] = {
      {P, P, {"Erkannter Fall: Zwei Punkte", "Abstand: 0 LE"}},
      {P, G, {"Erkannter Fall: Punkt-Gerade", "Abstand: 3.605551 LE"}},
      {P, E, {"Erkannter Fall: Punkt-Ebene", "Abstand: 2 LE"}},
      {P, F, {"Erkannter Fall: Punkt-Ebene", "Abstand: 2 LE"}},
      {G, P, {"Erkannter Fall: Punkt-Gerade", "Abstand: 3.605551 LE"}},
      {G, G, {"Erkannter Fall: Zwei Geraden", "Die Geraden sind identisch."}},
      {G, E, {"Erkannter Fall: Gerade - Ebene", "Ebene und Gerade sind parallel.", "Abstand: 1 LE"}},
      {G, F, {"Erkannter Fall: Gerade - Ebene", "Ebene und Gerade sind parallel.", "Abstand: 1 LE"}},
      {E, P, {"Erkannter Fall: Punkt-Ebene", "Abstand: 2 LE"}},
      {E, G, {"Erkannter Fall: Gerade - Ebene", "Ebene und Gerade sind parallel.", "Abstand: 1 LE"}},
      {E, E, {"Erkannter Fall: Zwei Ebenen", "Die Ebenen sind identisch."}},
      {E, F, {"Erkannter Fall: Zwei Ebenen", "Die Ebenen sind identisch."}},
      {F, P, {"Erkannter Fall: Punkt-Ebene", "Abstand: 2 LE"}},
      {F, G, {"Erkannter Fall: Gerade - Ebene", "Ebene und Gerade sind parallel.", "Abstand: 1 LE"}},
      {F, E, {"Erkannter Fall: Zwei Ebenen", "Die Ebenen sind identisch."}},
      {F, F, {"Erkannter Fall: Zwei Ebenen", "Die Ebenen sind identisch."}},
      {"(1,0,0)+r(0,1,0)",
       "(0,0,0)+s(1,0,0)+t(0,1,1)",
       {"Erkannter Fall: Gerade - Ebene", "Durchstoßpunkt: D(1, 0, 0)", "Schnittwinkel: 45°"}},
      {"(0,0,0)+s(1,0,0)+t(0,1,1)",
       "(1,0,0)+r(0,1,0)",
       {"Erkannter Fall: Gerade - Ebene", "Durchstoßpunkt: D(1, 0, 0)", "Schnittwinkel: 45°"}},
      {"(0,0,0)+s(1,0,0)+t(0,1,0)",
       "(0,0,0)+s(0,1,0)+t(0,0,1)",
       {"Erkannter Fall: Zwei Ebenen", "Schnittgeradengleichung: x= (0, 0, 0) + r (0, 1, 0)", "Schnittwinkel: 90°"}},
      {"(1,1,0)x-2",
       "(0,2,2)x-4",
       {"Erkannter Fall: Zwei Ebenen", "Schnittgeradengleichung: x= (0, 2, 0) + r (1, -1, 1)", "Schnittwinkel: 60°"}},
  };
  for (const auto& Fall : Faelle) {
    TTestFenster Form;
    EXPECT_EQ(Klick(Form, Fall.o1, Fall.o2), "") << Fall.o1 << " / " << Fall.o2;
    // Fatal, since the iterators below would cross if the log held fewer than the header and two
    // closing lines.
    ASSERT_GE(Form.Log.size(), 3u);
    const Zeilen Befund(Form.Log.begin() + 1, Form.Log.end() - 2);
    EXPECT_EQ(Befund, Fall.Befund) << Fall.o1 << " / " << Fall.o2;
    EXPECT_EQ(Form.Log.back(), " ");
    EXPECT_EQ(Form.Fehler, "") << Fall.o1 << " / " << Fall.o2;
  }
}

// The normal is the second direction crossed with the first: x is (-5)(-5.3) - (-7)(4) = 54.5. The
// constant is the normal times the starting point, 54.5 + 0.4 + 93 = 147.9. Swapping the
// directions flips the sign of both. A tolerance is needed because -5.3 has no exact binary form.
TEST(Berechnen, BeispielebeneUndUmgekehrteRichtungen) {
  TTestFenster Form;
  Klick(Form, "(1, 2, 3) + s (3, 4, -5.3) +t (4, -5, -7)", "(0,0,0)");
  EXPECT_NEAR(Rechenstand.N1.x, 54.5, 1e-12);
  EXPECT_NEAR(Rechenstand.N1.y, 0.2, 1e-12);
  EXPECT_NEAR(Rechenstand.N1.z, 31, 1e-12);
  EXPECT_NEAR(Rechenstand.D1, 147.9, 1e-12);
  Klick(Form, "(1, 2, 3) + s (4, -5, -7) +t (3, 4, -5.3)", "(0,0,0)");
  EXPECT_NEAR(Rechenstand.N1.x, -54.5, 1e-12);
  EXPECT_NEAR(Rechenstand.D1, -147.9, 1e-12);
}

// A degenerate parametric plane stops the evaluator, wherever it stands,
// and the other object is still read.
TEST(Berechnen, EntarteteEbene) {
  // The second direction is twice the first, so their cross product is zero and no plane is
  // spanned.
  const char* Entartet = "(0, 0, 0) + s (1, 2, 3) + t (2, 4, 6)";
  const char* Gut = "(1,2,3)+s(1,0,0)+t(0,1,0)";
  const struct {
    const char *o1, *o2;
  } Faelle[] = {
      {"(1,1,1)", Entartet},          {Entartet, "(1,1,1)"},    {Entartet, "(5,5,5)+r(1,0,0)"},
      {"(5,5,5)+r(1,0,0)", Entartet}, {Gut, Entartet},          {Entartet, Gut},
      {Entartet, Entartet},           {Entartet, "(0,0,1)x-1"}, {"(0,0,1)x-1", Entartet},
  };
  for (const auto& Fall : Faelle) {
    TTestFenster Form;
    // Clears what the previous pair left in the global state.
    Rechenstand.A2 = {};
    EXPECT_EQ(Klick(Form, Fall.o1, Fall.o2), "");
    EXPECT_EQ(Form.Fehler, "Eingabefehler") << Fall.o1 << " / " << Fall.o2;
    // Header and closing lines only: the click ends normally and closes its block, but no case
    // line is written.
    EXPECT_EQ(Form.Log.size(), 3u) << Fall.o1 << " / " << Fall.o2;
  }
  TTestFenster Form;
  Klick(Form, Entartet, "(5,6,7)+r(1,0,0)");
  // 6 comes from "(5,6,7)"; no starting point used in the loop has it as its second number, so it
  // cannot be a leftover.
  EXPECT_EQ(Rechenstand.A2.y, 6);  // the line was read
}

// The line count tells where the fault struck: 1 after the header, 2 after the case line, 3 after
// the verdict. 1e400 already fails when stored as a double, whereas 1e200 is stored and fails only
// when squared. A zero normal gives 5 / 0, a division by zero, but 0 / 0 without a constant, an
// invalid operation.
TEST(Berechnen, ArithmetischeFehlerBeendenDenBefehl) {
  const struct {
    const char *o1, *o2, *Meldung;
    std::size_t Zeilen;
  } Faelle[] = {
      {"(0, 0, 0) x - 5", "(1,2,3)", "Gleitkommadivision durch Null.", 1},
      {"(0,0,0)x", "(1,2,3)", "Ungültige Gleitkommaoperation.", 1},
      {"(1e400,0,0)", "(0,0,0)", "Gleitkommaüberlauf.", 1},
      {"(1e200,0,0)", "(0,0,0)", "Gleitkommaüberlauf.", 2},
      {"(0,0,0)x-5", "(0,0,0)+r(1,0,0)", "Gleitkommadivision durch Null.", 3},
      {"(0,0,0)x-5", "(1,0,0)x-1", "Gleitkommadivision durch Null.", 2},
  };
  for (const auto& Fall : Faelle) {
    TTestFenster Form;
    EXPECT_EQ(Klick(Form, Fall.o1, Fall.o2), Fall.Meldung) << Fall.o1;
    EXPECT_EQ(Form.Log.size(), Fall.Zeilen) << Fall.o1;
    // An error ends the click before the closing lines, so the block stays open.
    EXPECT_NE(Form.Log.back(), " ");
  }
}

// Without a bracketed normal the conversion fails and the normal counts as zero, so the distance
// divides by zero. The label set while reading survives the later exception.
TEST(Berechnen, NormalformOhneNormaleMeldetFehler) {
  TTestFenster Form;
  EXPECT_EQ(Klick(Form, "x-5", "(1,2,3)"), "Gleitkommadivision durch Null.");
  EXPECT_EQ(Form.Fehler, "Fehler beim Umwandeln!");
}

// Positions count characters: a typed umlaut is one 8-bit character, and
// the header line keeps the text as typed.
TEST(Berechnen, EingabeAlsAchtBitText) {
  TTestFenster Form;
  Klick(Form, "ä(1,2,3)", "(4,6,3)√");
  // The form holds UTF-8, where ä takes two bytes; the stored text has the single byte E4. The
  // root sign has no such 8-bit character and becomes a question mark, yet the numbers are still
  // read.
  EXPECT_EQ(Rechenstand.Text1, "\xE4(1,2,3)");
  EXPECT_EQ(Rechenstand.Text2, "(4,6,3)?");
  EXPECT_EQ(Form.Log[0], "Punkt ä(1,2,3) *** Punkt (4,6,3)√");
  EXPECT_EQ(Form.Log[2], "Abstand: 5 LE");
}

// This locale uses a decimal comma, so number routines that follow it would stop reading at the
// point in 2.5 and print a comma. Both directions must stay independent of it.
TEST(Berechnen, DeutschesGebietsschema) {
  if (!std::setlocale(LC_ALL, "de_DE.UTF-8")) GTEST_SKIP() << "de_DE.UTF-8 is not installed";
  TTestFenster Form;
  Klick(Form, "(2.5, 0, 0)", "(0,0,0)");
  EXPECT_EQ(Form.Log[2], "Abstand: 2.5 LE");
  EXPECT_EQ(Form.Fehler, "");
  // The locale is process-wide; left in place it would carry over into later tests.
  std::setlocale(LC_ALL, "C");
}

// The case and the verdict come as values, as the log states them: none
// for two points and a plane that spans none, none where a fault came
// before its line, kept where the fault came after it.
TEST(Berechnen, FallUndUrteilAlsWerte) {
  const char* Entartet = "(0,0,0)+s(1,2,3)+t(2,4,6)";
  // A null case means that no case may be reported, and an empty optional that no verdict may be.
  const struct {
    const char *o1, *o2, *Fall;
    std::optional<TLage> Urteil;
    bool Fehler;
  } Faelle[] = {
      {"(1,2,3)", "(4,6,3)", "Zwei Punkte", std::nullopt, false},
      {"(1,2,3)", "(0,0,0)+r(1,2,3)", "Punkt-Gerade", TLage::auf, false},
      {"(0,0,0)+r(1,0,0)", "(0,3,4)", "Punkt-Gerade", TLage::ausserhalb, false},
      {"(1,1,1)", "(0,0,1)x-1", "Punkt-Ebene", TLage::in, false},
      {"(1,1,1)+s(1,0,0)+t(0,1,0)", "(0,0,5)", "Punkt-Ebene", TLage::ausserhalb, false},
      {"(0,0,0)+r(1,1,0)", "(2,2,0)+s(-3,-3,0)", "Zwei Geraden", TLage::identisch, false},
      {"(0,0,0)+r(1,1,0)", "(0,1,0)+s(2,2,0)", "Zwei Geraden", TLage::parallel, false},
      {"(0,0,0)+r(1,0,0)", "(0,1,1)+s(0,1,0)", "Zwei Geraden", TLage::windschief, false},
      {"(0,0,0)+r(1,0,0)", "(2,1,0)+s(0,1,0)", "Zwei Geraden", TLage::schneidend, false},
      {"(0,0,1)+r(1,0,0)", "(0,0,1)x-0", "Gerade - Ebene", TLage::parallel, false},
      {"(0,0,1)x-1", "(0,0,1)+r(1,1,0)", "Gerade - Ebene", TLage::in, false},
      {"(0,0,0)+r(0,0,1)", "(0,0,1)x-1", "Gerade - Ebene", TLage::schneidend, false},
      {"(0,0,1)x-1", "(0,0,2)x-5", "Zwei Ebenen", TLage::parallel, false},
      {"(0,0,1)x-1", "(0,0,0)+s(1,0,0)+t(0,1,0)", "Zwei Ebenen", TLage::parallel, false},
      {"(0,0,1)x-1", "(0,0,-2)x--2", "Zwei Ebenen", TLage::identisch, false},
      {"(0,0,1)x-1", "(1,0,0)x-1", "Zwei Ebenen", TLage::schneidend, false},
      {"(1,1,1)", Entartet, nullptr, std::nullopt, false},
      // |N| = 0: the distance divides by zero before the case line.
      {"(0,0,0)x-5", "(1,2,3)", nullptr, std::nullopt, true},
      // Parallel; |B - A|² = 1e600 overflows after the verdict line.
      {"(0,0,0)+r(1,0,0)", "(0,1e300,0)+s(1,0,0)", "Zwei Geraden", TLage::parallel, true},
      // The piercing parameter 1e306 / 1e-4 overflows before its line.
      {"(0,0,0)+r(0,0,1)", "(0,0,0.0001)x-1e306", "Gerade - Ebene", std::nullopt, true},
  };
  for (const auto& f : Faelle) {
    SCOPED_TRACE(std::string(f.o1) + " *** " + f.o2);
    TTestFenster Form(f.o1, f.o2);
    TRechnung R;
    // Stale values from an imagined earlier run: rows that expect none pass only if the
    // calculation resets both, even when it then throws.
    R.Fall = "alt";
    R.Urteil = TLage::windschief;
    bool Fehler = false;
    try {
      Berechnen(Form, R);
    } catch (const EFehler&) {
      Fehler = true;
    }
    EXPECT_EQ(Fehler, f.Fehler);
    // Converting to strings compares the text instead of the pointers, and the substitute word
    // avoids building a string from null.
    EXPECT_EQ(R.Fall ? std::string(R.Fall) : "keiner", f.Fall ? std::string(f.Fall) : "keiner");
    EXPECT_EQ(R.Urteil, f.Urteil);
    // The block ends with its last result line: the caller closes it.
    ASSERT_FALSE(Form.Log.empty());
    EXPECT_NE(Form.Log.back(), " ");
  }
}

// A pair with a figure or a sphere is only read: its block comes from the
// analysis, not from the evaluators, which would take the empty object of
// the figure's or the sphere's text for a point.
TEST(Berechnen, FigurUndKugelWerdenNurGelesen) {
  // The flag marks the row with the figure; the other row has the sphere, so exactly one of the
  // two queries below must hold.
  const struct {
    const char *Objekt1, *Objekt2;
    bool Figur;
  } Faelle[] = {
      {"(1, 2, 3)", "Dreieck ABC: A(4|0|0), B(0|4|0), C(0|0|4)", true},
      {"K: (x1 - 1)² + x2² + x3² = 4", "(1, 2, 3)", false},
  };
  for (const auto& F : Faelle) {
    TTestFenster Form;
    Form.Objekt1 = F.Objekt1;
    Form.Objekt2 = F.Objekt2;
    TRechnung R;
    // The call reports success although it leaves the log empty, without even a header, and names
    // no case.
    EXPECT_TRUE(Berechnen(Form, R)) << F.Objekt1;
    EXPECT_EQ(MitFigur(R.Lesung), F.Figur) << F.Objekt1;
    EXPECT_EQ(MitKugel(R.Lesung), !F.Figur) << F.Objekt1;
    EXPECT_TRUE(Form.Log.empty()) << F.Objekt1;
    EXPECT_EQ(R.Fall, nullptr) << F.Objekt1;
  }
}
