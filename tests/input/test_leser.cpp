/*
 * Pins down how typed formulas become numbers, vectors, lines and planes. It starts with the text
 * helpers and the number grammar and goes on to TripelLesen, GeradeLesen, EbeneNFLesen and
 * EbenePFLesen, ending with the conversion to Windows-1252. The vector readers fill their
 * reference arguments and report a bad number to a window object that is never passed to them, so
 * a test creates a TTestFenster before the call and looks at its Fehler afterwards. The tables
 * also fix the results of odd or broken input.
 */
#include <gtest/gtest.h>

#include <cmath>

#include "base/fehler.h"
#include "base/rechenstand.h"
#include "base/zeichensatz.h"
#include "input/leser.h"
#include "testfenster.h"

using namespace zentavo::base;
using namespace zentavo::input;

namespace {

// In the notation "w" takes a root, so "w2" has to give exactly this double.
const double W2 = std::sqrt(2.0);
const char* const Umwandlungsfehler = "Fehler beim Umwandeln!";

// Compares exactly, without a tolerance, and prints the row's text with a failure. A component of
// minus zero passes as 0.
void ErwarteVektor(TVektor Ist, TVektor Soll, const std::string& Text) {
  EXPECT_EQ(Ist.x, Soll.x) << Text;
  EXPECT_EQ(Ist.y, Soll.y) << Text;
  EXPECT_EQ(Ist.z, Soll.z) << Text;
}

}  // namespace

TEST(Texte, StreckenAnDenRaendern) {
  // Positions count from 1. A start of 0 is treated as 1 and keeps the full length, hence "ab" and
  // not "a"; a length past the end is cut, and a negative one gives nothing.
  EXPECT_EQ(Kopie("abcdef", 0, 2), "ab");
  EXPECT_EQ(Kopie("abcdef", 5, 10), "ef");
  EXPECT_EQ(Kopie("abcdef", 7, 1), "");
  EXPECT_EQ(Kopie("abcdef", 2, -1), "");
  EXPECT_EQ(Kopie("", 1, 1), "");
  // Unlike Kopie, Entfernen does nothing when the start is 0: {0, 2} leaves the text whole. Code
  // that pairs the two can't rely on the same treatment of the left edge.
  const struct {
    int i, n;
    const char* Rest;
  } Entfernungen[] = {{1, 2, "cdef"}, {5, 10, "abcd"}, {0, 2, "abcdef"}, {7, 1, "abcdef"}, {2, 0, "abcdef"}};
  for (const auto& e : Entfernungen) {
    Text s = "abcdef";
    Entfernen(s, e.i, e.n);
    EXPECT_EQ(s, e.Rest) << e.i << "," << e.n;
  }
  // The result is a position in the whole text, not counted from the start of the search: from 4
  // the second "c" is found at 6. 0 means not found, and a start below 1 searches from the
  // beginning.
  EXPECT_EQ(ZeichenSuchen(1, 'c', "abcabc"), 3);
  EXPECT_EQ(ZeichenSuchen(4, 'c', "abcabc"), 6);
  EXPECT_EQ(ZeichenSuchen(-3, 'a', "abcabc"), 1);
  EXPECT_EQ(ZeichenSuchen(7, 'c', "abcabc"), 0);
  EXPECT_EQ(ZeichenSuchen(1, 'x', "abcabc"), 0);
  EXPECT_FALSE(ZeichenIst("abc", 0, 'a'));
  // Position 4 lies just past "abc"; the terminating zero must not count as a character of the
  // text.
  EXPECT_FALSE(ZeichenIst("abc", 4, '\0'));
}

TEST(Zahlen, Grammatik) {
  // The grammar is generous about missing digits ("." is 0, "2e" is 2) but takes neither a comma
  // nor a tab. Too small a number becomes 0 and is valid, too large a one is refused. 1e400 must
  // still read, so Erweitert needs more range than a double.
  const struct {
    const char* Text;
    bool Gueltig;
    long double Wert;
  } Faelle[] = {
      {"5", true, 5},         {".5", true, 0.5L},      {"5.", true, 5},
      {".", true, 0},         {"2e", true, 2},         {"+1", true, 1},
      {"-3E-1", true, -0.3L}, {"2e1", true, 20},       {"1e-400", true, 1e-400L},
      {"1e-5000", true, 0},   {"1e400", true, 1e400L}, {"  7  ", true, 7},
      {"", false, 0},         {"-", false, 0},         {"e5", false, 0},
      {"1,5", false, 0},      {"1\t", false, 0},       {"1.2.3", false, 0},
      {"++1", false, 0},      {"1e5000", false, 0},    {"0x10", false, 0},
      {"inf", false, 0},      {"nan", false, 0},       {"1e+-2", false, 0},
  };
  for (const auto& Fall : Faelle) {
    // No row expects 42, so a call that returns true without storing a number is caught. For
    // refused texts the value isn't checked.
    Erweitert Wert = 42;
    EXPECT_EQ(ZahlUmwandeln(Fall.Text, Wert), Fall.Gueltig) << Fall.Text;
    if (Fall.Gueltig) {
      EXPECT_EQ(Wert, Fall.Wert) << Fall.Text;
    }
  }
}

