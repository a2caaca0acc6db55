// Exact numbers: every expectation is worked by hand or taken from Python's
// fractions and decimal modules (int/int division and Decimal → float are
// correctly rounded there), factorisations from coreutils' factor.

#include <gtest/gtest.h>

#include <cmath>
#include <initializer_list>
#include <limits>
#include <optional>
#include <string>
#include <vector>

#include "analyse/zahlen.h"

using namespace zentavo::analyse;

namespace {

const char* const Keine = "keine";

std::string Anzeige(const std::optional<mpq_class>& q) {
  return q ? q->get_str() : Keine;
}

mpq_class Bruch(const std::string& Text) {
  mpq_class q(Text);
  q.canonicalize();
  return q;
}

// q·2^e
mpq_class Mal2Hoch(const mpq_class& q, long e) {
  mpq_class Ergebnis;
  if (e >= 0)
    mpq_mul_2exp(Ergebnis.get_mpq_t(), q.get_mpq_t(), e);
  else
    mpq_div_2exp(Ergebnis.get_mpq_t(), q.get_mpq_t(), -e);
  return Ergebnis;
}

// ±(Faktor·√Wurzel)/(Nenner·√Nennerwurzel), an empty part being 1.
TZahlterm Term(const Text& Faktor, const Text& Wurzel = "", const Text& Nenner = "", const Text& Nennerwurzel = "",
               bool Negativ = false) {
  return {Faktor, Wurzel, Nenner, Nennerwurzel, Negativ};
}

TZahlbau Zahl(std::initializer_list<TZahlterm> Terme) {
  TZahlbau z;
  z.Terme.assign(Terme.begin(), Terme.end());
  return z;
}

TWurzelzahl Wurzelzahl(const std::string& Faktor, unsigned long Radikand) {
  return {Bruch(Faktor), Radikand};
}

}  // namespace

TEST(BruchAusText, DezimaltextGenau) {
  const struct {
    const char* Text;
    const char* Soll;
  } Faelle[] = {
      {"0.1", "1/10"},
      {"2.5e-3", "1/400"},
      {"-7", "-7"},
      {"0.125", "1/8"},
      {"100e-2", "1"},
      {"1.5e+2", "150"},
      {"-3E-1", "-3/10"},
      {"+.5", "1/2"},
      {"5.", "5"},
      {"2e", "2"},
      {"0.000123", "123/1000000"},
      // 19 significant digits fit in 64 bits, 20 do not
      {"9999999999999999999", "9999999999999999999"},
      {"1234567890123456789e-19", "1234567890123456789/10000000000000000000"},
      {"12345678901234567891", "12345678901234567891"},
      {"0.0000000000000000625", "1/16000000000000000"},  // 5^4 / (2^19·5^19)
      {"-0.0000000000000000000000000005", "-1/2000000000000000000000000000"},
      {" 5", "5"},
      {"5  ", "5"},
      {"-0.0", "0"},
      {"0e999", "0"},
      {".", "0"},
      // no number: 0, as the log reads it
      {"abc", "0"},
      {"", "0"},
      {"-", "0"},
      {"1,5", "0"},
      {"1 5", "0"},
      {"e5", "0"},
  };
  for (const auto& Fall : Faelle) EXPECT_EQ(Anzeige(BruchAusText(Fall.Text)), Fall.Soll) << Fall.Text;
}

// At most 30 significant digits (leading and trailing zeros do not count)
// and a value d.ddd·10^E with |E| <= 30.
TEST(BruchAusText, Grenzen) {
  const struct {
    const char* Text;
    const char* Soll;
  } Faelle[] = {
      {"1e30", "1000000000000000000000000000000"},
      {"9.99e30", "9990000000000000000000000000000"},
      {"1000000000000000000000000000000", "1000000000000000000000000000000"},
      {"1e31", Keine},
      {"10000000000000000000000000000000", Keine},
      {"0.0000001e37", "1000000000000000000000000000000"},
      {"1e-30", "1/1000000000000000000000000000000"},
      {"0.000000000000000000000000000001", "1/1000000000000000000000000000000"},
      {"1e-31", Keine},
      {"0.99e-30", Keine},
      {"-1e999999999999999", Keine},
      {"1e-5000", Keine},
      {"123456789012345678901234567890", "123456789012345678901234567890"},
      {"1234567890123456789012345678901", Keine},
      {"0.1234567890123456789012345678901", Keine},
      {"00012345678901234567890123456789.0000", "12345678901234567890123456789"},
      {"1.23456789012345678901234567890000e5", "12345678901234567890123456789/100000000000000000000000"},
  };
  for (const auto& Fall : Faelle) EXPECT_EQ(Anzeige(BruchAusText(Fall.Text)), Fall.Soll) << Fall.Text;
}

