#pragma once
// How numbers and results are written into the results log.

#include <string>

#include "base/lage.h"
#include "base/vektor.h"

namespace zentavo::geometry {
using namespace zentavo::base;

// A number in the general format with 7 significant digits and "." as
// decimal separator, whatever the locale.
std::string Zahltext(Erweitert x);
// The same appended to a text, for lines built in one piece.
void ZahltextAnhaengen(Erweitert x, std::string& Text);
// A point's or vector's coordinates so, "1, 0.5, -3", appended.
void TripelAnhaengen(TVektor p, std::string& Text);

// One result line each, appended to the results log. The case line and
// the verdict lines also record the case and the verdict in the state
// (Rechenstand.Fall, Rechenstand.Urteil), so that nobody reads them back
// from the log's words.
void FallZeile(const char* Fall);                      // "Erkannter Fall: ..."
void AbstandZeile(Erweitert d);                        // "Abstand: d LE"
void SchnittpunktZeile(const char* Marke, TVektor p);  // "Schnittpunkt: S(" x, y, z ")": schneidend
void WinkelZeile(Erweitert w);                         // "Schnittwinkel: w°"
void SchnittgeradenZeile(TVektor p, TVektor r);        // "Schnittgeradengleichung: ...": schneidend
void UrteilZeile(TLage Urteil, const char* Satz);      // a fixed verdict line
// The verdict of a line written without its own words (the distance of a
// point beside a line or plane).
void UrteilMelden(TLage Urteil);

}  // namespace zentavo::geometry
