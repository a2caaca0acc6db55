#pragma once
// What the fuzz targets share: a finding stops the run with a message that
// names the broken rule, in the plain runner as under libFuzzer.

#include <cstdio>
#include <cstdlib>
#include <string>

[[noreturn]] inline void Befund(const std::string& Regel, const std::string& Einzelheit) {
  std::fprintf(stderr, "BEFUND: %s\n  %s\n", Regel.c_str(), Einzelheit.c_str());
  std::abort();
}

// Whether a log line spells an infinity or a NaN in any case.
inline bool NenntUnendlichOderNan(const std::string& Zeile) {
  std::string Klein = Zeile;
  for (char& c : Klein)
    if (c >= 'A' && c <= 'Z') c = static_cast<char>(c - 'A' + 'a');
  return Klein.find("inf") != std::string::npos || Klein.find("nan") != std::string::npos;
}

// The three arithmetic faults that may end a command.
inline bool IstRechenfehler(const std::string& Meldung) {
  return Meldung == "Gleitkommadivision durch Null" || Meldung == "Ungültige Gleitkommaoperation" ||
         Meldung == "Gleitkommaüberlauf";
}
