#pragma once
// An object as its text builds it, before any number is converted: which
// stretch of the text is which number, under a root or not, with which
// sign. The log converts this to doubles, with its reports and faults; the
// exact analysis converts the same reading to fractions. So both read every
// text the same way, in the existing notation as in the school notation.

#include <array>
#include <cstdint>

#include "base/objektart.h"
#include "base/texte.h"

// One term of a number: ±(Faktor · √Wurzel) / (Nenner · √Nennerwurzel).
// Each part is a number text in the grammar of ZahlUmwandeln ("2.5",
// "-3e2"); an empty part is 1. A root is taken of its part's absolute value.
// A part that is no number counts as 0, as the log reads it.
struct TZahlterm {
  Text Faktor, Wurzel, Nenner, Nennerwurzel;
  bool Negativ = false;
};

// A number: the sum of its terms; most numbers have one.
struct TZahlbau {
  static constexpr int GroessteAnzahl = 4;
  std::array<TZahlterm, GroessteAnzahl> Terme;
  int Anzahl = 0;
};

using TZahlbauTripel = std::array<TZahlbau, 3>;

// How the vectors of an object follow from what its text spells.
enum TSchreibform : std::uint8_t {
  sfPunkt,            // P = T[0]
  sfGerade,           // A = T[0], U = T[1]
  sfZweiPunkte,       // A = T[0], U = T[1] - T[0]
  sfParameterform,    // A = T[0], U = T[1], V = T[2] as the log's reader assigns them
  sfDreiPunkte,       // A = T[0], V = T[1] - T[0], U = T[2] - T[0]
  sfNormalenform,     // N = T[0], N . x = Konstante
  sfPunktNormalform,  // N = T[1], N . x = N . T[0]
};

struct TObjektbau {
  TObjektArt Art = oaPunkt;
  TSchreibform Form = sfPunkt;
  std::array<TZahlbauTripel, 3> T;
  TZahlbau Konstante;
};
