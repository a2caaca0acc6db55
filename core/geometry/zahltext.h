#pragma once
// How numbers and results are written into the results log.

#include <string>

#include "base/vektor.h"

// A number in the general format with 7 significant digits and "." as
// decimal separator, whatever the locale.
std::string Zahltext(Erweitert x);
// The same appended to a text, for lines built in one piece.
void ZahltextAnhaengen(Erweitert x, std::string& Text);

// One result line each, appended to the results log.
void FallZeile(const char* Fall);                // "Erkannter Fall: ..."
void AbstandZeile(Erweitert d);                  // "Abstand: d LE"
void PunktZeile(const char* Marke, TVektor p);   // e.g. "Schnittpunkt: S(" x, y, z ")"
void WinkelZeile(Erweitert w);                   // "Schnittwinkel: w°"
void SchnittgeradenZeile(TVektor p, TVektor r);  // "Schnittgeradengleichung: ..."
void TextZeile(const char* Text);                // a fixed verdict line