TEST(Zahlen, UnabhaengigVomGebietsschema) {
  // The German locale has a decimal comma, which C library functions such as strtod follow; the
  // reader must keep to the point regardless.
  if (!setlocale(LC_ALL, "de_DE.UTF-8")) GTEST_SKIP() << "de_DE.UTF-8 is not installed";
  Erweitert Wert = 0;
  EXPECT_TRUE(ZahlUmwandeln("2.5", Wert));
  EXPECT_EQ(Wert, 2.5L);
  EXPECT_FALSE(ZahlUmwandeln("2,5", Wert));
  // The locale belongs to the whole process, so it is set back for the tests that follow. The
  // checks above are EXPECT, not ASSERT, so a failure there still gets to this line.
  setlocale(LC_ALL, "C");
}

TEST(Leser, Tripel) {
  // A part that can't be converted becomes 0 while the readable ones are kept: "(1,a,3)" gives 1,
  // 0, 3 and an error. The comma separates components, so "(1,5,2,3)" isn't read as 1.5, 2, 3.
  const struct {
    const char* Text;
    TVektor Soll;
    bool Fehler;
  } Faelle[] = {
      {"(1,2,3)", {1, 2, 3}, false},
      {"-(1,2,3)", {-1, -2, -3}, false},
      {"--(1,2,3)", {-1, -2, -3}, false},
      {"x(1,2,3)", {1, 2, 3}, false},
      {"(+1,2e1,-3E-1)", {1, 20, -0.3}, false},
      {"(.5,5.,.)", {0.5, 5, 0}, false},
      {"(w2,2w,w9)", {W2, W2, 3}, false},
      {"(-w2,0,0)", {W2, 0, 0}, false},
      {"-(w2,0,0)", {-W2, 0, 0}, false},
      {"1,2,3)", {1, 2, 3}, false},
      {"(1,2,3)+(4,5,6)", {1, 2, 3}, false},
      {"(1e-400,0,0)", {0, 0, 0}, false},
      {"(1,2)", {1, 0, 2}, true},
      {"(1,2,3", {1, 2, 0}, true},
      {"(1,2,3,4)", {1, 2, 0}, true},
      {"(1;2;3)", {0, 0, 0}, true},
      {"(1,a,3)", {1, 0, 3}, true},
      {"(w,0,0)", {0, 0, 0}, true},
      {"(ww2,0,0)", {0, 0, 0}, true},
      {"(1,5,2,3)", {1, 5, 0}, true},
      {"", {0, 0, 0}, true},
  };
  for (const auto& Fall : Faelle) {
    TTestFenster Form;
    // The 9s show up if a component is left unwritten; even a failed one has to be set to 0.
    TVektor V{9, 9, 9};
    const Text Vorher = Fall.Text;
    TripelLesen(Fall.Text, V);
    ErwarteVektor(V, Fall.Soll, Fall.Text);
    EXPECT_EQ(Form.Fehler, Fall.Fehler ? Umwandlungsfehler : "") << Fall.Text;
    EXPECT_EQ(Form.ArtenSind, !Fall.Fehler) << Fall.Text;
  }
}

TEST(Leser, TripelUeberDenDoubleBereichIstUeberlauf) {
  TTestFenster Form;
  TVektor V;
  // 1e400 passes the number grammar but doesn't fit a double, so this throws instead of reporting,
  // whereas "(1e-400,0,0)" quietly becomes 0. In the next line the root, 1e200, would fit, yet the
  // throw is expected there too: the limit applies to the number before its root.
  EXPECT_THROW(TripelLesen("(1e400,0,0)", V), EUeberlauf);
  EXPECT_THROW(TripelLesen("(0,0,w1e400)", V), EUeberlauf);
}

