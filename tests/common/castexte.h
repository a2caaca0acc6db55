#pragma once
// Exact values of the analysis as the text a CAS reads, "null" where a
// value is missing or not exact, for the tests to compare.

#include <optional>
#include <string>

#include "analyse/analyse.h"

using namespace zentavo::analyse;

inline std::string Cas(const std::optional<TZahlwert>& z) {
  return z && z->Exakt ? CasText(*z->Exakt) : "null";
}

inline std::string Cas(const TPunktwert& p) {
  if (!p.Exakt) return "null";
  return "(" + CasText((*p.Exakt)[0]) + "|" + CasText((*p.Exakt)[1]) + "|" + CasText((*p.Exakt)[2]) + ")";
}

inline std::string Cas(const std::optional<TPunktwert>& p) {
  return p ? Cas(*p) : "null";
}
