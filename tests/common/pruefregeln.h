#pragma once
// Rules every calculation keeps, whatever it was fed; shared by the
// hostile-input tests and the fuzz targets.

#include <string>

// Whether a log line spells an infinity or a NaN in any case.
inline bool NenntUnendlichOderNan(std::string Zeile) {
  for (char& c : Zeile)
    if (c >= 'A' && c <= 'Z') c = static_cast<char>(c - 'A' + 'a');
  return Zeile.find("inf") != std::string::npos || Zeile.find("nan") != std::string::npos;
}

// The three arithmetic faults that may end a command.
inline bool IstRechenfehler(const std::string& Meldung) {
  return Meldung == "Gleitkommadivision durch Null" || Meldung == "Ungültige Gleitkommaoperation" ||
         Meldung == "Gleitkommaüberlauf";
}
