#pragma once
// Rules every calculation keeps, whatever it was fed; shared by the
// hostile-input tests and the fuzz targets.

#include <string>

// Whether a log line spells an infinity or a NaN in any case, as a word
// of its own ("-inf", "NAN"): the words of a sentence ("aufeinander")
// hold the letters too.
inline bool NenntUnendlichOderNan(std::string Zeile) {
  for (char& c : Zeile)
    if (c >= 'A' && c <= 'Z') c = static_cast<char>(c - 'A' + 'a');
  const auto Buchstabe = [&](std::size_t i) { return i < Zeile.size() && Zeile[i] >= 'a' && Zeile[i] <= 'z'; };
  for (const char* Wort : {"inf", "nan"})
    for (std::size_t i = Zeile.find(Wort); i != std::string::npos; i = Zeile.find(Wort, i + 1))
      if ((i == 0 || !Buchstabe(i - 1)) && !Buchstabe(i + 3)) return true;
  return false;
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
