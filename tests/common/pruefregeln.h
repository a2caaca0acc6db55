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

// The error label of a pair with a text neither notation reads, which is
// not calculated: it names the field.
inline bool IstAblehnung(const std::string& Fehlertext) {
  return Fehlertext.rfind("Objekt 1: ", 0) == 0 || Fehlertext.rfind("Objekt 2: ", 0) == 0;
}

// The three arithmetic faults that may end a command.
inline bool IstRechenfehler(const std::string& Meldung) {
  return Meldung == "Gleitkommadivision durch Null" || Meldung == "Ungültige Gleitkommaoperation" ||
         Meldung == "Gleitkommaüberlauf";
}
