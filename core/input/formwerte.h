#pragma once
// How the vectors of an object follow from what its text spells, by its
// form: one rule over any number type. The log converts each number to a
// stored double with its reports and faults (input/zahlablage.cpp), the
// analysis to a fraction or an extended value (analyse/objektwerte.cpp).
// The numbers are converted in the order the log has always converted
// them, since its reports and faults follow that order.

#include "input/zahlbau.h"

namespace zentavo::input {

// Where the vectors of an object go: P the point or support point, U and V
// the directions (V the one a parametric plane writes first), N and D the
// plane N.x = D of a normal form. A parametric plane's normal is derived
// after, by whoever stores it.
template <class TV, class TZ>
struct TFormziel {
  TV &P, &U, &V, &N;
  TZ& D;
};

// The converter R gives R.Tripel(T, v) (the vector of three numbers),
// R.Zahl(z, x) (one number), each false where a number cannot be
// converted; R.Verbindung(a, b) = b - a and R.Skalar(a, b) = a . b.
// False where a conversion failed; then the rest is not converted.
template <class R, class TV, class TZ>
bool FormwerteBilden(const TObjektbau& O, R& Rechner, const TFormziel<TV, TZ>& Z) {
  const auto& T = O.T;
  switch (O.Form) {
    case sfPunkt:
    case sfGerade:
      return Rechner.Tripel(T[0], Z.P) && (O.Form == sfPunkt || Rechner.Tripel(T[1], Z.U));
    case sfZweiPunkte: {
      TV B{};
      if (!Rechner.Tripel(T[0], Z.P) || !Rechner.Tripel(T[1], B)) return false;
      Z.U = Rechner.Verbindung(Z.P, B);
      return true;
    }
    case sfParameterform:
      // The first parameter term is converted before the rest.
      return Rechner.Tripel(T[2], Z.V) && Rechner.Tripel(T[0], Z.P) && Rechner.Tripel(T[1], Z.U);
    case sfDreiPunkte: {
      TV B{}, C{};
      if (!Rechner.Tripel(T[0], Z.P) || !Rechner.Tripel(T[1], B)) return false;
      Z.V = Rechner.Verbindung(Z.P, B);
      if (!Rechner.Tripel(T[2], C)) return false;
      Z.U = Rechner.Verbindung(Z.P, C);
      return true;
    }
    case sfNormalenform:
      return Rechner.Tripel(T[0], Z.N) && Rechner.Zahl(O.Konstante, Z.D);
    case sfPunktNormalform: {
      TV A{};
      if (!Rechner.Tripel(T[0], A) || !Rechner.Tripel(T[1], Z.N)) return false;
      Z.D = Rechner.Skalar(Z.N, A);
      return true;
    }
  }
  return false;
}

}  // namespace zentavo::input
