#pragma once
// Products of the school notation's numbers, kept as number texts so that
// the log and the exact analysis convert them as if they had been typed:
// "2(x1 − 1,5)" is the term 2·x1 and the constant 3, "√2/2·√3" is √6/2.

#include "input/zahlbau.h"

namespace zentavo::input {

// The exact product of two unsigned number texts (an empty text is 1), as
// a number text; false where it lies beyond the extended range.
bool ZahltextMal(const Text& a, const Text& b, Text& Produkt);

// a times b, part by part (factors, roots, denominators and their roots);
// false, with a unchanged, where a part's product lies beyond the range.
bool TermMal(TZahlterm& a, const TZahlterm& b);

// 1/t: numerator and denominator change places.
TZahlterm Kehrwert(const TZahlterm& t);

}  // namespace zentavo::input
