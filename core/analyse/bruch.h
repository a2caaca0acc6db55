#pragma once
// The exact number the analysis of a pair computes with: a fraction in two
// machine words while numerator and denominator fit (each below 2^63 in
// size), else GMP's fraction. Every operation on two small fractions works
// in 128-bit products and checks that its result fits; where it does not,
// that operation is done again in GMP from the exact operands, and a GMP
// result that fits returns to the words. So a number has one form: lowest
// terms, denominator positive, small exactly where it fits. Most numbers
// of a school exercise stay small and need no allocation.

#include <gmpxx.h>

#include <cstdint>
#include <optional>

namespace zentavo::analyse {

struct TBruch {
  std::int64_t Zaehler = 0;
  std::uint64_t Nenner = 1;
  std::optional<mpq_class> Gross;  // the value where it does not fit

  TBruch() = default;
  TBruch(int Ganz) : Zaehler(Ganz) {}
  explicit TBruch(mpq_class q);
};

// The same value as GMP's fraction.
mpq_class Gmp(const TBruch& x);

TBruch operator+(const TBruch& a, const TBruch& b);
TBruch operator-(const TBruch& a, const TBruch& b);
TBruch operator*(const TBruch& a, const TBruch& b);
// b is not 0.
TBruch operator/(const TBruch& a, const TBruch& b);
TBruch operator-(const TBruch& a);
TBruch& operator+=(TBruch& a, const TBruch& b);
TBruch& operator-=(TBruch& a, const TBruch& b);
TBruch& operator*=(TBruch& a, const TBruch& b);
TBruch& operator/=(TBruch& a, const TBruch& b);

bool operator==(const TBruch& a, const TBruch& b);
// -1, 0 or 1 as a is less than, equal to or greater than b.
int Vergleich(const TBruch& a, const TBruch& b);
inline bool operator<(const TBruch& a, const TBruch& b) {
  return Vergleich(a, b) < 0;
}
inline bool operator>(const TBruch& a, const TBruch& b) {
  return Vergleich(a, b) > 0;
}
inline bool operator<=(const TBruch& a, const TBruch& b) {
  return Vergleich(a, b) <= 0;
}
inline bool operator>=(const TBruch& a, const TBruch& b) {
  return Vergleich(a, b) >= 0;
}

int sgn(const TBruch& x);
TBruch abs(const TBruch& x);

}  // namespace zentavo::analyse
