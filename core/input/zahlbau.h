#pragma once
// An object as its text builds it, before any number is converted: which
// stretch of the text is which number, under a root or not, with which
// sign. The log converts this to doubles, with its reports and faults; the
// exact analysis converts the same reading to fractions. So both read every
// text the same way, in the existing notation as in the school notation.

#include <array>
#include <cstdint>
#include <vector>

#include "base/objektart.h"
#include "base/texte.h"

namespace zentavo::input {
using namespace zentavo::base;

// One term of a number: ±(Faktor · √Wurzel) / (Nenner · √Nennerwurzel).
// Each part is a number text in the grammar of ZahlUmwandeln ("2.5",
// "-3e2"); an empty part is 1. A root is taken of its part's absolute value.
// A part that is no number counts as 0, as the log reads it.
struct TZahlterm {
  Text Faktor, Wurzel, Nenner, Nennerwurzel;
  bool Negativ = false;
};

// The part that an empty stretch of the existing notation leaves: the log
// cannot convert an empty number text and reads 0 (with its report), while
// an empty part would be 1. So the stretch is held as a text that is no
// number.
inline const Text KeineZahl = "?";

// How the log turns a number into its double, with its reports and faults.
// The exact value is the sum of the terms under every rule, except where a
// rule says otherwise; the rules differ in rounding, in the sign of a zero
// and in what the user is told.
enum TLogregel : std::uint8_t {
  // A number of the school notation: each term in extended precision, the
  // terms added in the order written starting with the first, the sum
  // stored as a double once; a value beyond the double range is the
  // overflow fault. Its parts are always numbers.
  lrSchulzahl,
  // A coefficient or the constant of the school's coordinate form: as
  // lrSchulzahl, but added to a zero, so that a zero sum is never -0. It
  // may have any number of terms, none included (then it is 0).
  lrSchulsumme,
  // A number of a triple in the existing notation: one term, its text
  // either in Faktor or, after a "w", in Wurzel. The text is converted and
  // stored as a double before its root is taken (of the double). A text
  // that is no number is 0 and reported, with the kind labels hidden; a
  // value beyond the double range is the overflow fault.
  lrTripelzahl,
  // The constant of the existing normal form: as lrTripelzahl, but a value
  // beyond the double range is read as no number (0) too, and a failure is
  // reported without hiding the kind labels.
  lrKonstante,
};

// A number: the sum of its terms; most numbers have one. The school's
// coordinate form adds up as many as the text writes.
struct TZahlbau {
  std::vector<TZahlterm> Terme;
  TLogregel Regel = lrSchulzahl;
};

using TZahlbauTripel = std::array<TZahlbau, 3>;

// How the vectors of an object follow from what its text spells.
enum TSchreibform : std::uint8_t {
  sfPunkt,            // P = T[0]
  sfGerade,           // A = T[0], U = T[1]
  sfZweiPunkte,       // A = T[0], U = T[1] - T[0]
  sfParameterform,    // A = T[0], U = T[1], V = T[2]: V is the direction the
                      // text writes first, U the other; the normal is U x V
  sfDreiPunkte,       // A = T[0], V = T[1] - T[0], U = T[2] - T[0]
  sfNormalenform,     // N = T[0], N . x = Konstante
  sfPunktNormalform,  // N = T[1], N . x = N . T[0]
};

struct TObjektbau {
  TObjektArt Art = oaPunkt;
  TSchreibform Form = sfPunkt;
  std::array<TZahlbauTripel, 3> T;
  TZahlbau Konstante;
  // The parameter letters of the directions in the order written (0 where
  // the text names none, as for a line through two points), for the
  // solution path to name them as typed.
  std::array<char32_t, 2> Parameter{};
};

}  // namespace zentavo::input
