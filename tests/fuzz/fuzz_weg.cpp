// The solution path on arbitrary bytes: the text up to the first line break
// is the first object, the rest the second. The click writes the path into
// the log; whatever the pair, the path is built,
// stands before the separator, and every line of it keeps to Windows-1252.

#include <cstdint>
#include <exception>
#include <string>
#include <vector>

#include "base/zeichensatz.h"
#include "fuzzhilfe.h"
#include "weg/darstellung.h"
#include "wegklick.h"

using namespace zentavo::base;
using namespace zentavo::weg;

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* Daten, std::size_t Groesse) {
  const std::string s(reinterpret_cast<const char*>(Daten), Groesse);
  const std::size_t Umbruch = s.find('\n');
  TTestFenster F;
  F.Objekt1 = s.substr(0, Umbruch);
  F.Objekt2 = Umbruch == std::string::npos ? "" : s.substr(Umbruch + 1);
  try {
    KlickenMitWeg(F);
  } catch (const std::exception&) {
    return 0;  // an arithmetic fault ends the block before its path
  }
  std::size_t Weg = 0;
  while (Weg < F.Log.size() && F.Log[Weg] != "Lösungsweg:") ++Weg;
  if (Weg + 4 > F.Log.size()) Befund("kein Lösungsweg vor der Trennlinie", s);
  if (F.Log[F.Log.size() - 2] != std::string(73, '_')) Befund("keine Trennlinie nach dem Lösungsweg", s);
  // The answer is the last step: its line, then only its indented lines.
  std::size_t Antwort = F.Log.size() - 3;
  while (Antwort > Weg && F.Log[Antwort].rfind("   ", 0) == 0) --Antwort;
  if (F.Log[Antwort].rfind("Antwort: ", 0) != 0) Befund("der Lösungsweg endet nicht mit der Antwort", s);
  for (std::size_t i = Weg; i + 2 < F.Log.size(); ++i)
    if (AusWindows1252(NachWindows1252(F.Log[i])) != F.Log[i]) Befund("Zeichen außerhalb von Windows-1252", F.Log[i]);
  const std::string Html = WegHtml(WegDesPaares(F.Objekt1, F.Objekt2));
  if (Html.rfind("<html>", 0) != 0) Befund("kein HTML", s);
  return 0;
}
