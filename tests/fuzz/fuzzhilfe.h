#pragma once
// What the fuzz targets share: a finding stops the run with a message that
// names the broken rule, in the plain runner as under libFuzzer.

#include <cstdio>
#include <cstdlib>
#include <string>
#include <utility>

#include "pruefregeln.h"

[[noreturn]] inline void Befund(const std::string& Regel, const std::string& Einzelheit) {
  std::fprintf(stderr, "BEFUND: %s\n  %s\n", Regel.c_str(), Einzelheit.c_str());
  std::abort();
}

// Arbitrary bytes as the two typed texts of a pair: up to the first line
// break the first object, the rest the second.
inline std::pair<std::string, std::string> ZweiTexte(const std::string& s) {
  const std::size_t Umbruch = s.find('\n');
  return {s.substr(0, Umbruch), Umbruch == std::string::npos ? "" : s.substr(Umbruch + 1)};
}
