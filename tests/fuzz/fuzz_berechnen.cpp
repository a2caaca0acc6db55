// The whole command on arbitrary pairs of texts. The input's lines, taken
// two at a time, are the typed objects of successive clicks on one window,
// so the calculation state each click leaves behind feeds the next.
// Every click ends either with the closing lines of its block or with one
// of the arithmetic faults; no result line spells an infinity or a NaN, and
// the error label holds only the two input reports.

#include <cstdint>
#include <string>
#include <vector>

#include "base/fehler.h"
#include "base/rechenstand.h"
#include "command/berechnen.h"
#include "fuzzhilfe.h"
#include "input/zerlegung.h"
#include "klick.h"
#include "testfenster.h"

using namespace zentavo::base;
using namespace zentavo::command;
using namespace zentavo::input;

namespace {

// More clicks add little once the state has been carried a few times.
const std::size_t HoechstePaare = 6;

std::vector<std::string> Zeilen(const std::string& Eingabe) {
  std::vector<std::string> Liste;
  std::size_t Anfang = 0;
  while (Liste.size() < 2 * HoechstePaare) {
    const std::size_t Ende = Eingabe.find('\n', Anfang);
    Liste.push_back(Eingabe.substr(Anfang, Ende - Anfang));
    if (Ende == std::string::npos) break;
    Anfang = Ende + 1;
  }
  if (Liste.size() % 2 != 0) Liste.push_back("");
  return Liste;
}

void Klick(TTestFenster& Form, const std::string& Objekt1, const std::string& Objekt2) {
  const std::string Fall = Objekt1 + " / " + Objekt2;
  Form.Objekt1 = Objekt1;
  Form.Objekt2 = Objekt2;
  const std::size_t Vorher = Form.Log.size();
  bool Abgebrochen = false;
  try {
    Klicken(Form);
  } catch (const EFehler& Fehler) {
    if (!IstRechenfehler(Fehler.what())) Befund(std::string("unbekannte Meldung ") + Fehler.what(), Fall);
    Abgebrochen = true;
  }
  const std::size_t Neu = Form.Log.size() - Vorher;
  // A pair with a figure or a sphere that is not calculated (corners that
  // make no figure, an equation that makes no sphere, a partner it has no
  // case with) says why and writes nothing.
  TPaarLesung Lesung;
  PaarLesen(Objekt1, Objekt2, Lesung);
  if (IstAblehnung(Form.Fehler) || (MitFigurOderKugel(Lesung) && !Form.Fehler.empty())) {
    if (Neu != 0 || Abgebrochen) Befund("abgelehnter Text mit Block", Fall);
    return;
  }
  if (!Abgebrochen) {
    if (Neu < 3 || Form.Log[Form.Log.size() - 2] != std::string(73, '_') || Form.Log.back() != " ")
      Befund("Block ohne Abschlusszeilen", Fall);
  } else if (Neu > 0 && Form.Log.back() == " ") {
    Befund("abgebrochener Block mit Abschlusszeilen", Fall);
  }
  // The header line repeats the typed texts, which may hold anything.
  for (std::size_t i = Vorher + 1; i < Form.Log.size(); ++i)
    if (NenntUnendlichOderNan(Form.Log[i])) Befund("Zeile mit INF/NAN: " + Form.Log[i], Fall);
  if (!Form.Fehler.empty() && Form.Fehler != "Fehler beim Umwandeln!" && Form.Fehler != "Eingabefehler")
    Befund("Fehleranzeige " + Form.Fehler, Fall);
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* Daten, std::size_t Groesse) {
  // Each input starts from a fresh state, so that a finding repeats alone.
  Rechenstand = TRechenstand();
  const std::vector<std::string> Objekte = Zeilen(std::string(reinterpret_cast<const char*>(Daten), Groesse));
  TTestFenster Form;
  for (std::size_t i = 0; i + 1 < Objekte.size(); i += 2) Klick(Form, Objekte[i], Objekte[i + 1]);
  return 0;
}
