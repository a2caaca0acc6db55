#pragma once
// What the analysis's number types, exact fractions (GMP's mpq_class, and
// TBruch, in machine words while they fit) and extended precision
// (Erweitert), need beyond the vectors of base/vektoren.h: zero tests,
// magnitudes and the log's tolerance.

#include <gmpxx.h>

#include <cmath>

#include "analyse/bruch.h"
#include "base/vektor.h"
#include "base/vektoren.h"

namespace zentavo::analyse {
using namespace zentavo::base;

// Zero, exactly for fractions; for extended precision relative to the
// size of what was added up to make it, so that rounding noise counts as 0.
// That size comes as a routine, Massstab(): the exact path never asks for
// it, and in fractions it cost as much as the value tested.
template <class TMassstab>
bool IstNull(const mpq_class& x, TMassstab) {
  return sgn(x) == 0;
}
template <class TMassstab>
bool IstNull(const TBruch& x, TMassstab) {
  return sgn(x) == 0;
}
// The extended value nearest 1e-15.
inline constexpr Erweitert Rauschgrenze = Festwert(0x901D7CF73AB0ACD9, -113);
template <class TMassstab>
bool IstNull(Erweitert x, TMassstab Massstab) {
  return erw::fabs(x) <= Rauschgrenze * erw::fabs(Massstab());
}

inline mpq_class Betrag(const mpq_class& x) {
  return abs(x);
}
inline TBruch Betrag(const TBruch& x) {
  return abs(x);
}
inline Erweitert Betrag(Erweitert x) {
  return erw::fabs(x);
}

// The tolerance of the log, with which it picks the equations to solve.
template <class Z>
Z Toleranzwert();
template <>
inline mpq_class Toleranzwert() {
  return mpq_class(1, 100000);
}
template <>
inline TBruch Toleranzwert() {
  return TBruch(1) / 100000;
}
template <>
inline Erweitert Toleranzwert() {
  return Toleranz;
}

template <class Z>
Z Quadrat(const TVek<Z>& a) {
  return Skalar(a, a);
}

// The size of a vector's components, as the scale of rounding noise.
template <class Z>
Z Summe(const TVek<Z>& a) {
  return Z(Betrag(a[0]) + Betrag(a[1]) + Betrag(a[2]));
}

// The sign of x, which was added up from terms of the size Massstab: in
// extended precision, rounding noise is 0.
template <class Z>
int Vorzeichen(const Z& x, const Z& Massstab) {
  if (IstNull(x, [&] { return Massstab; })) return 0;
  return x < 0 ? -1 : 1;
}

template <class Z>
TVek<Z> Mitte(const TVek<Z>& a, const TVek<Z>& b) {
  return Mal(Z(Z(1) / 2), Plus(a, b));
}

// Whether a equals b: exactly for fractions, up to rounding noise for
// extended precision.
template <class Z>
bool Gleich(const Z& a, const Z& b) {
  return Vorzeichen(Z(a - b), Z(Betrag(a) + Betrag(b))) == 0;
}

}  // namespace zentavo::analyse
