#pragma once
// The readers: numbers, coordinate triples, lines and planes from normalised
// 8-bit texts. A number that cannot be converted is reported in the error
// label and taken as 0; nothing else of the text's form is examined.
// Each reader finds its numbers with its routine of zerlegung.h and
// converts them with the log's rules below.

#include "base/texte.h"
#include "base/vektor.h"
#include "input/formwerte.h"
#include "input/zahlbau.h"

namespace zentavo::input {
using namespace zentavo::base;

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

void ZahlLesen(Text& s, Stelle p, Stelle q, double& Zahl);
void TripelLesen(Text s, TVektor& V);
void GeradeLesen(Text s, TVektor& A, TVektor& U);
void EbeneNFLesen(Text s, TVektor& N, double& D);
void EbenePFLesen(Text s, TVektor& A, TVektor& U, TVektor& V);

// The value of a school number in extended precision, before it is stored
// (lrSchulzahl and lrSchulsumme).
Erweitert Schulwert(const TZahlterm& Term);
Erweitert Schulwert(const TZahlbau& Zahl);

// The log's conversion of a number under its rule, with the reports and
// faults of that rule.
double ZahlAblegen(const TZahlbau& Zahl);
// The three numbers in order: a fault in x stops before y is converted.
TVektor TripelAblegen(const TZahlbauTripel& T);

// The values the calculation works with, by the object's form
// (input/formwerte.h): every spelled number stored as a double first;
// derived vectors and constants computed from those in extended precision
// and stored. Only the places the form fills are written.
void ObjektAblegen(const TObjektbau& Objekt, const TFormziel<TVektor, double>& Ziel);

}  // namespace zentavo::input