TEST(BruchAusZahlbau, TermeUndSummen) {
  const struct {
    TZahlbau Zahl;
    const char* Soll;
  } Faelle[] = {
      {Zahl({}), "0"},
      {Zahl({Term("")}), "1"},
      {Zahl({Term("", "2.25")}), "3/2"},
      {Zahl({Term("", "0.01")}), "1/10"},
      {Zahl({Term("", "2")}), Keine},
      {Zahl({Term("3", "", "2")}), "3/2"},
      // one root of the quotient: √8/√2 is 2, √2/√8 is 1/2
      {Zahl({Term("", "8", "", "2")}), "2"},
      {Zahl({Term("", "2", "", "8")}), "1/2"},
      {Zahl({Term("", "2", "", "3")}), Keine},
      {Zahl({Term("3", "0.5", "", "2")}), "3/2"},
      {Zahl({Term("-2", "9", "-3")}), "2"},
      {Zahl({Term("3", "", "4", "", true)}), "-3/4"},
      // a root of a part's absolute value
      {Zahl({Term("", "-4")}), "2"},
      {Zahl({Term("", "4", "", "-9", true)}), "-2/3"},
      {Zahl({Term("1"), Term("1", "", "3")}), "4/3"},
      {Zahl({Term("2"), Term("0.5", "", "", "", true)}), "3/2"},
      {Zahl({Term("", "4"), Term("2", "0.25", "7"), Term("1e-3")}), "15007/7000"},
      // a sum is inexact when one of its roots is
      {Zahl({Term("1"), Term("", "3")}), Keine},
      // a part that is no number is 0
      {Zahl({Term("abc"), Term("5")}), "5"},
      {Zahl({Term("", "x")}), "0"},
      {Zahl({Term("", "", "0")}), Keine},
      {Zahl({Term("0", "", "0")}), Keine},
      {Zahl({Term("", "", "", "0")}), Keine},
      {Zahl({Term("", "", "abc")}), Keine},
      {Zahl({Term("1"), Term("", "", "0.0")}), Keine},
      // beyond the limits of a number text
      {Zahl({Term("1e31")}), Keine},
      {Zahl({Term("", "4e-40")}), Keine},
  };
  for (std::size_t i = 0; i < std::size(Faelle); ++i)
    EXPECT_EQ(Anzeige(BruchAusZahlbau(Faelle[i].Zahl)), Faelle[i].Soll) << "case " << i;
}

// The number as the analysis of a pair computes with it: in words where
// it fits below 2^63, else in GMP, the same value either way.
TEST(BruchInWorten, AnDenGrenzenDerWorte) {
  const struct {
    TZahlbau Zahl;
    const char* Soll;
    bool Klein;
  } Faelle[] = {
      {Zahl({Term("-0.125")}), "-1/8", true},
      {Zahl({Term("2.5e-3", "", "", "", true)}), "-1/400", true},
      {Zahl({Term("-0", "", "", "", true)}), "0", true},
      {Zahl({Term("123456789012345678")}), "123456789012345678", true},
      {Zahl({Term("1e18")}), "1000000000000000000", true},
      {Zahl({Term("9.2e18")}), "9200000000000000000", true},
      {Zahl({Term("9.3e18")}), "9300000000000000000", false},                 // beyond 2^63
      {Zahl({Term("9223372036854775807")}), "9223372036854775807", true},     // 2^63 - 1, 19 digits
      {Zahl({Term("-9223372036854775808")}), "-9223372036854775808", false},  // -2^63
      {Zahl({Term("1e-18")}), "1/1000000000000000000", true},
      {Zahl({Term("1.25e-19")}), "1/8000000000000000000", true},  // 125/10^21
      {Zahl({Term("1e-19")}), "1/10000000000000000000", false},
      {Zahl({Term("1e31")}), Keine, false},
      {Zahl({Term("")}), "1", true},
      {Zahl({Term("abc")}), "0", true},
      {Zahl({Term("", "2.25")}), "3/2", true},
      {Zahl({Term("1"), Term("1", "", "3")}), "4/3", true},
  };
  for (std::size_t i = 0; i < std::size(Faelle); ++i) {
    const auto x = BruchInWorten(Faelle[i].Zahl);
    EXPECT_EQ(x ? Gmp(*x).get_str() : Keine, Faelle[i].Soll) << "case " << i;
    if (x) {
      EXPECT_EQ(!x->Gross, Faelle[i].Klein) << "case " << i;
    }
  }
}

