// zentavo-rechner --bild in the browser build, which has neither the helper
// program nor Qt: the core's SVG writer draws the picture. A PNG is not
// made here.

#include "bildaufruf.h"

#include <cstdio>
#include <fstream>
#include <string>

#include "analyse/analyse.h"
#include "bild/plan.h"
#include "bild/svg.h"
#include "bild/szene.h"

namespace zentavo::rechner {
using namespace zentavo::analyse;
using namespace zentavo::bild;

bool BildSchreiben(const std::string& Datei, const std::string& Objekt1, const std::string& Objekt2,
                   const TBildoptionen& Optionen) {
  if (!Datei.ends_with(".svg")) return false;
  TSzenenwahl Szenenwahl;
  Szenenwahl.Koordinatenwege = Optionen.Koordinatenwege;
  const TSzene Szene = SzeneBauen(Analysieren(Objekt1, Objekt2), Szenenwahl);
  const TAnsicht Ansicht = *AnsichtLesen(Optionen.Ansicht);
  for (const std::string& Hinweis : Ansichtshinweise(Szene, Ansicht))
    std::fprintf(stderr, "Hinweis zum Bild: %s\n", Hinweis.c_str());
  const TPlanwahl Wahl{Optionen.Massstab ? PixelProZentimeter : 0, Optionen.Kaestchen};
  const std::string Svg = SzenenSvg(Szene, Ansicht, 800, 600, Wahl);
  if (Svg.empty()) return false;
  std::ofstream Aus(Datei, std::ios::binary | std::ios::trunc);
  Aus << Svg;
  return static_cast<bool>(Aus.flush());
}

}  // namespace zentavo::rechner
