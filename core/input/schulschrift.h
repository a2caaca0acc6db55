#pragma once
// The school notation: objects as German schoolbooks write them, read
// besides the existing notation. Only a text holding a character the
// existing notation never uses is a candidate; the school notation either
// reads all of it or refuses it with a message that says where and what
// it expected. No global state: the reading leaves its numbers, as the
// text builds them, in a record.
//
//   points       P(1 | 2 | 3), P = (1,5 | 2 | −3), P(1; 2; 3), (3/2 | √2 | 2√3),
//                p⃗ = (1, 2, 3)
//   lines        g: x⃗ = (1|2|3) + t·(4|0|−1), t ∈ ℝ; any one parameter
//                letter, λ and μ included; without support vector
//                x⃗ = t·(1|2|0); the line through two points "A; B" or
//                "A, B"; the components x1 = 1 + t, x2 = 2, x3 = 3 − t
//   planes       the parametric form with two parameter letters; the
//                coordinate form 2x1 + 3x2 − x3 = 5 (or with x, y, z, with
//                brackets 2(x1 − 1) + x2 = 0, as intercepts x1/4 + x2/6 +
//                x3/3 = 1, as the Hesse form (2x1 + x2 − 3)/3 = 0); the
//                point-normal form [x − (1|2|3)]·(2|1|0) = 0 in either
//                order; n·x = d, x·n = d, n·x − d = 0; the plane through
//                three points "A; B; C"

#include <string>

#include "input/zahlbau.h"

namespace zentavo::input {

// Whether the text holds only characters of the existing notation: digits,
// blanks, ". , + - ( )", e and E, w, x and the parameter letters r s t u v.
// Such a text is never read in the school notation.
bool NurBisherigeZeichen(const std::string& Utf8);

// Reads a typed text (UTF-8) in the school notation; false, with the
// record unchanged, unless the notation reads the whole text. Then, for a
// candidate, Ablehnung (where given) says in German where the reading
// stopped and what it expected there, or why the text is ambiguous; for a
// text of the existing notation's characters it is left empty.
// Numbers are built as written: a decimal comma becomes ".", a fraction's
// denominator goes to Nenner, a root (√, sqrt, w) to Wurzel, with the
// decimal before it as Faktor; each coefficient and the constant of the
// coordinate form is the sum of its terms on both sides. The log converts
// them with ZahlAblegen and the object Ablegen routines (leser.h), which
// store each spelled number as a double before deriving anything from it.
bool SchulschriftLesen(const std::string& Utf8, TObjektbau& Objekt, std::string* Ablehnung = nullptr);

}  // namespace zentavo::input
