#pragma once
// The analysis of a pair: two typed texts in, everything about the pair
// out, exact where every number of both objects is exact. A pure function:
// no global state, so it runs anywhere and on several threads at once.

#include <array>
#include <optional>
#include <string>
#include <vector>

#include "analyse/figur.h"
#include "analyse/kugel.h"
#include "analyse/seltener_teil.h"
#include "analyse/wegwerte.h"
#include "analyse/werte.h"
#include "analyse/zahlen.h"
#include "base/lage.h"
#include "base/objektart.h"
#include "input/zerlegung.h"

namespace zentavo::analyse {
using namespace zentavo::base;
using namespace zentavo::input;

// Why the analysis is not exact: a typed root of a non-square, a typed
// number beyond the exact limits, or a root of a result too large to draw
// its square factors within them.
enum class TRundungsgrund { keiner, Wurzel, Grenze, Wurzelziehen };

struct TWinkelwert {
  TZahlwert Grad;
  bool Sinus = false;  // the sine (line and plane), else the cosine
  TZahlwert Trig;
};

struct TGeradenwert {
  TPunktwert Stuetzpunkt, Richtung;
};

// One object with the facts that belong to it alone.
struct TObjektanalyse {
  TObjektArt Art = oaPunkt;
  bool Entartet = false;
  std::array<char32_t, 2> Parameter{};                  // the parameter letters as typed, 0 where none
  TPunktwert Punkt;                                     // a point
  TPunktwert Stuetzpunkt;                               // a line, a plane in parametric form
  std::vector<TPunktwert> Richtungen;                   // one for a line, two for a plane in parametric form
  std::array<std::optional<TPunktwert>, 3> Spurpunkte;  // a line: where it meets x1 = 0, x2 = 0, x3 = 0
  // A plane: its normal as coprime whole numbers, the first that is not 0
  // positive; the coordinate form a, b, c, d with that normal; the normal's
  // length; where it meets the three axes.
  TPunktwert Normalenvektor;
  std::optional<std::array<mpq_class, 4>> KoordinatenformExakt;
  std::array<double, 4> Koordinatenform{};
  TZahlwert BetragNormale;
  std::array<std::optional<TZahlwert>, 3> Achsenabschnitte;
};

struct TAnalyse {
  bool Exakt = false;                               // every value of both objects and the pair is exact
  TRundungsgrund Rundung = TRundungsgrund::keiner;  // why not exact
  std::vector<std::string> Hinweise;                // why a value is not exact (German)
  TLage Lage = TLage::entartet;
  std::vector<int> Entartet;  // the degenerate objects, 1 and/or 2
  std::optional<TZahlwert> Abstand;
  std::optional<TWinkelwert> Winkel;
  std::optional<TPunktwert> Schnittpunkt;  // S of two lines, D of a line and a plane
  std::optional<TGeradenwert> Schnittgerade;
  std::vector<TPunktwert> Lotfusspunkte;
  std::optional<TPunktwert> Spiegelpunkt;
  std::array<TObjektanalyse, 2> Objekte;
  // What the analysis computed on the way, for the solution path; only
  // where asked for. Of a pair with a degenerate object only its planes.
  TSeltenerTeil<TWegwerte> Weg;
  // A pair with a figure: the figure alone or with its partner; then
  // nothing above but Exakt, Rundung and Hinweise is set.
  TSeltenerTeil<TFigurergebnis> Figur;
  // A pair with a sphere (and no figure): the sphere alone or with its
  // partner, as Figur.
  TSeltenerTeil<TKugelergebnis> Kugel;
};

// The pair as the command read it; with MitWeg also the intermediate
// values of the solution path.
TAnalyse Analysieren(const TPaarLesung& Lesung, bool MitWeg = false);
// The pair of two typed texts (UTF-8), read first.
TAnalyse Analysieren(const std::string& Text1, const std::string& Text2);

}  // namespace zentavo::analyse