TEST(NaeherungAusZahlbau, ErweiterteGenauigkeit) {
  const struct {
    TZahlbau Zahl;
    long double Soll;
  } Faelle[] = {
      {Zahl({}), 0},
      {Zahl({Term("", "2.25")}), 1.5L},
      {Zahl({Term("", "2")}), 1.41421356237309504880L},
      {Zahl({Term("0.1")}), 0.1L},
      {Zahl({Term("1", "", "4")}), 0.25L},
      {Zahl({Term("", "8", "", "2")}), 2},
      {Zahl({Term("", "-9", "", "", true)}), -3},
      {Zahl({Term("1"), Term("0.5", "", "", "", true)}), 0.5L},
      // the extended range reaches beyond the exact limits and a double
      {Zahl({Term("1e400")}), 1e400L},
      // a part that is no number, or beyond the extended range, is 0
      {Zahl({Term("abc"), Term("7")}), 7},
      {Zahl({Term("1e5000"), Term("7")}), 7},
  };
  for (std::size_t i = 0; i < std::size(Faelle); ++i)
    EXPECT_EQ(NaeherungAusZahlbau(Faelle[i].Zahl), Faelle[i].Soll) << "case " << i;
}

// A fraction in extended precision keeps its sign; a point of a sphere
// that cannot be exact is built from signed coordinates.
TEST(Naeherung, Vorzeichen) {
  const struct {
    mpq_class q;
    long double Soll;
  } Faelle[] = {
      {mpq_class(-3), -3},
      {mpq_class(-7, 2), -3.5L},
      {mpq_class(5, 4), 1.25L},
      {mpq_class(0), 0},
      // beyond 64 bits: -(2^70 + 1) / 2^3, its leading 64 bits
      {mpq_class(-(mpz_class(1) << 70) - 1, 8), -0x1p67L},
  };
  for (std::size_t i = 0; i < std::size(Faelle); ++i) EXPECT_EQ(Naeherung(Faelle[i].q), Faelle[i].Soll) << "case " << i;
}

TEST(NaeherungAusZahlbau, NennerNull) {
  EXPECT_EQ(NaeherungAusZahlbau(Zahl({Term("-2", "", "0")})), -std::numeric_limits<long double>::infinity());
  EXPECT_EQ(NaeherungAusZahlbau(Zahl({Term("", "", "", "x")})), std::numeric_limits<long double>::infinity());
  EXPECT_TRUE(std::isnan(NaeherungAusZahlbau(Zahl({Term("0", "", "0")}))));
}

