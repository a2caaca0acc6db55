#include "base/x87.h"

#include <cstdint>
// After <cstdint>, so that MPFR declares its intmax_t functions.
#include <mpfr.h>

#include <bit>

namespace zentavo::base {

namespace {

constexpr mpfr_prec_t Genauigkeit = 64;
constexpr int Glieder = (64 + GMP_NUMB_BITS - 1) / GMP_NUMB_BITS;
constexpr std::uint16_t Vorzeichen = 0x8000, Hoechster = 0x7FFF;
// MPFR writes x = 0.1… · 2^exp; a normal x87 number with biased exponent E
// is 0.1… · 2^(E - 16382).
constexpr int Versatz = 16382;

// An MPFR number on the stack, its 64-bit significand in limbs of its own:
// no allocation per operation. Fixed in place, since the number points to
// its limbs.
struct TZahl {
  mp_limb_t Glied[Glieder] = {};
  mpfr_t x;

  TZahl() { mpfr_custom_init_set(x, MPFR_ZERO_KIND, 0, Genauigkeit, Glied); }
  explicit TZahl(TX87 a) {
    const bool Negativ = a.Exponent & Vorzeichen;
    const int E = a.Exponent & Hoechster;
    std::uint64_t m = a.Mantisse;
    int Art = MPFR_REGULAR_KIND;
    mpfr_exp_t e = 0;
    if (E == Hoechster)
      Art = (m << 1) == 0 ? MPFR_INF_KIND : MPFR_NAN_KIND;
    else if (m == 0)
      Art = MPFR_ZERO_KIND;
    else {
      // A subnormal (E = 0) has the exponent of the smallest normal.
      const int k = std::countl_zero(m);
      m <<= k;
      e = (E == 0 ? 1 : E) - Versatz - k;
    }
    for (int i = 0; i < Glieder; ++i) Glied[i] = static_cast<mp_limb_t>(m >> (i * GMP_NUMB_BITS));
    mpfr_custom_init_set(x, Negativ ? -Art : Art, e, Genauigkeit, Glied);
  }
  TZahl(const TZahl&) = delete;
  TZahl& operator=(const TZahl&) = delete;