TEST(Leser, Gerade) {
  // A is the position and U the direction, whichever comes first in the text. Signs before and
  // after the letter combine, so "-r-(3,4,5)" gives (3,4,5) again. If the direction can't be read,
  // A is kept and U is zero with the error report.
  const struct {
    const char* Text;
    TVektor A, U;
    bool Fehler;
  } Faelle[] = {
      {"(1,2,3)+r(3,4,-5.3)", {1, 2, 3}, {3, 4, -5.3}, false},
      {"(1,2,3)-r(3,4,-5.3)", {1, 2, 3}, {-3, -4, 5.3}, false},
      {"-(1,2,3)+r(3,4,-5.3)", {-1, -2, -3}, {3, 4, -5.3}, false},
      {"(1,2,3)+r-(3,4,5)", {1, 2, 3}, {-3, -4, -5}, false},
      {"(1,2,3)-r-(3,4,5)", {1, 2, 3}, {3, 4, 5}, false},
      {"(1,2,3)+2r(3,4,5)", {1, 2, 3}, {3, 4, 5}, false},
      {"(1,2,3)-2r(3,4,5)", {1, 2, 3}, {3, 4, 5}, false},
      {"2r(3,4,5)+(1,2,3)", {1, 2, 3}, {3, 4, 5}, false},
      {"(1,2,3)r(4,5,6)", {1, 2, 3}, {4, 5, 6}, false},
      {"r(3,4,-5.3)+(1,2,3)", {1, 2, 3}, {3, 4, -5.3}, false},
      {"r(3,4,-5.3)-(1,2,3)", {-1, -2, -3}, {3, 4, -5.3}, false},
      {"-r(3,4,-5.3)+(1,2,3)", {1, 2, 3}, {-3, -4, 5.3}, false},
      {"-r(3,4,-5.3)-(1,2,3)", {-1, -2, -3}, {-3, -4, 5.3}, false},
      {"(1,2,3)+v(w2,0,-w2)", {1, 2, 3}, {W2, 0, W2}, false},
      {"(1,2,3)+r(1,0,0)+r(0,1,0)", {1, 2, 3}, {1, 0, 0}, false},
      {"r(1,2,3)", {1, 2, 3}, {1, 2, 3}, false},
      {"(1,2,3)+r", {1, 2, 3}, {0, 0, 0}, true},
      {"(1,2,3)+(4,5,6)r", {1, 2, 3}, {0, 0, 0}, true},
  };
  for (const auto& Fall : Faelle) {
    TTestFenster Form;
    TVektor A, U;
    const Text s = Fall.Text;
    GeradeLesen(s, A, U);
    // The reader rearranges texts that begin with the direction, but the caller's string must come
    // back unchanged.
    EXPECT_EQ(s, Fall.Text);
    ErwarteVektor(A, Fall.A, std::string(Fall.Text) + " A");
    ErwarteVektor(U, Fall.U, std::string(Fall.Text) + " U");
    EXPECT_EQ(Form.Fehler, Fall.Fehler ? Umwandlungsfehler : "") << Fall.Text;
  }
}

TEST(Leser, GeradeVerschiebtHoechstens80Zeichen) {
  TTestFenster Form;
  TVektor A, U;
  // The position has 83 characters: the bracket, 76 zeros and the six of "1,2,3)". Moving at most
  // 80 cuts off its end, so y and z are lost and read as 0 with an error, while the direction
  // stays intact.
  GeradeLesen("r(1,0,0)+(" + std::string(76, '0') + "1,2,3)", A, U);
  ErwarteVektor(A, {1, 0, 0}, "A");
  ErwarteVektor(U, {1, 0, 0}, "U");
  EXPECT_EQ(Form.Fehler, Umwandlungsfehler);
}

// The line reader adds up the positions of all five parameter letters. In a
// text of 430 million characters with all five at its end that sum passes
// 2^31; it must still lie past the text, as in a short text: no move to the
// front, the whole text removed before the direction, so the direction
// reads as zero with the conversion report.
TEST(Leser, GeradeInEinemTextUeberDenIntBereich) {
  // Five positions of about 430 million add up to 2.15 billion, just above 2^31 = 2,147,483,648. A
  // filling below about 429.5 million would no longer reach the case, and the text alone takes
  // some 430 MB of memory.
  const std::size_t Fuellung = 430'000'000;
  TTestFenster Form;
  TVektor A, U;
  GeradeLesen("(1,2,3)+" + std::string(Fuellung, '0') + "rstuv(1,1,1)", A, U);
  ErwarteVektor(A, {1, 2, 3}, "A");
  ErwarteVektor(U, {0, 0, 0}, "U");
  EXPECT_EQ(Form.Fehler, Umwandlungsfehler);
}

