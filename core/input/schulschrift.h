#pragma once
// The school notation: objects as German schoolbooks write them, read
// besides the existing notation. Only a text holding a character the
// existing notation never uses is a candidate, and it is taken only when
// the school notation reads all of it; otherwise the existing readers read
// it as before. No global state: the reading leaves its numbers, as the
// text builds them, in a record.
//
//   points       P(1 | 2 | 3), P = (1,5 | 2 | −3), P(1.5, 2, 3), (3/2 | √2 | 2√3)
//   lines        g: x⃗ = (1|2|3) + t·(4|0|−1), any one parameter letter, λ and μ
//                included; the line through two points "A; B"
//   planes       the parametric form with two parameter letters; the
//                coordinate form 2x1 + 3x2 − x3 = 5 (or with x, y, z); the
//                point-normal form [x − (1|2|3)]·(2|1|0) = 0; n·x = d; the
//                plane through three points "A; B; C"

#include <string>

#include "input/zahlbau.h"

namespace zentavo::input {

// Whether the text holds only characters of the existing notation: digits,
// blanks, ". , + - ( )", e and E, w, x and the parameter letters r s t u v.
// Such a text is never read in the school notation.
bool NurBisherigeZeichen(const std::string& Utf8);

// Reads a typed text (UTF-8) in the school notation; false, with the
// record unchanged, unless the notation reads the whole text. Its numbers
// are built as written: a decimal comma becomes ".", a fraction's
// denominator goes to Nenner, a root (√, sqrt, w) to Wurzel, with the
// decimal before it as Faktor; each coefficient and the constant of the
// coordinate form is the sum of its terms on both sides. The log converts
// them with ZahlAblegen and the object Ablegen routines (leser.h), which
// store each spelled number as a double before deriving anything from it.
bool SchulschriftLesen(const std::string& Utf8, TObjektbau& Objekt);

}  // namespace zentavo::input
