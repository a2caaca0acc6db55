#pragma once
// The values the analysis gives out: numbers and points, exact where they
// are, and always as the doubles nearest them.

#include <array>
#include <optional>

#include "analyse/zahlen.h"

namespace zentavo::analyse {

// A number: exact where it is, and always as the double nearest it.
struct TZahlwert {
  std::optional<TWurzelzahl> Exakt;
  double Wert = 0;
};

// A point or vector.
struct TPunktwert {
  std::optional<std::array<mpq_class, 3>> Exakt;
  std::array<double, 3> Wert{};
};

}  // namespace zentavo::analyse
