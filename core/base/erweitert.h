#pragma once
// The log's extended type: the x87 80-bit format, 64-bit significand and
// 15-bit exponent. On x86 it is the hardware's long double. Where long
// double is another format (IEEE binary128 in WebAssembly and on arm64),
// the build sets ZENTAVO_X87_MODELL and the type is an exact software
// model of it, so that every digit of the log is the same everywhere.
// The routines in erw are the mathematical functions of the type, for
// both kinds.

#include <locale.h>

#include <cmath>
#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <cstring>

#ifdef ZENTAVO_X87_MODELL
#include "base/x87.h"
#endif

namespace zentavo::base {

#ifdef ZENTAVO_X87_MODELL
using Erweitert = TX87;

// m · 2^e, exact where m · 2^e is a normal number: the log's constants,
// which a decimal literal would round twice on the way in.
constexpr Erweitert Festwert(std::uint64_t m, int e) {
  return TX87::Festwert(m, e);
}

// The format's two fields: the significand and the sign above the biased
// exponent.
inline TX87 Felder(Erweitert x) {
  return x;
}

// The model's own functions take only the model's values.
namespace erw {
using base::atan;
using base::atan2;
using base::Dezimalwert;
using base::Drucken;
using base::fabs;
using base::isinf;
using base::isnan;
using base::ldexp;
using base::sin;
using base::sqrt;
using base::trunc;
}  // namespace erw

#else
static_assert(__LDBL_MANT_DIG__ == 64 && __LDBL_MAX_EXP__ == 16384,
              "long double is not the x87 format here: build with ZENTAVO_X87_MODELL");
using Erweitert = long double;

constexpr Erweitert Festwert(std::uint64_t m, int e) {
  Erweitert x = static_cast<Erweitert>(m);
  for (; e > 0; --e) x *= 2;
  for (; e < 0; ++e) x /= 2;
  return x;
}

struct TX87Felder {
  std::uint64_t Mantisse = 0;
  std::uint16_t Exponent = 0;
};
inline TX87Felder Felder(Erweitert x) {
  TX87Felder F;
  std::memcpy(&F.Mantisse, &x, sizeof F.Mantisse);
  std::memcpy(&F.Exponent, reinterpret_cast<const char*>(&x) + sizeof F.Mantisse, sizeof F.Exponent);
  return F;
}

// Routines, not using-declarations of std's: a double passed in is taken
// as an extended value, as the model takes it.
namespace erw {
inline Erweitert sqrt(Erweitert x) {
  return std::sqrt(x);
}
inline Erweitert fabs(Erweitert x) {
  return std::fabs(x);
}
inline Erweitert trunc(Erweitert x) {
  return std::trunc(x);
}
inline Erweitert ldexp(Erweitert x, int e) {
  return std::ldexp(x, e);
}
inline Erweitert sin(Erweitert x) {
  return std::sin(x);
}
inline Erweitert atan(Erweitert x) {
  return std::atan(x);
}
inline Erweitert atan2(Erweitert y, Erweitert x) {
  return std::atan2(y, x);
}
inline bool isnan(Erweitert x) {
  return std::isnan(x);
}
inline bool isinf(Erweitert x) {
  return std::isinf(x);
}
inline int Drucken(char* Puffer, int Groesse, int Stellen, char Art, Erweitert x) {
  const char Format[] = {'%', '.', '*', 'L', Art, '\0'};
  return std::snprintf(Puffer, static_cast<std::size_t>(Groesse), Format, Stellen, x);
}
inline Erweitert Dezimalwert(const char* Text) {
  static const locale_t C = newlocale(LC_ALL_MASK, "C", nullptr);
  return strtold_l(Text, nullptr, C);
}
}  // namespace erw
#endif

// The extended value nearest pi, and its half.
inline constexpr Erweitert Pi = Festwert(0xC90FDAA22168C235, -62);
inline constexpr Erweitert PiHalbe = Festwert(0xC90FDAA22168C235, -63);

}  // namespace zentavo::base
