#pragma once
// Vectors of the analysis over either number type: exact fractions
// (mpq_class) or extended precision (long double). The same routines serve
// both, so the exact and the approximate path compute alike.

#include <gmpxx.h>

#include <array>
#include <cmath>

template <class Z>
using TVek = std::array<Z, 3>;

template <class Z>
TVek<Z> Minus(const TVek<Z>& a, const TVek<Z>& b) {
  return {Z(a[0] - b[0]), Z(a[1] - b[1]), Z(a[2] - b[2])};
}

template <class Z>
TVek<Z> Plus(const TVek<Z>& a, const TVek<Z>& b) {
  return {Z(a[0] + b[0]), Z(a[1] + b[1]), Z(a[2] + b[2])};
}

template <class Z>
TVek<Z> Mal(const Z& k, const TVek<Z>& a) {
  return {Z(k * a[0]), Z(k * a[1]), Z(k * a[2])};
}

template <class Z>
Z Skalar(const TVek<Z>& a, const TVek<Z>& b) {
  return Z(a[0] * b[0] + a[1] * b[1] + a[2] * b[2]);
}

template <class Z>
TVek<Z> Kreuz(const TVek<Z>& a, const TVek<Z>& b) {
  return {Z(a[1] * b[2] - a[2] * b[1]), Z(a[2] * b[0] - a[0] * b[2]), Z(a[0] * b[1] - a[1] * b[0])};
}

// Zero, exactly for fractions; for extended precision relative to the
// size of what was added up to make it, so that rounding noise counts as 0.
// That size comes as a routine, Massstab(): the exact path never asks for
// it, and in fractions it cost as much as the value tested.
template <class TMassstab>
bool IstNull(const mpq_class& x, TMassstab) {
  return sgn(x) == 0;
}
template <class TMassstab>
bool IstNull(long double x, TMassstab Massstab) {
  return std::fabs(x) <= 1e-15L * std::fabs(Massstab());
}

inline mpq_class Betrag(const mpq_class& x) {
  return abs(x);
}
inline long double Betrag(long double x) {
  return std::fabs(x);
}

// The tolerance of the log, with which it picks the equations to solve.
template <class Z>
Z Toleranzwert();
template <>
inline mpq_class Toleranzwert() {
  return mpq_class(1, 100000);
}
template <>
inline long double Toleranzwert() {
  return 1e-5L;
}