TEST(WurzelAus, QuadratfreierRest) {
  const struct {
    const char* q;
    const char* Faktor;
    const char* Radikand;
  } Faelle[] = {
      {"0", "0", "1"},
      {"1", "1", "1"},
      {"2", "1", "2"},
      {"8", "2", "2"},
      {"12", "2", "3"},
      {"2/3", "1/3", "6"},
      {"24/9", "2/3", "6"},
      {"1/4", "1/2", "1"},
      {"97", "1", "97"},
      {"11025", "105", "1"},              // 3²·5²·7²
      {"912673", "97", "97"},             // 97³: the cube test must not stop before 97
      {"837401", "97", "89"},             // 89·97²
      {"1050703", "101", "103"},          // 101²·103
      {"1022117", "1", "1022117"},        // 1009·1013
      {"4000012", "2", "1000003"},        // 2²·1000003
      {"485100/2873", "210/221", "187"},  // 2²3²5²7²·11 / (13²·17)
      // beyond trial division, within 64 bits
      {"1000036000099", "1", "1000036000099"},                // 1000003·1000033
      {"2000012000018", "1000003", "2"},                      // 2·1000003²
      {"1002301750441", "10007", "10009"},                    // 10007²·10009
      {"1002101470343", "10007", "10007"},                    // 10007³
      {"10000600079004200063", "100003", "1000000007"},       // 100003²·1000000007
      {"18446743979220271189", "1", "18446743979220271189"},  // 4294967279·4294967291
      {"18446744073709551557", "1", "18446744073709551557"},  // the largest prime below 2^64
      {"18446739380361252143", "42934643", "10007"},          // 42934643²·10007, above 2^63
      {"18438300769310866331", "65521", "4294967291"},        // 65521²·4294967291, above 2^63
      // beyond 64 bits: small primes divided out, or a perfect square left
      {"3626777458269942454442163", "1099511627689", "3"},               // 3 times the square of a 40-bit prime
      {"1000000000000000000000000000000/3", "1000000000000000/3", "3"},  // 10^30/3
      {"5/1180591620717411303424", "1/34359738368", "5"},                // 5/2^70
      // beyond 64 bits: the primes below 10^4 that divide it, all at once
      {"3986732727278912510225971562292594856893756954925027039728470002486383675",
       "1152783981972759212376551073665878035", "3"},  // 3·(3·5·7·...·97)², their product beyond 64 bits
      {"31371535990284002483012384", "397603564", "198442754"},  // 2^5·9949·9967²·9973³: the table's last primes
      {"830103479064912203505", "3", "92233719896101355945"},    // 3²·5·4294967279·4294967291
      {"9942795004799726170871", "7", "202914183771422983079"},  // 7²·11·4294967279·4294967291
  };
  for (const auto& Fall : Faelle) {
    const auto w = WurzelAus(Bruch(Fall.q));
    ASSERT_TRUE(w) << Fall.q;
    EXPECT_EQ(w->Faktor, Bruch(Fall.Faktor)) << Fall.q;
    EXPECT_EQ(w->Radikand, mpz_class(Fall.Radikand)) << Fall.q;
  }
}

TEST(WurzelAus, UnentschiedenOderNegativ) {
  const char* const Faelle[] = {
      "998244368971909710889394239",   // 998244353·1000000007·1000000009, beyond 64 bits
      "1000000023000000175000000441",  // 1000000007²·1000000009: square part beyond the bound
      "1/998244368971909710889394239",
      "-2",
  };
  for (const char* q : Faelle) EXPECT_FALSE(WurzelAus(Bruch(q))) << q;
}

TEST(CasText, Formen) {
  const struct {
    const char* Faktor;
    unsigned long Radikand;
    const char* Soll;
  } Faelle[] = {
      {"7", 1, "7"},
      {"-3/2", 1, "-3/2"},
      {"0", 1, "0"},
      {"0", 3, "0"},
      {"1", 6, "sqrt(6)"},
      {"2/3", 6, "2*sqrt(6)/3"},
      {"-2/3", 6, "-2*sqrt(6)/3"},
      {"-1/2", 2, "-sqrt(2)/2"},
      {"1/2", 2, "sqrt(2)/2"},
      {"3", 2, "3*sqrt(2)"},
      {"-1", 5, "-sqrt(5)"},
      {"-12", 35, "-12*sqrt(35)"},
      // whole numbers at the edges of 64 bits, signed and unsigned
      {"-9223372036854775808/9223372036854775807", 1, "-9223372036854775808/9223372036854775807"},
      {"9223372036854775808/9223372036854775809", 1, "9223372036854775808/9223372036854775809"},
      {"-9223372036854775809", 1, "-9223372036854775809"},
      {"-18446744073709551617/18446744073709551616", 1, "-18446744073709551617/18446744073709551616"},
      {"9223372036854775807", 18446744073709551615ul, "9223372036854775807*sqrt(18446744073709551615)"},
      {"-1/9223372036854775808", 9223372036854775807ul, "-sqrt(9223372036854775807)/9223372036854775808"},
  };
  for (const auto& Fall : Faelle) {
    EXPECT_EQ(CasText(Wurzelzahl(Fall.Faktor, Fall.Radikand)), Fall.Soll) << Fall.Soll;
    if (Fall.Radikand == 1) {
      EXPECT_EQ(CasText(Bruch(Fall.Faktor)), Fall.Soll);
    }
  }
}

