// The log's conversion of what the readers found: numbers under their
// rules, then the vectors of an object by its form.

#include <cmath>

#include "base/arithmetik.h"
#include "base/fenster.h"
#include "input/leser.h"

namespace zentavo::input {
using namespace zentavo::base;

namespace {

// Faktor · √Wurzel of a term's numerator or denominator; an empty part is
// 1, a part that is no number 0.
Erweitert Teilwert(const Text& Faktor, const Text& Wurzel) {
  Erweitert Wert = 1, Radikand = 0;
  if (!Faktor.empty() && !ZahlUmwandeln(Faktor, Wert)) Wert = 0;
  if (Wurzel.empty()) return Wert;
  if (!ZahlUmwandeln(Wurzel, Radikand)) Radikand = 0;
  return Wert * erw::sqrt(erw::fabs(Radikand));
}

// A number of the existing notation: its one text converted and stored,
// and the root taken of the stored value, so "-w2" loses its sign.
double BisherigeZahlAblegen(const TZahlbau& Zahl) {
  const TZahlterm& Term = Zahl.Terme[0];
  const bool MitWurzel = !Term.Wurzel.empty();
  const bool Tripel = Zahl.Regel == lrTripelzahl;
  Erweitert Wert;
  double Ergebnis = 0;
  // A triple's number beyond the double range is the overflow fault of
  // storing it; the constant reports it as a failed conversion instead.
  if (ZahlUmwandeln(MitWurzel ? Term.Wurzel : Term.Faktor, Wert) && (Tripel || PasstInDouble(Wert)))
    Ergebnis = Ablegen(Wert);
  else
    UmwandlungsFehlerMelden(Tripel);
  if (MitWurzel) Ergebnis = Ablegen(Wurzel(erw::fabs(static_cast<Erweitert>(Ergebnis))));
  return Term.Negativ ? -Ergebnis : Ergebnis;
}

// The log's conversion of an object's numbers: each stored as a double,
// with its reports and faults; vectors derived from them in extended
// precision and stored.
struct TLogrechner {
  bool Tripel(const TZahlbauTripel& T, TVektor& v) {
    v = TripelAblegen(T);
    return true;
  }
  bool Zahl(const TZahlbau& z, double& x) {
    x = ZahlAblegen(z);
    return true;
  }
  TVektor Verbindung(TVektor a, TVektor b) {
    TVektor v;
    for (int i = 1; i <= 3; ++i) v[i] = Ablegen(static_cast<Erweitert>(b[i]) - a[i]);
    return v;
  }
  double Skalar(TVektor N, TVektor A) {
    Erweitert Summe = 0;
    for (int i = 1; i <= 3; ++i) Summe += static_cast<Erweitert>(N[i]) * A[i];
    return Ablegen(Summe);
  }
};

}  // namespace

void UmwandlungsFehlerMelden(bool ArtenVerbergen) {
  if (ArtenVerbergen) Fenster->ArtenSichtbar(false);
  Fenster->FehlerZeigen("Fehler beim Umwandeln!");
}

Erweitert Schulwert(const TZahlterm& Term) {
  Erweitert Wert = Teilwert(Term.Faktor, Term.Wurzel);
  if (!Term.Nenner.empty() || !Term.Nennerwurzel.empty()) Wert /= Teilwert(Term.Nenner, Term.Nennerwurzel);
  return Term.Negativ ? -Wert : Wert;
}

Erweitert Schulwert(const TZahlbau& Zahl) {
  // A single number keeps its sign of zero ("-0"); a sum of the coordinate
  // form starts at zero, as its reader adds it up.
  Erweitert Summe = 0;
  for (std::size_t i = 0; i < Zahl.Terme.size(); ++i) {
    const Erweitert Wert = Schulwert(Zahl.Terme[i]);
    Summe = i == 0 && Zahl.Regel == lrSchulzahl ? Wert : Summe + Wert;
  }
  return Summe;
}

double ZahlAblegen(const TZahlbau& Zahl) {
  if (Zahl.Regel == lrTripelzahl || Zahl.Regel == lrKonstante) return BisherigeZahlAblegen(Zahl);
  return Ablegen(Schulwert(Zahl));
}

TVektor TripelAblegen(const TZahlbauTripel& T) {
  return {ZahlAblegen(T[0]), ZahlAblegen(T[1]), ZahlAblegen(T[2])};
}

void ObjektAblegen(const TObjektbau& Objekt, const TFormziel<TVektor, double>& Ziel) {
  TLogrechner Rechner;
  FormwerteBilden(Objekt, Rechner, Ziel);
}

}  // namespace zentavo::input
