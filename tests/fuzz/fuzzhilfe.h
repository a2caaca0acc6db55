#pragma once
// What the fuzz targets share: a finding stops the run with a message that
// names the broken rule, in the plain runner as under libFuzzer.

#include <cstdio>
#include <cstdlib>
#include <string>

#include "pruefregeln.h"

[[noreturn]] inline void Befund(const std::string& Regel, const std::string& Einzelheit) {
  std::fprintf(stderr, "BEFUND: %s\n  %s\n", Regel.c_str(), Einzelheit.c_str());
  std::abort();
}