  // The x87 value of the result of an operation that set x with the
  // ternary value t, rounded once more where it is subnormal.
  TX87 Ergebnis(int t) {
    mpfr_subnormalize(x, t, MPFR_RNDN);
    const std::uint16_t s = mpfr_signbit(x) ? Vorzeichen : 0;
    // The quiet NaN x87 makes of an invalid operation.
    if (mpfr_nan_p(x)) return TX87::Roh(0xC000000000000000, Hoechster | Vorzeichen);
    if (mpfr_inf_p(x)) return TX87::Roh(std::uint64_t{1} << 63, Hoechster | s);
    if (mpfr_zero_p(x)) return TX87::Roh(0, s);
    std::uint64_t m = 0;
    for (int i = 0; i < Glieder; ++i) m |= static_cast<std::uint64_t>(Glied[i]) << (i * GMP_NUMB_BITS);
    const mpfr_exp_t E = mpfr_get_exp(x) + Versatz;
    // Below the normal range the bits shifted out are 0: subnormalize
    // rounded them away.
    if (E < 1) return TX87::Roh(m >> (1 - E), s);
    return TX87::Roh(m, static_cast<std::uint16_t>(E) | s);
  }
};

// MPFR's exponent range belongs to the thread, and other code may change
// it: each operation sets the x87 range, smallest subnormal 2^-16445 =
// 0.1 · 2^-16444, largest number below 2^16384.
void X87Bereich() {
  mpfr_set_emin(-16444);
  mpfr_set_emax(16384);
}

template <class F>
TX87 Zweistellig(TX87 a, TX87 b, F Operation) {
  X87Bereich();
  TZahl A(a), B(b), C;
  return C.Ergebnis(Operation(C.x, A.x, B.x, MPFR_RNDN));
}

template <class F>
TX87 Einstellig(TX87 a, F Operation) {
  X87Bereich();
  TZahl A(a), C;
  return C.Ergebnis(Operation(C.x, A.x, MPFR_RNDN));
}

}  // namespace

TX87::TX87(double x) {
  X87Bereich();
  TZahl C;
  *this = C.Ergebnis(mpfr_set_d(C.x, x, MPFR_RNDN));
}

TX87 TX87::Ganz(std::int64_t x) {
  X87Bereich();
  TZahl C;
  return C.Ergebnis(mpfr_set_sj(C.x, x, MPFR_RNDN));
}

TX87 TX87::Natuerlich(std::uint64_t x) {
  X87Bereich();
  TZahl C;
  return C.Ergebnis(mpfr_set_uj(C.x, x, MPFR_RNDN));
}

TX87::operator double() const {
  X87Bereich();
  TZahl A(*this);
  return mpfr_get_d(A.x, MPFR_RNDN);
}

std::int64_t TX87::Abgeschnitten() const {
  X87Bereich();
  TZahl A(*this);
  return mpfr_get_sj(A.x, MPFR_RNDZ);
}

TX87& TX87::operator+=(TX87 b) {
  return *this = *this + b;
}
TX87& TX87::operator-=(TX87 b) {
  return *this = *this - b;
}
TX87& TX87::operator*=(TX87 b) {
  return *this = *this * b;
}
TX87& TX87::operator/=(TX87 b) {
  return *this = *this / b;
}

TX87 operator+(TX87 a, TX87 b) {
  return Zweistellig(a, b, mpfr_add);
}
TX87 operator-(TX87 a, TX87 b) {
  return Zweistellig(a, b, mpfr_sub);
}
TX87 operator*(TX87 a, TX87 b) {
  return Zweistellig(a, b, mpfr_mul);
}
TX87 operator/(TX87 a, TX87 b) {
  return Zweistellig(a, b, mpfr_div);
}

bool operator==(TX87 a, TX87 b) {
  X87Bereich();
  TZahl A(a), B(b);
  return mpfr_equal_p(A.x, B.x);
}

std::partial_ordering operator<=>(TX87 a, TX87 b) {
  X87Bereich();
  TZahl A(a), B(b);
  if (mpfr_unordered_p(A.x, B.x)) return std::partial_ordering::unordered;
  const int c = mpfr_cmp(A.x, B.x);
  return c < 0   ? std::partial_ordering::less
         : c > 0 ? std::partial_ordering::greater
                 : std::partial_ordering::equivalent;
}

TX87 sqrt(TX87 x) {
  return Einstellig(x, mpfr_sqrt);
}
TX87 fabs(TX87 x) {
  x.Exponent &= Hoechster;
  return x;
}
TX87 trunc(TX87 x) {
  X87Bereich();
  TZahl A(x), C;
  return C.Ergebnis(mpfr_trunc(C.x, A.x));
}
TX87 ldexp(TX87 x, int e) {
  X87Bereich();
  TZahl A(x), C;
  return C.Ergebnis(mpfr_mul_2si(C.x, A.x, e, MPFR_RNDN));
}
TX87 sin(TX87 x) {
  return Einstellig(x, mpfr_sin);
}
TX87 atan(TX87 x) {
  return Einstellig(x, mpfr_atan);
}
TX87 atan2(TX87 y, TX87 x) {
  return Zweistellig(y, x, mpfr_atan2);
}
bool isnan(TX87 x) {
  return (x.Exponent & Hoechster) == Hoechster && (x.Mantisse << 1) != 0;
}
bool isinf(TX87 x) {
  return (x.Exponent & Hoechster) == Hoechster && (x.Mantisse << 1) == 0;
}

int Drucken(char* Puffer, int Groesse, int Stellen, char Art, TX87 x) {
  X87Bereich();
  TZahl A(x);
  const char Format[] = {'%', '.', '*', 'R', Art, '\0'};
  return mpfr_snprintf(Puffer, static_cast<std::size_t>(Groesse), Format, Stellen, A.x);
}

TX87 Dezimalwert(const char* Text) {
  X87Bereich();
  TZahl C;
  return C.Ergebnis(mpfr_strtofr(C.x, Text, nullptr, 10, MPFR_RNDN));
}

}  // namespace zentavo::base
