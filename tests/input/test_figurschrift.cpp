/*
 * Checks the reader that turns a typed figure, such as a triangle, pyramid or solid of three
 * edges, into its corners, names and edges. IstFigurtext decides from the start of the text
 * whether it is a figure's at all; FigurLesen then either fills a TFigurbau or returns false, with
 * a message in Ablehnung if the text was a figure's and with an empty one if it was not. Accepted
 * texts are compared through Liste, which writes names and numbers back as one string, and refused
 * ones by their exact message. A further test holds the corner numbers against SchulschriftLesen,
 * the reader for single points.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "input/figurschrift.h"
#include "input/schulschrift.h"
#include "zahlbautext.h"

using namespace zentavo::input;

namespace {

// "A(4|0|0) B(0|4|0)": names and triples side by side.
std::string Liste(const std::vector<std::string>& Namen, const std::vector<TZahlbauTripel>& Tripel) {
  // Names and triples are kept in two separate vectors, so they can differ in length. The loop
  // runs to the longer one and puts "?" for the side that has run out: three names with two
  // triples end in "C(?)", which fails the comparison instead of reading past the end.
  std::string Text;
  for (std::size_t k = 0; k < Namen.size() || k < Tripel.size(); ++k)
    Text += (k == 0 ? "" : " ") + (k < Namen.size() ? Namen[k] : "?") + "(" +
            (k < Tripel.size() ? Tripeltext(Tripel[k]) : "?") + ")";
  // Two empty vectors give an empty text, which is what figures without edges are compared with. A
  // corner that is still sought keeps its name and has an empty triple, as in "A() B(2|0|0)".
  return Text;
}

const TFigurart Dreieck = TFigurart::Dreieck, Viereck = TFigurart::Viereck, Pyramide = TFigurart::Pyramide,
                Tetraeder = TFigurart::Tetraeder, Spat = TFigurart::Spat;

// The rows are filled by position, and the fields with defaults may be left off at the end. A row
// that sets Kanten therefore has to write out false and -1 before it, and a new field anywhere but
// at the end would shift the values of existing rows.
const struct TFall {
  const char* Text;
  TFigurart Art;
  // What the keyword claims, taken over without checking the points: the row for Raute has sides
  // of length 2 and sqrt(2) and is still read as one. Spat, Quader and Würfel share one Art and
  // differ only here.
  TFigurklasse Behauptung;
  // Written as Liste writes it, not as typed: "1,5" comes back as 1.5, "½" as 1/2, the typographic
  // minus as "-", and 1/(2√3) as 1/2√3, whereas 1/2·√3 becomes 1√3/2. With a header the corners
  // stand in its order, otherwise in that of the text.
  const char* Ecken;
  // True only for a parallelogram given by three corners; other figures that lack a corner are
  // refused.
  bool VierteEcke = false;
  // Index of the sought corner in the header's order: for ABCD without B it is 1, and Ecken has an
  // empty place there. It stays -1 when nothing is sought, but also when three corners come
  // without a header; then VierteEcke is true and Ecken holds just the three.
  int Gesucht = -1;
  // Edges stay in the order of the text, and unnamed ones take the next free letter: "b = (0|1|0),
  // (1|0|0), (0|0|1)" gives b, a, c.
  const char* Kanten = "";
  // Tells a corner written in the text from the origin O(0|0|0) that is filled in when there is
  // none.
  bool MitEcke = false;
} Faelle[] = {
    // Triangles: a header, points alone, the sign Δ in both forms.
    {"Dreieck ABC: A(4|0|0), B(0|4|0), C(0|0|4)", Dreieck, TFigurklasse::keine, "A(4|0|0) B(0|4|0) C(0|0|4)"},
    {"Dreieck A(4|0|0) B(0|4|0) C(0|0|4)", Dreieck, TFigurklasse::keine, "A(4|0|0) B(0|4|0) C(0|0|4)"},
    {"ΔABC: A(1|0|0); B(0|1|0); C(0|0|1)", Dreieck, TFigurklasse::keine, "A(1|0|0) B(0|1|0) C(0|0|1)"},
    {"∆ABC: A(1|0|0) B(0|1|0) C(0|0|1).", Dreieck, TFigurklasse::keine, "A(1|0|0) B(0|1|0) C(0|0|1)"},
    {"Dreieck: A(1|0|0), B(0|1|0), C(0|0|1)", Dreieck, TFigurklasse::keine, "A(1|0|0) B(0|1|0) C(0|0|1)"},
    {" Dreieck A B C : A ( 1 | 0 | 0 ) , B(0|1|0)C(0|0|1)", Dreieck, TFigurklasse::keine, "A(1|0|0) B(0|1|0) C(0|0|1)"},
    // Every point form, stored in the header's order whatever the text's.
    {"Dreieck PQR: Q = (1,5 | 2 | −3), P(1; 2; 3), R: (3/2 | √2 | 2√3)", Dreieck, TFigurklasse::keine,
     "P(1|2|3) Q(1.5|2|-3) R(3/2|√2|2√3)"},
    {"Dreieck ABC: A(1, 2.5, 3), B(1/(2√3) | ½ | sqrt(2)), C(−0 | 1e2 | 1/2·√3)", Dreieck, TFigurklasse::keine,
     "A(1|2.5|3) B(1/2√3|1/2|√2) C(-0|1e2|1√3/2)"},
    // Unnamed points take the header's names that no point carries.
    {"Dreieck ABC: (1|0|0), (0|1|0), (0|0|1)", Dreieck, TFigurklasse::keine, "A(1|0|0) B(0|1|0) C(0|0|1)"},
    {"Dreieck ABC: C(0|0|1), (1|0|0), (0|1|0)", Dreieck, TFigurklasse::keine, "A(1|0|0) B(0|1|0) C(0|0|1)"},
    {"Dreieck ABC: (1|0|0), C(0|0|1), (0|1|0)", Dreieck, TFigurklasse::keine, "A(1|0|0) B(0|1|0) C(0|0|1)"},
    // Names with digits, subscripts and primes.
    {"Dreieck P1P2P3: P₂(0|1|0), P_3(0|0|1), P1(1|0|0)", Dreieck, TFigurklasse::keine, "P1(1|0|0) P2(0|1|0) P3(0|0|1)"},
    {"Dreieck A'B'C': A'(1|0|0), B′(0|1|0), C'(0|0|1)", Dreieck, TFigurklasse::keine, "A'(1|0|0) B'(0|1|0) C'(0|0|1)"},
    // Without a header: the names written, else A, B, C free in turn.
    {"Dreieck (1|0|0), (0|1|0), (0|0|1)", Dreieck, TFigurklasse::keine, "A(1|0|0) B(0|1|0) C(0|0|1)"},
    {"Dreieck E(1|0|0) F(0|1|0) G(0|0|1)", Dreieck, TFigurklasse::keine, "E(1|0|0) F(0|1|0) G(0|0|1)"},
    {"Dreieck (1|0|0), A(0|1|0), (0|0|1)", Dreieck, TFigurklasse::keine, "B(1|0|0) A(0|1|0) C(0|0|1)"},
    {"Dreieck A: (1|0|0), B: (0|1|0), C: (0|0|1)", Dreieck, TFigurklasse::keine, "A(1|0|0) B(0|1|0) C(0|0|1)"},
    // Quadrilaterals and the classes their keywords claim.
    {"Viereck ABCD: A(0|0|0), B(2|0|0), C(2|1|0), D(0|1|0)", Viereck, TFigurklasse::keine,
     "A(0|0|0) B(2|0|0) C(2|1|0) D(0|1|0)"},
    {"Parallelogramm ABCD: A(0|0|0), B(2|0|0), C(3|1|0), D(1|1|0)", Viereck, TFigurklasse::Parallelogramm,
     "A(0|0|0) B(2|0|0) C(3|1|0) D(1|1|0)"},
    {"Rechteck ABCD: A(0|0|0), B(2|0|0), C(2|1|0), D(0|1|0)", Viereck, TFigurklasse::Rechteck,
     "A(0|0|0) B(2|0|0) C(2|1|0) D(0|1|0)"},
    {"Raute A(0|0|0) B(2|0|0) C(3|1|0) D(1|1|0)", Viereck, TFigurklasse::Raute, "A(0|0|0) B(2|0|0) C(3|1|0) D(1|1|0)"},
    {"Quadrat EFGH: E(0|0|0), F(1|0|0), G(1|1|0), H(0|1|0)", Viereck, TFigurklasse::Quadrat,
     "E(0|0|0) F(1|0|0) G(1|1|0) H(0|1|0)"},
    {"Trapez ABCD: A(0|0|0), B(4|0|0), C(3|1|0), D(1|1|0)", Viereck, TFigurklasse::Trapez,
     "A(0|0|0) B(4|0|0) C(3|1|0) D(1|1|0)"},
    {"Drachenviereck ABCD: A(0|0|0), B(1|−1|0), C(3|0|0), D(1|1|0)", Viereck, TFigurklasse::Drachenviereck,
     "A(0|0|0) B(1|-1|0) C(3|0|0) D(1|1|0)"},
    // A named parallelogram of three corners: the fourth, wherever it is,
    // is sought.
    {"Parallelogramm ABCD: B(2|0|0), C(3|1|0), D(1|1|0)", Viereck, TFigurklasse::Parallelogramm,
     "A() B(2|0|0) C(3|1|0) D(1|1|0)", true, 0},
    {"Parallelogramm ABCD: A(0|0|0), C(3|1|0), D(1|1|0)", Viereck, TFigurklasse::Parallelogramm,
     "A(0|0|0) B() C(3|1|0) D(1|1|0)", true, 1},
    {"Parallelogramm ABCD: D(1|1|0), A(0|0|0), B(2|0|0)", Viereck, TFigurklasse::Parallelogramm,
     "A(0|0|0) B(2|0|0) C() D(1|1|0)", true, 2},
    {"Parallelogramm ABCD: A(0|0|0), B(2|0|0), C(3|1|0)", Viereck, TFigurklasse::Parallelogramm,
     "A(0|0|0) B(2|0|0) C(3|1|0) D()", true, 3},
    {"Parallelogramm ABCD: (0|0|0), (2|0|0), (3|1|0)", Viereck, TFigurklasse::Parallelogramm,
     "A(0|0|0) B(2|0|0) C(3|1|0) D()", true, 3},
    // Three corners without a header: every fourth corner is sought.
    {"Parallelogramm A(0|0|0), B(2|0|0), E(3|1|0)", Viereck, TFigurklasse::Parallelogramm, "A(0|0|0) B(2|0|0) E(3|1|0)",
     true, -1},
    {"Parallelogramm (0|0|0); (2|0|0); (3|1|0)", Viereck, TFigurklasse::Parallelogramm, "A(0|0|0) B(2|0|0) C(3|1|0)",
     true, -1},
    // Pyramids with a base of three and of four, the apex last.
    {"Pyramide ABCS: A(0|0|0), B(4|0|0), C(0|4|0), S(1|1|3)", Pyramide, TFigurklasse::keine,
     "A(0|0|0) B(4|0|0) C(0|4|0) S(1|1|3)"},
    {"Pyramide ABCDS: S(2|2|5), A(0|0|0), B(4|0|0), C(4|4|0), D(0|4|0)", Pyramide, TFigurklasse::keine,
     "A(0|0|0) B(4|0|0) C(4|4|0) D(0|4|0) S(2|2|5)"},
    {"Pyramide A(0|0|0) B(4|0|0) C(4|4|0) D(0|4|0) (2|2|5)", Pyramide, TFigurklasse::keine,
     "A(0|0|0) B(4|0|0) C(4|4|0) D(0|4|0) S(2|2|5)"},
    {"Pyramide (0|0|0), (4|0|0), (0|4|0), (1|1|3)", Pyramide, TFigurklasse::keine,
     "A(0|0|0) B(4|0|0) C(0|4|0) S(1|1|3)"},
    {"Pyramide (0|0|0), (4|0|0), (0|4|0), T(1|1|3)", Pyramide, TFigurklasse::keine,
     "A(0|0|0) B(4|0|0) C(0|4|0) T(1|1|3)"},
    {"Tetraeder ABCD: A(0|0|0), B(1|0|0), C(0|1|0), D(0|0|1)", Tetraeder, TFigurklasse::keine,
     "A(0|0|0) B(1|0|0) C(0|1|0) D(0|0|1)"},
    // Solids of three edges, with their corner or at the origin.
    {"Spat: a = (2|1|2), b = (−1|2|0), c = (4|2|−5)", Spat, TFigurklasse::keine, "O(0|0|0)", false, -1,
     "a(2|1|2) b(-1|2|0) c(4|2|-5)"},
    {"Spat: a⃗ = (2|1|2), b⃗ = (−1|2|0), c⃗ = (4|2|−5) mit Ecke A(1|1|1)", Spat, TFigurklasse::keine, "A(1|1|1)", false,
     -1, "a(2|1|2) b(-1|2|0) c(4|2|-5)", true},
    {"Quader: u = (2|0|0); v = (0|3|0); w = (0|0|1), mit Ecke P(1; 2; 3)", Spat, TFigurklasse::Quader, "P(1|2|3)",
     false, -1, "u(2|0|0) v(0|3|0) w(0|0|1)", true},
    {"Würfel: a = (2|0|0), b = (0|2|0), c = (0|0|2).", Spat, TFigurklasse::Wuerfel, "O(0|0|0)", false, -1,
     "a(2|0|0) b(0|2|0) c(0|0|2)"},
    {"Wuerfel (2|0|0) (0|2|0) (0|0|2) mit Ecke (1,5|1|1)", Spat, TFigurklasse::Wuerfel, "A(1.5|1|1)", false, -1,
     "a(2|0|0) b(0|2|0) c(0|0|2)", true},
    {"Spat: b = (0|1|0), (1|0|0), (0|0|1)", Spat, TFigurklasse::keine, "O(0|0|0)", false, -1,
     "b(0|1|0) a(1|0|0) c(0|0|1)"},
};

}  // namespace

// What each form reads: the figure, its claim, its corners in order with
// their names and numbers as written, and a Spat's edges.
TEST(Figurschrift, FormenUndEcken) {
  for (const TFall& Fall : Faelle) {
    // New for each row, so that nothing read from one text can pass for the result of the next.
    TFigurbau F;
    std::string Ablehnung;
    EXPECT_TRUE(IstFigurtext(Fall.Text)) << Fall.Text;
    // An ASSERT, because the comparisons below say nothing about a figure that was not read. It
    // leaves the whole test, so the rows after the first unread text are not run.
    ASSERT_TRUE(FigurLesen(Fall.Text, F, Ablehnung)) << Fall.Text << "\n" << Ablehnung;
    EXPECT_EQ(Ablehnung, "") << Fall.Text;
    EXPECT_EQ(F.Art, Fall.Art) << Fall.Text;
    EXPECT_EQ(F.Behauptung, Fall.Behauptung) << Fall.Text;
    // Names and numbers are compared in one string, so corners that carry the right numbers under
    // swapped names are noticed too.
    EXPECT_EQ(Liste(F.Namen, F.Ecken), Fall.Ecken) << Fall.Text;
    EXPECT_EQ(F.VierteEcke, Fall.VierteEcke) << Fall.Text;
    EXPECT_EQ(F.Gesucht, Fall.Gesucht) << Fall.Text;
    EXPECT_EQ(Liste(F.Kantennamen, F.Kanten), Fall.Kanten) << Fall.Text;
    EXPECT_EQ(F.MitEcke, Fall.MitEcke) << Fall.Text;
  }
}

// A corner's numbers are those the point reader builds from the same
// point: the same terms under the same rule.
TEST(Figurschrift, EckenWieDerPunktleser) {
  // The comma has two roles here: in "(1,5 | 2 | −3)" it is the decimal sign, in "(1, 2.5, −3e2)"
  // it separates the coordinates. The other forms add fractions, roots, a signed zero and an
  // explicit plus.
  const char* Punkte[] = {
      "(1,5 | 2 | −3)",  "(3/2 | √2 | 2√3)", "(1; 2; 3)", "(1, 2.5, −3e2)", "(1/(2√3) | ½√3 | sqrt(8)/2)",
      "(−0 | +1 | 2·√3)"};
  for (const char* Punkt : Punkte) {
    // The point under test is always corner A and so ends up in Ecken[0]; B and C only complete
    // the triangle.
    const std::string Text = std::string("Dreieck A") + Punkt + " B(0|1|0) C(0|0|1)";
    TFigurbau F;
    std::string Ablehnung;
    TObjektbau O;
    ASSERT_TRUE(FigurLesen(Text, F, Ablehnung)) << Text << "\n" << Ablehnung;
    // Both reads must have succeeded before the loop indexes into their results, hence ASSERT here
    // as well.
    ASSERT_TRUE(SchulschriftLesen(std::string("P") + Punkt, O)) << Punkt;
    for (int i = 0; i < 3; ++i) {
      EXPECT_EQ(Zahltext(F.Ecken[0][i]), Zahltext(O.T[0][i])) << Punkt << " " << i;
      // Compared separately from the text, so that two numbers which print alike but were built
      // under different rules still count as different.
      EXPECT_EQ(F.Ecken[0][i].Regel, O.T[0][i].Regel) << Punkt << " " << i;
    }
  }
}

// Only a text that starts with a keyword as a whole word is a figure's; any
// other is neither read nor refused.
TEST(Figurschrift, NurMitSchluesselwort) {
  // The keyword alone is enough, even where reading would be refused afterwards: "Dreieck" without
  // points is in the table of refusals below. Digits, brackets, hyphens and other punctuation end
  // the word, leading blanks and a zero-width space are passed over, and the sign Δ may be
  // followed directly by the names.
  const char* Figurtexte[] = {"Dreieck",
                              "  Dreieck ABC",
                              "Dreieck:",
                              "Δ",
                              "ΔABC",
                              "∆ABC",
                              "Spat:",
                              "Würfel(",
                              "Wuerfel 1",
                              "\u200BDreieck ABC",
                              "Dreieck1",
                              "Pyramide-ABCS",
                              "Quader",
                              "Tetraeder\tABCD",
                              "Drachenviereck A",
                              "Trapez,",
                              "Raute ABCD",
                              "Quadrat.",
                              "Rechteck ABCD",
                              "Parallelogramm",
                              "Viereck ABCD"};
  for (const char* Text : Figurtexte) EXPECT_TRUE(IstFigurtext(Text)) << Text;
  // A further letter makes it another word, also one outside ASCII as in "Dreieckä" or "Quadratα".
  // Case counts, and the keyword must come first, so "dreieck ABC" and "x Dreieck" are not figures
  // however complete the rest is.
  const char* Andere[] = {"Dreiecke ABC: A(1|0|0), B(0|1|0), C(0|0|1)",
                          "Dreieckä",
                          "Spatz",
                          "Würfelzucker",
                          "Quadratα",
                          "dreieck ABC: A(1|0|0), B(0|1|0), C(0|0|1)",
                          "Drei eck",
                          "P(1|2|3)",
                          "x Dreieck",
                          "E: 2x1 + 3x2 − x3 = 5",
                          "(1,2,3)",
                          ""};
  for (const char* Text : Andere) {
    EXPECT_FALSE(IstFigurtext(Text)) << Text;
    TFigurbau F;
    // Starts with old content to show that the call clears it. FigurLesen returns false both for a
    // foreign text and for a faulty figure, and the empty message is what tells a caller that the
    // text belongs to another reader.
    std::string Ablehnung = "alt";
    EXPECT_FALSE(FigurLesen(Text, F, Ablehnung)) << Text;
    EXPECT_EQ(Ablehnung, "") << Text;
  }
}

// A figure text that does not read is refused with a message naming the
// fault: a corner foreign to the header, named twice, missing, too few or
// too many points or edges, a point that does not read.
TEST(Figurschrift, Ablehnung) {
  // Whether a missing corner is named or the points are counted depends on the points given. With
  // A and C alone, both named, the message says that B and D are missing; with A, B and an unnamed
  // third point it cannot say which corner is absent and gives the numbers, four expected and
  // three found.
  const struct {
    // The message names the figure in its standard form, so ΔABC appears as "Dreieck ABC" and
    // Wuerfel as "Würfel". Positions count from 1 over the whole text, keyword included: in the
    // text with "B(0|4)" the bracket that comes too early is character 29.
    const char *Text, *Meldung;
  } Faelle[] = {
      {"Dreieck ABC: A(4|0|0), B(0|4|0), D(0|0|4)", "Dreieck ABC: der Punkt D gehört nicht zum Dreieck ABC"},
      {"ΔABC: A(4|0|0), B(0|4|0), D(0|0|4)", "Dreieck ABC: der Punkt D gehört nicht zum Dreieck ABC"},
      {"Pyramide ABCS: A(0|0|0), B(4|0|0), C(0|4|0), T(1|1|3)",
       "Pyramide ABCS: der Punkt T gehört nicht zur Pyramide ABCS"},
      {"Dreieck ABC: A(4|0|0), A(0|4|0), B(0|0|4)", "Dreieck ABC: der Punkt A ist zweimal angegeben"},
      {"Dreieck A(1|0|0), A(0|1|0), B(0|0|1)", "Dreieck: der Punkt A ist zweimal angegeben"},
      {"Dreieck ABA: A(1|0|0), B(0|1|0), (0|0|1)", "Dreieck ABA: der Name nennt die Ecke A zweimal"},
      {"Dreieck ABC: A(4|0|0), B(0|4|0)", "Dreieck ABC: Punkt C fehlt"},
      {"Viereck ABCD: A(0|0|0), C(2|1|0)", "Viereck ABCD: Punkte B und D fehlen"},
      {"Quadrat ABCD: A(0|0|0), B(1|0|0), C(1|1|0)", "Quadrat ABCD: Punkt D fehlt"},
      {"Viereck ABCD: A(0|0|0), B(2|0|0), (2|1|0)", "Viereck ABCD: vier Punkte erwartet, drei gefunden"},
      {"Viereck ABCD: A(0|0|0), B(2|0|0), C(2|1|0), D(0|1|0), (1|1|1)",
       "Viereck ABCD: vier Punkte erwartet, fünf gefunden"},
      {"Dreieck (1|0|0), (0|1|0)", "Dreieck: drei Punkte erwartet, zwei gefunden"},
      {"Dreieck", "Dreieck: drei Punkte erwartet, keiner gefunden"},
      {"Dreieck ABC:", "Dreieck ABC: drei Punkte erwartet, keiner gefunden"},
      {"Tetraeder A(0|0|0)", "Tetraeder: vier Punkte erwartet, einer gefunden"},
      {"Pyramide (0|0|0), (4|0|0), (0|4|0)", "Pyramide: vier oder fünf Punkte erwartet, drei gefunden"},
      {"Pyramide (0|0|0) (4|0|0) (4|4|0) (0|4|0) (2|2|5) (2|2|6)",
       "Pyramide: vier oder fünf Punkte erwartet, sechs gefunden"},
      {"Parallelogramm ABCD: A(0|0|0), B(2|0|0)", "Parallelogramm ABCD: drei oder vier Punkte erwartet, zwei gefunden"},
      {"Parallelogramm (0|0|0), (2|0|0)", "Parallelogramm: drei oder vier Punkte erwartet, zwei gefunden"},
      {"Dreieck ABCD: A(1|0|0), B(0|1|0), C(0|0|1)", "Dreieck ABCD: ein Dreieck hat drei Ecken, der Name nennt vier"},
      {"Raute ABC: A(0|0|0), B(2|0|0), C(3|1|0)", "Raute ABC: eine Raute hat vier Ecken, der Name nennt drei"},
      {"Pyramide AB: A(0|0|0), B(4|0|0)", "Pyramide AB: eine Pyramide hat vier oder fünf Ecken, der Name nennt zwei"},
      {"Spat: a = (1|0|0), b = (0|1|0)", "Spat: drei Kanten erwartet, zwei gefunden"},
      {"Spat: a = (1|0|0), b = (0|1|0), c = (0|0|1), d = (1|1|1)", "Spat: drei Kanten erwartet, vier gefunden"},
      {"Würfel: a = (1|0|0)", "Würfel: drei Kanten erwartet, eine gefunden"},
      {"Wuerfel", "Würfel: drei Kanten erwartet, keine gefunden"},
      {"Quader: a = (2|0|0), a = (0|3|0), c = (0|0|1)", "Quader: die Kante a ist zweimal angegeben"},
      // A point that does not read: where and what was expected, as for
      // any text of the school notation.
      {"Dreieck ABC: A(4|0|0), B(0|4), C(0|0|4)",
       "Schulschreibweise nicht erkannt ab Zeichen 29: „), C(0|0|4)“ – erwartet: „|“"},
      {"Dreieck ABC: A(4|0|0), B(0|4|x), C(0|0|4)",
       "Schulschreibweise nicht erkannt ab Zeichen 30: „x), C(0|0|4)“ – erwartet: Zahl"},
      {"Dreieck ABC: A(4|0|0), B(0|4|0), C(0|0|4) und mehr",
       "Schulschreibweise nicht erkannt ab Zeichen 43: „und mehr“ – erwartet: „(“ oder Textende"},
      {"Spat: a = (1|0|0), b = (0|1|0), c = (0|0|1) mit Punkt A(1|1|1)",
       "Schulschreibweise nicht erkannt ab Zeichen 45: „mit Punkt A(1|1|1)“ – erwartet: „(“, „mit Ecke“ oder "
       "Textende"},
      {"Spat: a = (1|0|0), b = (0|1|0), c = (0|0|1) mit Ecke",
       "Schulschreibweise nicht erkannt: der Text endet zu früh – erwartet: „(“"},
      {"Dreieck ABC: A(1/2√3|0|0), B(0|1|0), C(0|0|1)",
       "„1/2√3“ bei Zeichen 16 ist mehrdeutig: für (1/2)·√3 schreiben Sie „1/2·√3“, für 1/(2·√3) „1/(2√3)“"},
      {"Dreieck A(1 2|0|0), B(0|1|0), C(0|0|1)",
       "Leerzeichen in einer Zahl bei Zeichen 12: „1 2“ – eine Zahl wird ohne Leerzeichen geschrieben"},
  };
  for (const auto& Fall : Faelle) {
    TFigurbau F;
    std::string Ablehnung;
    // Still a figure's text: a fault further on must not turn it into one that is simply not meant
    // for this reader.
    EXPECT_TRUE(IstFigurtext(Fall.Text)) << Fall.Text;
    EXPECT_FALSE(FigurLesen(Fall.Text, F, Ablehnung)) << Fall.Text;
    // The full wording is compared, so a changed phrase, article or quotation mark in a message
    // has to be changed in the table too.
    EXPECT_EQ(Ablehnung, Fall.Meldung) << Fall.Text;
  }
}
