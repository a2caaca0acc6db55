#pragma once
// The pieces of the blocks of figures and spheres: numbers, points, lists
// and coordinate forms as the log writes them (7 significant digits, "."
// as the decimal separator). Internal to core/figur.

#include <string>
#include <vector>

#include "analyse/werte.h"
#include "base/fenster.h"

namespace zentavo::figur {
using namespace zentavo::analyse;
using namespace zentavo::base;

std::string Zahl(double x);
// "P(1, 0.5, -3)", as the log writes its points; without a name a vector.
std::string Punkt(const std::string& Name, const TPunktwert& p);
// "Marke: erstes, zweites, …" from the parts.
std::string Liste(const std::string& Marke, const std::vector<std::string>& Teile);
// "2x1 + x2 - x3 = 4": the coordinate form as the path writes it.
std::string Koordinatenform(const TEbenengleichung& E);

// The command of a pair the analysis calculates: where Fehler says why it
// is not calculated, nothing but that in the error label, the kinds
// hidden; else the block's lines and the kinds. Whether it wrote them.
bool BlockZeigen(TFensterSicht& Form, const std::string& Fehler, const std::vector<std::string>& Zeilen,
                 const std::string& Art1, const std::string& Art2);

}  // namespace zentavo::figur