TEST(Gerundet, BruchZumNaechstenDouble) {
  const double Unendlich = std::numeric_limits<double>::infinity();
  const struct {
    mpq_class q;
    double Soll;
  } Faelle[] = {
      {0, 0},
      {Bruch("1/3"), 0x1.5555555555555p-2},
      {Bruch("-1/3"), -0x1.5555555555555p-2},
      {Bruch("1/10"), 0x1.999999999999ap-4},
      {Bruch("123456789/1000"), 0x1.e240c9fbe76c9p+16},
      {Bruch("1000000000000000000000000000001/300000000000000000000000000000"), 0x1.aaaaaaaaaaaabp+1},
      // numerator and denominator at 53 bits and just beyond (python3's
      // float(Fraction(a, b)) rounds the exact quotient)
      {Bruch("9007199254740991/3"), 0x1.5555555555555p+51},
      {Bruch("9007199254740992/3"), 0x1.5555555555555p+51},
      {Bruch("1/9007199254740991"), 0x1.0000000000001p-53},
      {Bruch("-9007199254740991/9007199254740990"), -0x1.0000000000001p+0},
      {Bruch("9007199254740991/1000000000000000"), 0x1.203af9ee75615p+3},
      {Bruch("999999/1000"), 0x1.f3ffdf3b645a2p+9},
      // ties to even: 2^53 + 1 lies between 2^53 and 2^53 + 2
      {Mal2Hoch(1, 53) + 1, 0x1p53},
      {Mal2Hoch(1, 53) + 3, 0x1.0000000000002p53},
      {-(Mal2Hoch(1, 53) + 1), -0x1p53},
      // subnormals: the quantum is 2^-1074
      {Mal2Hoch(3, -1075), 0x0.0000000000002p-1022},
      {Mal2Hoch(3, -1076), 0x0.0000000000001p-1022},
      {Mal2Hoch(1, -1075), 0},
      // a hair below a tie of the quantum: rounding to 53 bits first would
      // make it the tie
      {Mal2Hoch(3 * Mal2Hoch(1, 60) - 1, -1135), 0x0.0000000000001p-1022},
      {Mal2Hoch(3 * Mal2Hoch(1, 60) + 1, -1135), 0x0.0000000000002p-1022},
      {Mal2Hoch(Mal2Hoch(1, 53) - 1, -1075), 0x1p-1022},
      {Mal2Hoch(Mal2Hoch(1, 53) + 1, -1075), 0x1p-1022},
      {Mal2Hoch(Mal2Hoch(1, 54) - 1, -1075), 0x1p-1021},
      // the top of the range: DBL_MAX + half its quantum 2^970 is a tie
      // whose even neighbour is 2^1024
      {Mal2Hoch(1, 1024) - Mal2Hoch(1, 970) - 1, 0x1.fffffffffffffp+1023},
      {Mal2Hoch(1, 1024) - Mal2Hoch(1, 970), Unendlich},
      {-Mal2Hoch(1, 1100), -Unendlich},
  };
  for (const auto& Fall : Faelle) EXPECT_EQ(Gerundet(Fall.q), Fall.Soll) << Fall.q.get_str();
}

TEST(Gerundet, WinzigesNegativesBleibtNegativ) {
  const double Null = Gerundet(-Mal2Hoch(7, -1080));
  EXPECT_EQ(Null, 0);
  EXPECT_TRUE(std::signbit(Null));
}

