// zentavo-rechner --bild in the browser build, which has neither the helper
// program nor Qt: the core's SVG writer draws the picture. A PNG is not
// made here.

#include "bildaufruf.h"

#include <array>
#include <cstdio>
#include <fstream>
#include <string>

#include "bild/plan.h"
#include "bild/svg.h"
#include "bildwahl.h"

namespace zentavo::rechner {
using namespace zentavo::bild;

bool BildSchreiben(const std::string& Datei, const std::string& Objekt1, const std::string& Objekt2,
                   const TBildoptionen& Optionen) {
  if (!Datei.ends_with(".svg")) return false;
  const auto [Szene, Ansicht] = BildauftragBauen(Objekt1, Objekt2, Optionen);
  const TPlanwahl Wahl{Optionen.Massstab ? PixelProZentimeter : 0, Optionen.Kaestchen};
  // As the desktop's helper: a picture too large for a page says so.
  const std::array<double, 2> Mass = Bildgroesse(Szene, Ansicht, 800, 600, Wahl);
  if (const std::string Problem = Groessenproblem(Mass[0], Mass[1], Optionen.Massstab, Optionen.Dpi); !Problem.empty())
    return std::fprintf(stderr, "%s\n", Problem.c_str()), false;
  const std::string Svg = SzenenSvg(Szene, Ansicht, 800, 600, Wahl);
  if (Svg.empty()) return false;
  std::ofstream Aus(Datei, std::ios::binary | std::ios::trunc);
  Aus << Svg;
  return static_cast<bool>(Aus.flush());
}

}  // namespace zentavo::rechner
