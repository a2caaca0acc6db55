// The solution path on arbitrary bytes: the text up to the first line break
// is the first object, the rest the second. The click writes the path into
// the log; whatever the pair, the path is built, ends with its answer
// before the separator (or, after a fault, at the end of the unclosed
// block), and every line of it keeps to Windows-1252.

#include <cstdint>
#include <exception>
#include <string>
#include <vector>

#include "base/zeichensatz.h"
#include "fuzzhilfe.h"
#include "input/zerlegung.h"
#include "pruefregeln.h"
#include "weg/darstellung.h"
#include "wegklick.h"

using namespace zentavo::base;
using namespace zentavo::input;
using namespace zentavo::weg;

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* Daten, std::size_t Groesse) {
  const std::string s(reinterpret_cast<const char*>(Daten), Groesse);
  const std::size_t Umbruch = s.find('\n');
  TTestFenster F;
  F.Objekt1 = s.substr(0, Umbruch);
  F.Objekt2 = Umbruch == std::string::npos ? "" : s.substr(Umbruch + 1);
  // A fault leaves the block without its separator, its path after the
  // lines it got to.
  bool Fehler = false;
  try {
    KlickenMitWeg(F);
  } catch (const std::exception&) {
    Fehler = true;
  }
  // A text neither notation reads writes nothing, its path included; so
  // does a pair with a figure or a sphere that is not calculated. (A text
  // that only looks like a sphere and is read as before keeps what it
  // always wrote, its report of a number it cannot convert included.)
  TPaarLesung Lesung;
  PaarLesen(F.Objekt1, F.Objekt2, Lesung);
  if (IstAblehnung(F.Fehler) || (MitFigurOderKugel(Lesung) && !F.Fehler.empty())) {
    if (!F.Log.empty() || Fehler) Befund("abgelehnter Text mit Block", s);
    return 0;
  }
  std::size_t Weg = 0;
  while (Weg < F.Log.size() && F.Log[Weg] != "Lösungsweg:") ++Weg;
  if (Weg + 3 > F.Log.size()) Befund("kein Lösungsweg", s);
  const std::size_t Ende = Fehler ? F.Log.size() : F.Log.size() - 2;
  if (!Fehler && F.Log[Ende] != std::string(73, '_')) Befund("keine Trennlinie nach dem Lösungsweg", s);
  // The answer is the last step: its line, then only its indented lines.
  std::size_t Antwort = Ende - 1;
  while (Antwort > Weg && F.Log[Antwort].rfind("   ", 0) == 0) --Antwort;
  if (F.Log[Antwort].rfind("Antwort: ", 0) != 0) Befund("der Lösungsweg endet nicht mit der Antwort", s);
  for (std::size_t i = Weg; i < Ende; ++i)
    if (AusWindows1252(NachWindows1252(F.Log[i])) != F.Log[i]) Befund("Zeichen außerhalb von Windows-1252", F.Log[i]);
  const std::string Html = WegHtml(WegDesPaares(F.Objekt1, F.Objekt2));
  if (Html.rfind("<html>", 0) != 0) Befund("kein HTML", s);
  return 0;
}