TEST(Leser, EbeneInNormalenform) {
  // D is the constant on the other side of the equation, so "x-6.45" gives 6.45 and "x+6.45" gives
  // −6.45. In "6.45-(2.1,3.2,5.4)x" the minus belongs to the normal, and the leading constant
  // counts as positive, so D is −6.45 again. A constant of 1e400 is reported and read as 0, not
  // thrown as in a triple.
  const struct {
    const char* Text;
    TVektor N;
    double D;
    bool Fehler;
  } Faelle[] = {
      {"(2.1,3.2,5.4)x-6.45", {2.1, 3.2, 5.4}, 6.45, false},
      {"(2.1,3.2,5.4)x+6.45", {2.1, 3.2, 5.4}, -6.45, false},
      {"-(2.1,3.2,5.4)x-6.45", {-2.1, -3.2, -5.4}, 6.45, false},
      {"x(2.1,3.2,5.4)-6.45", {2.1, 3.2, 5.4}, 6.45, false},
      {"-x(2.1,3.2,5.4)-6.45", {-2.1, -3.2, -5.4}, 6.45, false},
      {"(1,0,0)-x-5", {-1, 0, 0}, 5, false},
      {"6.45-(2.1,3.2,5.4)x", {-2.1, -3.2, -5.4}, -6.45, false},
      {"-3+(1,0,0)x", {1, 0, 0}, 3, false},
      {"(1,0,0)x-w2", {1, 0, 0}, W2, false},
      {"(1,0,0)x+w2", {1, 0, 0}, -W2, false},
      {"(w2,0,w2)x-w8", {W2, 0, W2}, std::sqrt(8.0), false},
      {"(1,0,0)x--5", {1, 0, 0}, -5, false},
      {"(1,0,0)x-1.5e-3", {1, 0, 0}, 0.0015, false},
      {"(1,0,0)x=5", {1, 0, 0}, -5, false},
      {"(1,0,0)x-.5", {1, 0, 0}, 5, false},
      {"(1,0,0)x-5a", {1, 0, 0}, 5, false},
      {"(1,0,0)x", {1, 0, 0}, 0, false},
      {"(1,0,0)x-5,5", {1, 0, 0}, 0, true},
      {"(1,0,0)2x-5", {1, 0, 0}, 0, true},
      {"(1,0,0)x-1e400", {1, 0, 0}, 0, true},
  };
  for (const auto& Fall : Faelle) {
    TTestFenster Form;
    TVektor N;
    // 99 is no row's result, so a failed constant must really be set to 0.
    double D = 99;
    const Text s = Fall.Text;
    EbeneNFLesen(s, N, D);
    EXPECT_EQ(s, Fall.Text);
    ErwarteVektor(N, Fall.N, Fall.Text);
    EXPECT_EQ(D, Fall.D) << Fall.Text;
    EXPECT_EQ(Form.Fehler, Fall.Fehler ? Umwandlungsfehler : "") << Fall.Text;
    EXPECT_TRUE(Form.ArtenSind) << Fall.Text;  // a failed constant keeps the kind labels
  }
}

// Without a bracketed triple behind or before the "x" there is no normal:
// it reads as zero with the conversion report, the constant as usual.
TEST(Leser, EbeneOhneNormaleMeldetFehler) {
  // With no bracket at all the constant is still found; with half a bracket it is expected as 0
  // too.
  const struct {
    const char* Text;
    double D;
  } Faelle[] = {{"x-5", 5}, {"(1,0,0x-5", 0}, {"1,0,0)x-5", 0}};
  for (const auto& Fall : Faelle) {
    TTestFenster Form;
    TVektor N{7, 7, 7};
    double D = 99;
    EbeneNFLesen(Fall.Text, N, D);
    ErwarteVektor(N, {0, 0, 0}, Fall.Text);
    EXPECT_EQ(D, Fall.D) << Fall.Text;
    EXPECT_EQ(Form.Fehler, Umwandlungsfehler) << Fall.Text;
  }
}

