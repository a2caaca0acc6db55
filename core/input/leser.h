#pragma once
// The readers: numbers, coordinate triples, lines and planes from normalised
// 8-bit texts. A number that cannot be converted is reported in the error
// label and taken as 0; nothing else of the text's form is examined.

#include "base/texte.h"
#include "base/vektor.h"

// A number text taken apart: its value is the whole number Ziffern times
// 10^Exponent, with the sign.
struct TZahlTeile {
  bool Negativ = false;
  std::string Ziffern;  // significant digits, without leading zeros
  long long Exponent = 0;
};

// Takes a number text apart, in the grammar that ZahlUmwandeln reads;
// false when it is no number. So the exact analysis reads a number text
// as the log does.
bool ZahlZerlegen(const Text& s, TZahlTeile& Teile);

// Converts a number text; false when it is no number or lies beyond the
// extended range. Independent of the locale.
bool ZahlUmwandeln(const Text& s, Erweitert& Wert);

// "Fehler beim Umwandeln!" in the error label; a failed number of a triple
// also hides the kind labels.
void UmwandlungsFehlerMelden(bool ArtenVerbergen);
// Multiplies each component by -1.
void Negieren(TVektor& V);

void ZahlLesen(Text& s, Stelle p, Stelle q, double& Zahl);
void TripelLesen(Text s, TVektor& V);
void GeradeLesen(Text s, TVektor& A, TVektor& U);
void EbeneNFLesen(Text s, TVektor& N, double& D);
void EbenePFLesen(Text s, TVektor& A, TVektor& U, TVektor& V);
