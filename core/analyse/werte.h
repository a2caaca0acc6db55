#pragma once
// The values the analysis gives out: numbers and points, exact where they
// are, and always as the doubles nearest them.

#include <array>
#include <optional>
#include <vector>

#include "analyse/zahlen.h"

namespace zentavo::analyse {

// A number: exact where it is, and always as the double nearest it.
struct TZahlwert {
  std::optional<TWurzelzahl> Exakt;
  double Wert = 0;
};

// A sum of roots, as a perimeter, or a point's distance from a sphere's
// surface |MP| − r: each radicand once.
struct TWurzelsumme {
  std::optional<std::vector<TWurzelzahl>> Exakt;
  double Wert = 0;
};

// The root part of a point whose coordinates have one, all the same root:
// coordinate i is Exakt[i] + Faktoren[i]·√Radikand.
struct TWurzelanteil {
  std::array<mpq_class, 3> Faktoren;
  mpz_class Radikand = 1;
};

// A point or vector. Where exact, its coordinates are fractions, plus a
// root part for a point such as where a line meets a sphere.
struct TPunktwert {
  std::optional<std::array<mpq_class, 3>> Exakt;
  std::array<double, 3> Wert{};
  std::optional<TWurzelanteil> Wurzel = std::nullopt;
};

// A plane n·x = d: its coordinate form, with coprime whole coefficients
// where exact.
struct TEbenengleichung {
  TPunktwert Normale;
  TZahlwert Konstante;
};

}  // namespace zentavo::analyse
