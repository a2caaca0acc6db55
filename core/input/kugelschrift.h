#pragma once
// Spheres in the school notation: an equation or a description.
//
//   K: (x1 − 1)² + (x2 + 2)² + (x3 − 3)² = 9        also "^2", x/y/z, "x₁", a
//                                                   missing "(x2 − 0)" as "x2²",
//                                                   the constant on either side,
//                                                   "= 3²" (then r = 3)
//   x1² + x2² + x3² − 2x1 + 4x2 − 6x3 + 5 = 0       the expanded form
//   (x⃗ − (1|−2|3))² = 9, [x⃗ − (1|−2|3)]² = 9       the vector forms
//   |x⃗ − (1|−2|3)| = 3
//   Kugel um M(1|−2|3) mit r = 3                    also "mit Radius 3"
//   Kugel um M(1|−2|3) durch P(3|−1|5)
//   Kugel mit Durchmesser [PQ]: P(…), Q(…)
//
// A name with a colon ("K:", "k1:") may stand in front of an equation,
// "Kugel K" may name a description. Only the reading: whether the numbers
// make a sphere (r² > 0, equal factors of the squares) is the analysis's
// to decide. No global state.

#include <array>
#include <cstdint>
#include <string>

#include "input/zahlbau.h"

namespace zentavo::input {

enum class TKugelform : std::uint8_t {
  // (x − m)² = r²: Mittelpunkt, and Radius or RadiusQuadrat.
  Mittelpunktsform,
  // Quadrate·x² (each coordinate its own factor, as typed) + Linear·x +
  // Konstante = 0, every term brought to the left side.
  Allgemein,
  // Around Mittelpunkt through Punkte[0].
  DurchPunkt,
  // With the diameter from Punkte[0] to Punkte[1].
  Durchmesser,
};

struct TKugelbau {
  TKugelform Form = TKugelform::Mittelpunktsform;
  std::string Name;  // as typed, without an arrow ("K", "k1"); empty where none
  // The centre (the forms with one), and its name where the text gives one
  // ("M"); empty where none.
  TZahlbauTripel Mittelpunkt;
  std::string Mittelpunktname;
  // The radius where the text gives r ("|x⃗ − m⃗| = 3", "mit r = 3",
  // "= 3²"), else r² (the right side "= 9").
  bool RadiusGegeben = false;
  TZahlbau Radius, RadiusQuadrat;
  // The expanded form, each number a sum of the terms the text writes for
  // it (lrSchulsumme), moved to the left side with their signs.
  TZahlbauTripel Quadrate, Linear;
  TZahlbau Konstante;
  // The point on the sphere, or the diameter's two ends, with their names
  // as typed (empty where none).
  std::array<TZahlbauTripel, 2> Punkte;
  std::array<std::string, 2> Punktnamen;
};

// Whether the text is meant as a sphere: it starts with the word "Kugel",
// or it squares a bracket, a coordinate or x⃗ ("²", "^2"), or takes the
// length |x⃗ − …|. Such a text that the sphere's grammar does not read may
// still be another object of the school notation ("x² = 3", the plane
// x₂ = 3, as it always was); where none reads it, the sphere's refusal is
// the one shown.
bool IstKugeltext(const std::string& Utf8);

// Whether the text starts with the word "Kugel" (after blanks): such a
// text is a sphere or refused, never read as another object.
bool MitKugelwort(const std::string& Utf8);

// Reads a sphere text (UTF-8) whole; false, with Ablehnung saying in
// German where and what was expected, for a text it cannot read.
bool KugelLesen(const std::string& Utf8, TKugelbau& Kugel, std::string& Ablehnung);

}  // namespace zentavo::input
