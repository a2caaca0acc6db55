#pragma once
// The school notation: objects as German schoolbooks write them, read
// besides the existing notation. Only a text holding a character the
// existing notation never uses is a candidate, and it is taken only when
// the school notation reads all of it; otherwise the existing readers read
// it as before. No global state: the reading leaves its values in a record.
//
//   points       P(1 | 2 | 3), P = (1,5 | 2 | −3), P(1.5, 2, 3), (3/2 | √2 | 2√3)
//   lines        g: x⃗ = (1|2|3) + t·(4|0|−1), any one parameter letter, λ and μ
//                included; the line through two points "A; B"
//   planes       the parametric form with two parameter letters; the
//                coordinate form 2x1 + 3x2 − x3 = 5 (or with x, y, z); the
//                point-normal form [x − (1|2|3)]·(2|1|0) = 0; n·x = d; the
//                plane through three points "A; B; C"

#include <array>
#include <string>

#include "base/objektart.h"
#include "base/vektor.h"

using TTripel = std::array<Erweitert, 3>;

// How the text spelled its object; it decides how the values are derived.
enum TSchulform : std::uint8_t {
  sfPunkt,            // T[0]
  sfGerade,           // support point T[0], direction T[1]
  sfZweiPunkte,       // T[0], T[1]: direction T[1] - T[0]
  sfParameterform,    // support point T[0], directions T[1], T[2]
  sfDreiPunkte,       // T[0], T[1], T[2]: directions T[1] - T[0], T[2] - T[0]
  sfNormalenform,     // normal T[0], constant Konstante: T[0] . x = Konstante
  sfPunktNormalform,  // point T[0], normal T[1]: T[1] . x = T[1] . T[0]
};

struct TSchulobjekt {
  TObjektArt Art = oaPunkt;
  TSchulform Form = sfPunkt;
  TTripel T[3] = {};
  Erweitert Konstante = 0;
};

// Whether the text holds only characters of the existing notation: digits,
// blanks, ". , + - ( )", e and E, w, x and the parameter letters r s t u v.
// Such a text is never read in the school notation.
bool NurBisherigeZeichen(const std::string& Utf8);

// Reads a typed text (UTF-8) in the school notation; false, with the
// record unspecified, unless the notation reads the whole text.
bool SchulschriftLesen(const std::string& Utf8, TSchulobjekt& Objekt);

// The values the calculation works with, as the readers of the existing
// notation leave them for the same object: every spelled coordinate stored
// as a double first, derived vectors and constants computed from those in
// extended precision and stored. A value beyond the double range raises the
// overflow fault, as a typed one does.
TVektor SchulpunktAblegen(const TSchulobjekt& Objekt);
void SchulgeradeAblegen(const TSchulobjekt& Objekt, TVektor& A, TVektor& U);
void SchulebenePFAblegen(const TSchulobjekt& Objekt, TVektor& A, TVektor& U, TVektor& V);
void SchulebeneNFAblegen(const TSchulobjekt& Objekt, TVektor& N, double& D);