TEST(Leser, EbeneInParameterform) {
  // U is the direction written second and V the one written first, whatever their letters. That
  // order decides the sign of N = U × V: in the first row x is (−5)(−5.3) − (−7)(4) = 54.5, and
  // with the two terms swapped in the second row it is −54.5. Parallel directions give a zero
  // normal.
  const struct {
    const char* Text;
    TVektor A, U, V, N;
  } Faelle[] = {
      {"(1,2,3)+s(3,4,-5.3)+t(4,-5,-7)", {1, 2, 3}, {4, -5, -7}, {3, 4, -5.3}, {54.5, 0.2, 31}},
      {"(1,2,3)+t(4,-5,-7)+s(3,4,-5.3)", {1, 2, 3}, {3, 4, -5.3}, {4, -5, -7}, {-54.5, -0.2, -31}},
      {"(1,2,3)-s(3,4,-5.3)+t(4,-5,-7)", {1, 2, 3}, {4, -5, -7}, {-3, -4, 5.3}, {-54.5, -0.2, -31}},
      {"(1,2,3)+s(3,4,-5.3)-t(4,-5,-7)", {1, 2, 3}, {-4, 5, 7}, {3, 4, -5.3}, {-54.5, -0.2, -31}},
      {"-(1,2,3)+s(3,4,-5.3)+t(4,-5,-7)", {-1, -2, -3}, {4, -5, -7}, {3, 4, -5.3}, {54.5, 0.2, 31}},
      {"s(3,4,-5.3)+(1,2,3)+t(4,-5,-7)", {1, 2, 3}, {4, -5, -7}, {3, 4, -5.3}, {54.5, 0.2, 31}},
      {"s(3,4,-5.3)+t(4,-5,-7)+(1,2,3)", {1, 2, 3}, {4, -5, -7}, {3, 4, -5.3}, {54.5, 0.2, 31}},
      {"-s(3,4,-5.3)+(1,2,3)+t(4,-5,-7)", {1, 2, 3}, {4, -5, -7}, {-3, -4, 5.3}, {-54.5, -0.2, -31}},
      {"(1,0,0)+r(1,0,0)+s(0,1,0)", {1, 0, 0}, {0, 1, 0}, {1, 0, 0}, {0, 0, -1}},
      {"(1,2,3)+12s(1,0,0)+t(0,1,0)", {1, 2, 3}, {0, 1, 0}, {1, 0, 0}, {0, 0, -1}},
      {"(0,0,0)+r(1,0,0)+s(2,0,0)", {0, 0, 0}, {2, 0, 0}, {1, 0, 0}, {0, 0, 0}},
      {"(1,2,3)+r(1,0,0)+s(0,1,0)+t(0,0,1)", {1, 2, 3}, {0, 0, 0}, {1, 0, 0}, {0, 0, 0}},
  };
  for (const auto& Fall : Faelle) {
    TTestFenster Form;
    TVektor A, U, V;
    EbenePFLesen(Fall.Text, A, U, V);
    ErwarteVektor(A, Fall.A, std::string(Fall.Text) + " A");
    ErwarteVektor(U, Fall.U, std::string(Fall.Text) + " U");
    ErwarteVektor(V, Fall.V, std::string(Fall.Text) + " V");
    Kreuzprodukt(U, V);
    // Kreuzprodukt leaves its result in the shared Rechenstand, where the next call overwrites it,
    // so it is checked right away.
    const TVektor& N = Rechenstand.KreuzVektor;
    // The product needs a tolerance because −5.3 isn't exact in binary and y = −21 + 21.2 carries
    // the rounding.
    EXPECT_NEAR(N.x, Fall.N.x, 1e-12) << Fall.Text;
    EXPECT_NEAR(N.y, Fall.N.y, 1e-12) << Fall.Text;
    EXPECT_NEAR(N.z, Fall.N.z, 1e-12) << Fall.Text;
  }
}

TEST(Zeichensatz, Windows1252) {
  EXPECT_EQ(NachWindows1252("(1, 2) ° ß € ü"), "(1, 2) \xB0 \xDF \x80 \xFC");
  // The literal is split because a hex escape takes in all hex digits that follow; unsplit, the
  // "2" would belong to \x9A. Each character without a place in the code page becomes one "?".
  EXPECT_EQ(NachWindows1252("\xE2\x88\x9A"
                            "2 \xCE\xB1"),
            "?2 ?");  // root sign, alpha
  // Split for the same reason, as "b" is a hex digit too. A stray byte and a sequence broken off
  // at the end each give one "?".
  EXPECT_EQ(NachWindows1252("a\xFF"
                            "b\xC3"),
            "a?b?");  // not UTF-8
  // The length is given explicitly, since a plain literal would end at the zero and the test would
  // miss it.
  EXPECT_EQ(NachWindows1252(std::string("a\0b", 3)), std::string("a\0b", 3));
  std::string AlleBytes;
  for (int b = 0; b < 256; ++b) AlleBytes += static_cast<char>(b);
  // All 256 bytes must survive the way to UTF-8 and back, including the five, such as 0x81, to
  // which Windows-1252 assigns no character.
  EXPECT_EQ(NachWindows1252(AusWindows1252(AlleBytes)), AlleBytes);
}
