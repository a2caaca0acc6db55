/*
 * Reads the picture options from the command line, writes them back as words for another call and
 * builds the picture they ask for. Bildargumente spells the words as BildoptionenAnmelden
 * registers them, so a second program can parse them with the same code. AnsichtLesen serves
 * twice: it checks the view's text during parsing and later turns it into the view in
 * BildauftragBauen.
 */
#include "bildwahl.h"

#include <cmath>
#include <cstdio>
#include <cstdlib>

#include "analyse/analyse.h"
#include "bild/plan.h"

namespace zentavo::rechner {
using namespace zentavo::analyse;
using namespace zentavo::bild;

namespace {

// The order matters: BildoptionenAnmelden and Bildargumente match these names by index to
// Massstab, Kaestchen and Koordinatenwege.
const char* const Schalter[] = {"--massstab", "--kaestchen", "--koordinatenwege"};

// A number in degrees, the whole text and finite.
std::optional<double> Grad(const std::string& Text) {
  // On an empty text strtod reads nothing and leaves Ende on the terminating zero, which would
  // pass as 0; ",20" would then count as a view.
  if (Text.empty()) return std::nullopt;
  char* Ende = nullptr;
  const double Wert = std::strtod(Text.c_str(), &Ende);
  if (*Ende != '\0' || !std::isfinite(Wert)) return std::nullopt;
  return Wert;
}

}  // namespace

std::optional<TAnsicht> AnsichtLesen(const std::string& Text) {
  TAnsicht Ansicht;
  if (Text == "schraeg") return Ansicht;
  Ansicht.Schraeg = false;
  if (Text == "frei") return Ansicht;
  const std::string::size_type Komma = Text.find(',');
  if (Komma == std::string::npos) return std::nullopt;
  const std::optional<double> Drehung = Grad(Text.substr(0, Komma)), Neigung = Grad(Text.substr(Komma + 1));
  if (!Drehung || !Neigung || std::fabs(*Neigung) > 89 || std::fabs(*Drehung) > 3600) return std::nullopt;
  Ansicht.Drehung = *Drehung;
  Ansicht.Neigung = *Neigung;
  return Ansicht;
}

void BildoptionenAnmelden(CLI::App& Befehl, TBildoptionen& O) {
  Befehl.add_option("--ansicht", O.Ansicht)->check([](const std::string& Text) {
    return AnsichtLesen(Text) ? std::string() : std::string("schraeg, frei oder DREHUNG,NEIGUNG");
  });
  Befehl.add_flag(Schalter[0], O.Massstab);
  Befehl.add_flag(Schalter[1], O.Kaestchen);
  Befehl.add_flag(Schalter[2], O.Koordinatenwege);
  Befehl.add_option("--dpi", O.Dpi)->check(CLI::Range(96, 2400));
}

bool BildoptionenGegeben(const CLI::App& Befehl) {
  for (const char* s : Schalter)
    if (Befehl.count(s) > 0) return true;
  return Befehl.count("--ansicht") > 0 || Befehl.count("--dpi") > 0;
}

std::vector<std::string> Bildargumente(const TBildoptionen& O) {
  std::vector<std::string> Worte{"--ansicht", O.Ansicht, "--dpi", std::to_string(O.Dpi)};
  const bool An[] = {O.Massstab, O.Kaestchen, O.Koordinatenwege};
  for (int i = 0; i < 3; ++i)
    if (An[i]) Worte.push_back(Schalter[i]);
  return Worte;
}

TBildauftrag BildauftragBauen(const std::string& Objekt1, const std::string& Objekt2, const TBildoptionen& Optionen) {
  TSzenenwahl Szenenwahl;
  Szenenwahl.Koordinatenwege = Optionen.Koordinatenwege;
  // Optionen.Ansicht must already be a text that AnsichtLesen accepts, as the default "schraeg" is
  // and as the check of --ansicht ensures.
  TBildauftrag Auftrag{SzeneBauen(Analysieren(Objekt1, Objekt2), Szenenwahl), *AnsichtLesen(Optionen.Ansicht)};
  for (const std::string& Hinweis : Ansichtshinweise(Auftrag.Szene, Auftrag.Ansicht))
    std::fprintf(stderr, "Hinweis zum Bild: %s\n", Hinweis.c_str());
  return Auftrag;
}

}  // namespace zentavo::rechner
