#pragma once
// Exact numbers of the analysis: fractions (GMP), and the roots that
// distances and angles lead to, simplified to q·√n with n square-free,
// as a textbook writes them and a CAS reads them.

#include <gmpxx.h>

#include <optional>
#include <string>
#include <vector>

#include "analyse/bruch.h"
#include "base/erweitert.h"
#include "input/zahlbau.h"

namespace zentavo::analyse {
using namespace zentavo::base;
using namespace zentavo::input;

// The limits of the exact path. A typed number with more significant
// digits, or a decimal exponent beyond the bound, is not converted exactly;
// the analysis then works in extended precision.
inline constexpr int GroessteZiffernzahl = 30;
inline constexpr int GroessterExponent = 30;

// a + q·√n: a and q fractions, n a whole number >= 1 without square
// factor. Most numbers have no Summand (a = 0): a length, a cosine; a
// point where a line meets a sphere has one.
struct TWurzelzahl {
  mpq_class Faktor;
  mpz_class Radikand = 1;
  mpq_class Summand = 0;
};

// A number text in the grammar of ZahlUmwandeln as the exact fraction it
// spells ("0.1" is 1/10, "2.5e-3" is 1/400); nullopt beyond the limits.
// A text that is no number is 0, as the log reads it.
std::optional<mpq_class> BruchAusText(const Text& Zahltext);

// A number as its text builds it, exactly; nullopt where a root of a
// non-square (or a limit) makes it inexact, or a denominator is 0.
std::optional<mpq_class> BruchAusZahlbau(const TZahlbau& Zahl);
// The same number as the analysis of a pair computes with it: a decimal
// that fits in words without GMP.
std::optional<TBruch> BruchInWorten(const TZahlbau& Zahl);
// The same number in extended precision, always; a denominator of 0 gives
// an infinity or a NaN, for the caller to catch.
Erweitert NaeherungAusZahlbau(const TZahlbau& Zahl);

// √q of a fraction q >= 0 as q'·√n; nullopt where the square-free part
// cannot be found within the bounded work (documented in zahlen.cpp).
std::optional<TWurzelzahl> WurzelAus(const mpq_class& q);

// The text a CAS reads: "7", "-3/2", "sqrt(6)", "2*sqrt(6)/3", "-sqrt(2)/2",
// "1 + 2*sqrt(5)/3", "-1/2 - sqrt(3)".
std::string CasText(const mpq_class& q);
std::string CasText(const TWurzelzahl& w);
// The same text appended to s, so that a long output needs no string per
// number.
void CasTextAnhaengen(std::string& s, const mpq_class& q);
void CasTextAnhaengen(std::string& s, const TWurzelzahl& w);

// A value in extended precision, within 3 units of its last place. A
// fraction not through a double: a squared sine of a tiny angle can lie
// below the smallest double, and a double has 11 bits fewer than the angle
// is computed with.
Erweitert Naeherung(const mpq_class& q);
Erweitert Naeherung(Erweitert x);

// The double nearest the exact value, ties to even.
double Gerundet(const mpq_class& q);
double Gerundet(const TWurzelzahl& w);
// The same for a sum of such numbers, as a point's distance from a
// sphere's surface √A − √B; bounded where it holds more than two roots
// (documented in zahlen.cpp).
double Gerundet(const std::vector<TWurzelzahl>& Summe);

}  // namespace zentavo::analyse
