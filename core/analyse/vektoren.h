#pragma once
// What the analysis's two number types, exact fractions (mpq_class) and
// extended precision (long double), need beyond the vectors of
// base/vektoren.h: zero tests, magnitudes and the log's tolerance.

#include <gmpxx.h>

#include <cmath>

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

}  // namespace zentavo::analyse
