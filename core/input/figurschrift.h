#pragma once
// Figures and solids in the school notation: a keyword names the figure,
// the corners follow with their names.
//
//   Dreieck ABC: A(4|0|0), B(0|4|0), C(0|0|4)     also "Dreieck A(…) B(…) C(…)",
//                                                 "ΔABC: …"
//   Viereck ABCD: …                               "Parallelogramm", "Rechteck",
//                                                 "Raute", "Quadrat", "Trapez",
//                                                 "Drachenviereck" claim a class
//   Parallelogramm ABCD: A(…), B(…), C(…)         the missing corner is sought
//   Parallelogramm A(…), B(…), E(…)               all three possible fourth corners
//   Pyramide ABCDS: …                             base of three or four, the apex last
//   Tetraeder ABCD: …
//   Spat: a = (2|1|2), b = (−1|2|0), c = (4|2|−5) optionally "mit Ecke A(…)";
//                                                 "Quader" and "Würfel" claim a class
//
// The corners are points in any form the school notation reads, separated
// by ",", ";" or blanks; a colon may follow the keyword, a full stop end
// the text. A name such as "ABC" before the colon names the corners in
// order: each point then carries one of its names or none, and one without
// takes the first of them that no point carries. No global state.

#include <cstdint>
#include <string>
#include <vector>

#include "input/zahlbau.h"

namespace zentavo::input {

enum class TFigurart : std::uint8_t { Dreieck, Viereck, Pyramide, Tetraeder, Spat };

// The classes a figure can be claimed to be, most special first within
// quadrilaterals, then the solids'.
enum class TFigurklasse : std::uint8_t {
  keine,
  Quadrat,
  Rechteck,
  Raute,
  Parallelogramm,
  GleichschenkligesTrapez,
  Trapez,
  Drachenviereck,
  Quader,
  Wuerfel,
};

struct TFigurbau {
  TFigurart Art = TFigurart::Dreieck;
  TFigurklasse Behauptung = TFigurklasse::keine;  // what the keyword claims
  // The corners in the figure's order (a pyramid's apex last), each with
  // its name: as the text names it, else the first of A, B, C, D, … (for
  // an apex S, T, …) that no other corner carries. Names are plain text:
  // the letter, digits (a subscript as a digit) and primes, without an
  // arrow ("P₁" is "P1"). A Spat has one corner: the one after "mit Ecke"
  // (unnamed: A), else the origin named O.
  std::vector<std::string> Namen;
  std::vector<TZahlbauTripel> Ecken;
  // A Spat's three edge vectors with their names as typed, without the
  // arrow; an unnamed one takes the first of a, b, c that is free.
  std::vector<std::string> Kantennamen;
  std::vector<TZahlbauTripel> Kanten;
  // A parallelogram of three corners. Named ("Parallelogramm ABCD" with
  // three of them), Gesucht is the position (0 to 3) of the missing corner
  // in Namen, whose place in Ecken holds no numbers. Without a name for
  // all four, Gesucht is -1 and the three corners stand in Ecken: every
  // possible fourth corner is sought.
  bool VierteEcke = false;
  int Gesucht = -1;
  bool MitEcke = false;  // a Spat whose corner the text gives
};

// Whether the text starts with a figure's keyword (after blanks) as a
// whole word, one that no letter follows; "Δ" and "∆" may be followed by
// anything. Such a text is a figure or refused, never read as another
// object.
bool IstFigurtext(const std::string& Utf8);

// Reads a figure text (UTF-8) whole; false, with Ablehnung saying in
// German where and what was expected or which corner is missing or named
// twice, for a figure text it cannot read (and for any other text, with
// Ablehnung empty).
bool FigurLesen(const std::string& Utf8, TFigurbau& Figur, std::string& Ablehnung);

}  // namespace zentavo::input
