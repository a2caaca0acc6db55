// Fractions in two words with GMP beyond them. The formulas are Knuth's
// (The Art of Computer Programming 2, 4.5.1): the common factors are taken
// out before multiplying, so that a result in lowest terms needs only
// gcds of the words, never one of a 128-bit product.

#include "analyse/bruch.h"

#include <algorithm>
#include <array>
#include <bit>
#include <numeric>
#include <utility>

#include "analyse/wort64.h"

namespace zentavo::analyse {

namespace {

using Lang = __int128;
using LangWort = unsigned __int128;

// The size both numerator and denominator stay within: then every product
// of two is below 2^126, and a sum of two such products fits in 128 bits.
constexpr std::int64_t Grenze = INT64_MAX;

TBruch Klein(Lang Zaehler, LangWort Nenner) {
  TBruch x;
  x.Zaehler = static_cast<std::int64_t>(Zaehler);
  x.Nenner = static_cast<std::uint64_t>(Nenner);
  return x;
}

bool Passt(Lang Zaehler, LangWort Nenner) {
  return Zaehler >= -Grenze && Zaehler <= Grenze && Nenner <= static_cast<LangWort>(Grenze);
}

std::uint64_t Betrag64(std::int64_t z) {
  return z < 0 ? 0 - static_cast<std::uint64_t>(z) : static_cast<std::uint64_t>(z);
}

// gcd(a, b) for a, b < 2^63. Most are of a whole number's denominator 1,
// or of a numerator and a far smaller denominator: there one division
// first saves the binary algorithm a step per bit of the difference. The
// binary steps take the trailing zeros of the difference and keep the
// smaller of the two without a branch, which the processor could not
// predict (Lemire's form of Stein's algorithm).
std::uint64_t Ggt(std::uint64_t a, std::uint64_t b) {
  if (a == 1 || b == 1) return 1;
  if (a < b) std::swap(a, b);
  if (b == 0) return a;
  if (std::bit_width(a) > std::bit_width(b) + 8) {
    a %= b;
    if (a == 0) return b;
  }
  int Nullen = std::countr_zero(a);
  const int Gemeinsam = std::min(Nullen, std::countr_zero(b));
  b >>= std::countr_zero(b);
  while (a != 0) {
    a >>= Nullen;
    const auto Differenz = static_cast<std::int64_t>(b - a);
    Nullen = std::countr_zero(static_cast<std::uint64_t>(Differenz));
    b = std::min(a, b);
    a = static_cast<std::uint64_t>(Differenz < 0 ? -Differenz : Differenz);
  }
  return b << Gemeinsam;
}

// Puts q into x's words where it fits there.
bool InWorte(const mpq_class& q, TBruch& x) {
  const mpz_class &Z = q.get_num(), &N = q.get_den();
  if (mpz_sizeinbase(Z.get_mpz_t(), 2) > 63 || mpz_sizeinbase(N.get_mpz_t(), 2) > 63) return false;
  const auto z = static_cast<std::int64_t>(Als64(Z));
  x.Zaehler = sgn(Z) < 0 ? -z : z;
  x.Nenner = Als64(N);
  return true;
}

// A GMP result, in words where it fits.
TBruch Ergebnis(mpq_class&& q) {
  TBruch x;
  if (!InWorte(q, x)) x.Gross = std::move(q);
  return x;
}

// A small fraction as GMP reads it, on limbs of its own: GMP's read-only
// numbers need no allocation. A word takes two limbs where limbs have 32
// bits, as in WebAssembly.
struct TGmpSicht {
  std::array<mp_limb_t, 2> Zaehler, Nenner;
  mpq_t q;
};

mp_size_t Limbs(std::uint64_t w, std::array<mp_limb_t, 2>& Limb) {
  if constexpr (GMP_NUMB_BITS >= 64) {
    Limb[0] = static_cast<mp_limb_t>(w);
    return w != 0;
  } else {
    Limb[0] = static_cast<mp_limb_t>(w), Limb[1] = static_cast<mp_limb_t>(w >> 32);
    return Limb[1] != 0 ? 2 : Limb[0] != 0;
  }
}

mpq_srcptr Gelesen(const TBruch& x, TGmpSicht& Sicht) {
  if (x.Gross) return x.Gross->get_mpq_t();
  const mp_size_t z = Limbs(Betrag64(x.Zaehler), Sicht.Zaehler), n = Limbs(x.Nenner, Sicht.Nenner);
  mpz_roinit_n(mpq_numref(Sicht.q), Sicht.Zaehler.data(), x.Zaehler < 0 ? -z : z);
  mpz_roinit_n(mpq_denref(Sicht.q), Sicht.Nenner.data(), n);
  return Sicht.q;
}

// An operation of GMP on x and y.
// GMP computes into the result's own number: moving a GMP fraction would
// make a new one for the one moved from.
TBruch InGmp(const TBruch& x, const TBruch& y, void (*Rechnen)(mpq_ptr, mpq_srcptr, mpq_srcptr)) {
  TGmpSicht a, b;
  TBruch Wert;
  Rechnen(Wert.Gross.emplace().get_mpq_t(), Gelesen(x, a), Gelesen(y, b));
  if (InWorte(*Wert.Gross, Wert)) Wert.Gross.reset();
  return Wert;
}

// The same comparison in GMP.
int InGmpVergleich(const TBruch& x, const TBruch& y) {
  TGmpSicht a, b;
  const int c = mpq_cmp(Gelesen(x, a), Gelesen(y, b));
  return (c > 0) - (c < 0);
}

// a/b + c/d with g = gcd(b, d): t = a·(d/g) + c·(b/g) and, with
// h = gcd(t, g), the sum (t/h) / ((b/g)·(d/h)) in lowest terms.
TBruch Summe(const TBruch& x, const TBruch& y) {
  if (x.Gross || y.Gross) return InGmp(x, y, mpq_add);
  const std::uint64_t g = Ggt(x.Nenner, y.Nenner);
  const Lang t = static_cast<Lang>(x.Zaehler) * static_cast<Lang>(y.Nenner / g) +
                 static_cast<Lang>(y.Zaehler) * static_cast<Lang>(x.Nenner / g);
  if (t == 0) return 0;
  // A 128-bit division is a library call: taken only where needed.
  std::uint64_t h = 1;
  if (g != 1) {
    const LangWort tBetrag = t < 0 ? -static_cast<LangWort>(t) : static_cast<LangWort>(t);
    h = Ggt(tBetrag >> 64 == 0 ? static_cast<std::uint64_t>(tBetrag) % g : static_cast<std::uint64_t>(tBetrag % g), g);
  }
  const Lang Zaehler = h == 1 ? t : t / static_cast<Lang>(h);
  const LangWort Nenner = static_cast<LangWort>(x.Nenner / g) * (y.Nenner / h);
  if (!Passt(Zaehler, Nenner)) return InGmp(x, y, mpq_add);
  return Klein(Zaehler, Nenner);
}

// a/b · c/d = (a/g)(c/h) / ((b/h)(d/g)) with g = gcd(a, d), h = gcd(c, b).
TBruch Produkt(const TBruch& x, const TBruch& y) {
  if (x.Gross || y.Gross) return InGmp(x, y, mpq_mul);
  if (x.Zaehler == 0 || y.Zaehler == 0) return 0;
  const auto g = static_cast<std::int64_t>(Ggt(Betrag64(x.Zaehler), y.Nenner));
  const auto h = static_cast<std::int64_t>(Ggt(Betrag64(y.Zaehler), x.Nenner));
  const Lang Zaehler = static_cast<Lang>(x.Zaehler / g) * (y.Zaehler / h);
  const LangWort Nenner =
      static_cast<LangWort>(x.Nenner / static_cast<std::uint64_t>(h)) * (y.Nenner / static_cast<std::uint64_t>(g));
  if (!Passt(Zaehler, Nenner)) return InGmp(x, y, mpq_mul);
  return Klein(Zaehler, Nenner);
}

// 1/y for y != 0: numerator and denominator swap, the sign stays above.
TBruch Kehrwert(const TBruch& y) {
  // A division by 0 fails as GMP's does.
  if (y.Gross || y.Zaehler == 0) return Ergebnis(mpq_class(1 / Gmp(y)));
  TBruch x;
  x.Zaehler = y.Zaehler < 0 ? -static_cast<std::int64_t>(y.Nenner) : static_cast<std::int64_t>(y.Nenner);
  x.Nenner = Betrag64(y.Zaehler);
  return x;
}

}  // namespace

TBruch::TBruch(mpq_class q) : TBruch(Ergebnis(std::move(q))) {}

mpq_class Gmp(const TBruch& x) {
  TGmpSicht Sicht;
  return mpq_class(Gelesen(x, Sicht));
}

TBruch operator+(const TBruch& a, const TBruch& b) {
  return Summe(a, b);
}
TBruch operator-(const TBruch& a, const TBruch& b) {
  return Summe(a, -b);
}
TBruch operator*(const TBruch& a, const TBruch& b) {
  return Produkt(a, b);
}
TBruch operator/(const TBruch& a, const TBruch& b) {
  return Produkt(a, Kehrwert(b));
}

TBruch operator-(const TBruch& a) {
  if (a.Gross) return Ergebnis(mpq_class(-*a.Gross));
  TBruch x = a;
  x.Zaehler = -a.Zaehler;
  return x;
}

TBruch& operator+=(TBruch& a, const TBruch& b) {
  return a = a + b;
}
TBruch& operator-=(TBruch& a, const TBruch& b) {
  return a = a - b;
}
TBruch& operator*=(TBruch& a, const TBruch& b) {
  return a = a * b;
}
TBruch& operator/=(TBruch& a, const TBruch& b) {
  return a = a / b;
}

// A value has one form, so a small and a large one differ.
bool operator==(const TBruch& a, const TBruch& b) {
  if (a.Gross || b.Gross) return a.Gross && b.Gross && *a.Gross == *b.Gross;
  return a.Zaehler == b.Zaehler && a.Nenner == b.Nenner;
}

// a/b against c/d by a·d against c·b, both below 2^126 in size.
int Vergleich(const TBruch& a, const TBruch& b) {
  if (a.Gross || b.Gross) return InGmpVergleich(a, b);
  const Lang Links = static_cast<Lang>(a.Zaehler) * b.Nenner, Rechts = static_cast<Lang>(b.Zaehler) * a.Nenner;
  return (Links > Rechts) - (Links < Rechts);
}

int sgn(const TBruch& x) {
  if (x.Gross) return sgn(*x.Gross);
  return (x.Zaehler > 0) - (x.Zaehler < 0);
}

TBruch abs(const TBruch& x) {
  return sgn(x) < 0 ? -x : x;
}

}  // namespace zentavo::analyse