// √n for these n lies within 10^-5 of its quantum from a tie, so taking the
// root in extended precision first and rounding to double afterwards would
// round wrongly.
TEST(Gerundet, WurzelzahlZumNaechstenDouble) {
  const struct {
    TWurzelzahl w;
    double Soll;
  } Faelle[] = {
      {Wurzelzahl("1", 2), 0x1.6a09e667f3bcdp+0},
      {Wurzelzahl("-1/2", 2), -0x1.6a09e667f3bcdp-1},
      {Wurzelzahl("3", 5), 0x1.ad5336963eefcp+2},
      {Wurzelzahl("2/3", 6), 0x1.a20bd700c2c3ep+0},
      {Wurzelzahl("1/3", 2), 0x1.e2b7dddfefa66p-2},
      {Wurzelzahl("2/9", 5), 0x1.fcd4669f1b2f1p-2},
      {Wurzelzahl("1000000000000000/3", 3), 0x1.068c6ada5efcep+49},
      {Wurzelzahl("1", 80302), 0x1.1b604676fcff9p+8},
      {Wurzelzahl("1", 225858), 0x1.db3ec56b31001p+8},
      {Wurzelzahl("1", 37545), 0x1.8387d84829661p+7},
      {Wurzelzahl("-1", 254379), -0x1.f85c2856174e5p+8},
      {{Mal2Hoch(1, 600), 2}, 0x1.6a09e667f3bcdp+600},
      {{Mal2Hoch(1, 1022), 3}, 0x1.bb67ae8584caap+1022},
      {{Mal2Hoch(1, 1023), 2}, 0x1.6a09e667f3bcdp+1023},
      {{Mal2Hoch(1, 1023), 5}, std::numeric_limits<double>::infinity()},
      {{Mal2Hoch(1, -1074), 2}, 0x0.0000000000001p-1022},
      {{Mal2Hoch(3, -1075), 3}, 0x0.0000000000003p-1022},
      // Radikand 1: the fraction itself, ties included
      {Wurzelzahl("1/3", 1), 0x1.5555555555555p-2},
      {{Mal2Hoch(3, -1075), 1}, 0x0.0000000000002p-1022},
      {Wurzelzahl("0", 7), 0},
  };
  for (const auto& Fall : Faelle) EXPECT_EQ(Gerundet(Fall.w), Fall.Soll) << CasText(Fall.w);
}

// a + q·√n as a CAS reads it: the fraction first, the root added or
// subtracted; without a root part the sum as one fraction.
TEST(CasText, MitSummand) {
  const struct {
    const char *Summand, *Faktor;
    unsigned long Radikand;
    const char* Soll;
  } Faelle[] = {
      {"1", "2/3", 5, "1 + 2*sqrt(5)/3"},
      {"-1/2", "-1", 3, "-1/2 - sqrt(3)"},
      {"3", "-1", 2, "3 - sqrt(2)"},
      {"-7/4", "5", 6, "-7/4 + 5*sqrt(6)"},
      {"2", "-3/5", 7, "2 - 3*sqrt(7)/5"},
      {"1/2", "0", 3, "1/2"},
      {"1/2", "1/3", 1, "5/6"},
      {"-1", "1", 1, "0"},
  };
  for (const auto& Fall : Faelle) {
    TWurzelzahl w = Wurzelzahl(Fall.Faktor, Fall.Radikand);
    w.Summand = Bruch(Fall.Summand);
    EXPECT_EQ(CasText(w), Fall.Soll);
    std::string s = "x = ";
    CasTextAnhaengen(s, w);
    EXPECT_EQ(s, std::string("x = ") + Fall.Soll);
  }
}

// Expectations from Python's decimal module at 400 digits (Decimal → float
// rounds correctly). The hard cases lie within 10^-60 of the midpoint
// 1 + 2^-53 between 1 and its upper neighbour: a = 1 + 2^-53 − ⌊√2·2^200⌋/2^200
// puts a + √2 just above it, the next fraction just below; an extended
// approximation cannot tell them apart. The last two cancel in 100 bits.
TEST(Gerundet, WurzelzahlMitSummand) {
  const char* const Ueber =
      "-332807765912685231096867111181749790585816400536774763891949/"
      "803469022129495137770981046170581301261101496891396417650688";
  const char* const Unter =
      "-665615531825370462193734222363499581171632801073549527783899/"
      "1606938044258990275541962092341162602522202993782792835301376";
  const struct {
    const char *Summand, *Faktor;
    unsigned long Radikand;
    double Soll;
  } Faelle[] = {
      {"1", "2/3", 5, 0x1.3ecfa67baa31bp+1},
      {"-1/2", "-1", 3, -0x1.1db3d742c2655p+1},
      {"3", "-1", 2, 0x1.95f619980c433p+0},
      {Ueber, "1", 2, 0x1.0000000000001p+0},
      {Unter, "1", 2, 0x1.0000000000000p+0},
      {"332807765912685231096867111181749790585816400536774763891949/"
       "803469022129495137770981046170581301261101496891396417650688",
       "-1", 2, -0x1.0000000000001p+0},
      {"-896364335596578238699711011639/633825300114114700748351602688", "1", 2, 0x1.52afa7c75bd83p-101},
      {"-1792728671193156477399422023279/1267650600228229401496703205376", "1", 2, -0x1.5aa0b071484fap-102},
      // no root part: the fraction's rounding, ties to even
      {"1/3", "0", 2, 0x1.5555555555555p-2},
      {"9007199254740992", "1", 1, 0x1p53},
  };
  for (const auto& Fall : Faelle) {
    TWurzelzahl w = Wurzelzahl(Fall.Faktor, Fall.Radikand);
    w.Summand = Bruch(Fall.Summand);
    EXPECT_EQ(Gerundet(w), Fall.Soll) << CasText(w);
  }
}

