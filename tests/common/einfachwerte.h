#pragma once
// A plain conversion of what the readers found, written from the rules in
// input/zahlbau.h alone, for the tests to hold the log's own conversion
// against: each part through ZahlUmwandeln, its root, the sign, the sum.

#include <cmath>
#include <string>

#include "base/vektor.h"
#include "input/leser.h"
#include "input/zahlbau.h"

using namespace zentavo::base;
using namespace zentavo::input;

// The values of an object as the calculation takes them: a point in W[0];
// a line's support point and direction in W[0], W[1]; a plane's support
// point and directions U, V in W[0], W[1], W[2]; a normal form's normal in
// W[0] and its constant in D. Ueberlauf: a value to be stored lies beyond
// the double range, so the log ends with the overflow fault. Fehler: a
// number of the existing notation is no number, so the log reports it.
struct TEinfachObjekt {
  TVektor W[3];
  double D = 0;
  bool Ueberlauf = false, Fehler = false;
};

// A part: empty is 1, no number is 0.
inline long double EinfachTeil(const std::string& Teil) {
  long double Wert = 0;
  if (Teil.empty()) return 1;
  return ZahlUmwandeln(Teil, Wert) ? Wert : 0;
}

inline double EinfachSpeichern(long double Wert, TEinfachObjekt& O) {
  const double d = static_cast<double>(Wert);
  if (std::isinf(d) && !std::isinf(Wert)) O.Ueberlauf = true;
  return d;
}

inline double EinfachZahl(const TZahlbau& Zahl, TEinfachObjekt& O) {
  if (Zahl.Regel == lrTripelzahl || Zahl.Regel == lrKonstante) {
    // One text; stored as a double, then its root; the constant takes a
    // value too large for a double as no number.
    const TZahlterm& t = Zahl.Terme.at(0);
    long double Wert = 0;
    bool Zahlgelesen = ZahlUmwandeln(t.Wurzel.empty() ? t.Faktor : t.Wurzel, Wert);
    if (Zahl.Regel == lrKonstante && std::isinf(static_cast<double>(Wert))) Zahlgelesen = false;
    if (!Zahlgelesen) {
      Wert = 0;
      O.Fehler = true;
    }
    double d = EinfachSpeichern(Wert, O);
    if (!t.Wurzel.empty()) d = static_cast<double>(std::sqrt(std::fabs(static_cast<long double>(d))));
    return t.Negativ ? -d : d;
  }
  // The school: Faktor·√Wurzel / (Nenner·√Nennerwurzel) in extended
  // precision; a sum of the coordinate form starts at 0, a single number
  // keeps its own sign of zero.
  long double Summe = 0;
  for (std::size_t i = 0; i < Zahl.Terme.size(); ++i) {
    const TZahlterm& t = Zahl.Terme[i];
    const long double Zaehler = EinfachTeil(t.Faktor) * std::sqrt(std::fabs(EinfachTeil(t.Wurzel)));
    const long double Nenner = EinfachTeil(t.Nenner) * std::sqrt(std::fabs(EinfachTeil(t.Nennerwurzel)));
    const long double Wert = t.Negativ ? -(Zaehler / Nenner) : Zaehler / Nenner;
    Summe = (i == 0 && Zahl.Regel == lrSchulzahl) ? Wert : Summe + Wert;
  }
  return EinfachSpeichern(Summe, O);
}

inline TVektor EinfachTripel(const TZahlbauTripel& T, TEinfachObjekt& O) {
  TVektor V;
  for (int i = 0; i < 3; ++i) V[i + 1] = EinfachZahl(T[i], O);
  return V;
}

// b - a, each coordinate from the stored ones.
inline TVektor EinfachDifferenz(const TVektor& b, const TVektor& a, TEinfachObjekt& O) {
  TVektor d;
  for (int i = 1; i <= 3; ++i) d[i] = EinfachSpeichern(static_cast<long double>(b[i]) - a[i], O);
  return d;
}

inline TEinfachObjekt EinfachUmwandeln(const TObjektbau& Objekt) {
  TEinfachObjekt O;
  TVektor T[3];
  for (int i = 0; i < 3; ++i) T[i] = EinfachTripel(Objekt.T[i], O);
  O.W[0] = T[0];
  switch (Objekt.Form) {
    case sfPunkt:
      break;
    case sfGerade:
    case sfParameterform:
      O.W[1] = T[1];
      O.W[2] = T[2];
      break;
    case sfZweiPunkte:
      O.W[1] = EinfachDifferenz(T[1], T[0], O);
      break;
    case sfDreiPunkte:
      O.W[2] = EinfachDifferenz(T[1], T[0], O);
      O.W[1] = EinfachDifferenz(T[2], T[0], O);
      break;
    case sfNormalenform:
      O.D = EinfachZahl(Objekt.Konstante, O);
      break;
    case sfPunktNormalform: {
      O.W[0] = T[1];
      long double Summe = 0;
      for (int i = 1; i <= 3; ++i) Summe += static_cast<long double>(T[1][i]) * T[0][i];
      O.D = EinfachSpeichern(Summe, O);
      break;
    }
  }
  return O;
}

// Equal as doubles, the sign of a zero included.
inline bool GleicheZahl(double a, double b) {
  return a == b && std::signbit(a) == std::signbit(b);
}

inline bool GleicherVektor(const TVektor& a, const TVektor& b) {
  return GleicheZahl(a.x, b.x) && GleicheZahl(a.y, b.y) && GleicheZahl(a.z, b.z);
}

// The same values, the same overflow.
inline bool GleicheWerte(const TEinfachObjekt& a, const TEinfachObjekt& b) {
  return GleicherVektor(a.W[0], b.W[0]) && GleicherVektor(a.W[1], b.W[1]) && GleicherVektor(a.W[2], b.W[2]) &&
         GleicheZahl(a.D, b.D) && a.Ueberlauf == b.Ueberlauf;
}