// A sum of a fraction and up to two roots, as a distance √A − √B; the hard
// cases within 10^-60 of the midpoint 3/2 + 2^-53. Python's decimal as above.
TEST(Gerundet, Wurzelsumme) {
  const auto Glied = [](const char* Faktor, unsigned long Radikand) { return Wurzelzahl(Faktor, Radikand); };
  const struct {
    std::vector<TWurzelzahl> Summe;
    double Soll;
  } Faelle[] = {
      {{Glied("1", 5), Glied("-2", 1)}, 0x1.e3779b97f4a7cp-3},
      {{Glied("1", 3), Glied("-1", 2)}, 0x1.4577207644378p-2},
      {{Glied("2", 2), Glied("-1/2", 2)}, 0x1.0f876ccdf6cd9p+1},
      {{Glied("474915576300227529654653163492203903715811661902184741748805/"
              "401734511064747568885490523085290650630550748445698208825344",
              1),
        Glied("1", 3), Glied("-1", 2)},
       0x1.8000000000001p+0},
      {{Glied("1899662305200910118618612653968815614863246647608738966995219/"
              "1606938044258990275541962092341162602522202993782792835301376",
              1),
        Glied("1", 3), Glied("-1", 2)},
       0x1.8000000000000p+0},
      {{Glied("1", 2), Glied("1", 3), Glied("1", 5)}, 0x1.587822181dc72p+2},
      {{Glied("1", 2), Glied("-1", 2)}, 0},
      {{Glied("1/3", 1)}, 0x1.5555555555555p-2},
  };
  for (const auto& Fall : Faelle) EXPECT_EQ(Gerundet(Fall.Summe), Fall.Soll) << CasText(Fall.Summe[0]);
}

// Whole numbers between 2^32 and 2^64 cross into GMP as 64-bit words. Where
// GMP's unsigned long has 32 bits (WebAssembly), a conversion through it
// would cut them: the text's number, the square factors found in 64 bits,
// a fraction's leading bits. Factorisations by coreutils' factor.
TEST(Wortbreite, ZahlenBisNeunzehnStellen) {
  EXPECT_EQ(Anzeige(BruchAusText("4294967297")), "4294967297");
  EXPECT_EQ(Anzeige(BruchAusText("9223372036854775809")), "9223372036854775809");
  EXPECT_EQ(Anzeige(BruchAusText("-18446744073709551615")), "-18446744073709551615");
  const struct {
    const char* q;
    const char* Faktor;
    const char* Radikand;
  } Wurzeln[] = {
      // 3² · 1000000007 · 1000000009: below 2^64, the square in 64 bits
      {"9000000144000000567", "3", "1000000016000000063"},
      // 9973² · the same: beyond 2^64, a cofactor of 64 bits after the table's primes
      {"99460730591371670266025927", "9973", "1000000016000000063"},
      // (2^32 + 15)² = 4294967311²
      {"18446744202558570721", "4294967311", "1"},
  };
  for (const auto& Fall : Wurzeln) {
    const auto w = WurzelAus(Bruch(Fall.q));
    ASSERT_TRUE(w) << Fall.q;
    EXPECT_EQ(w->Faktor, Bruch(Fall.Faktor)) << Fall.q;
    EXPECT_EQ(w->Radikand, mpz_class(Fall.Radikand)) << Fall.q;
  }
  // 12345678901234567891/3 = 4115226300411522630.33…, to 64 bits …630.25
  EXPECT_TRUE(Naeherung(Bruch("12345678901234567891/3")) == Festwert(16460905201646090521u, -2));
}
