#pragma once
// 64-bit words in GMP's numbers. GMP passes words as unsigned long, which
// has 32 bits in WebAssembly: there a 64-bit word crosses as two halves,
// through mpz_import and mpz_export.

#include <gmpxx.h>

#include <cstdint>

namespace zentavo::analyse {

using Wort = std::uint64_t;
inline constexpr bool LangeWoerter = sizeof(unsigned long) == sizeof(Wort);

// 0 <= x < 2^64.
inline bool PasstIn64(const mpz_class& x) {
  if constexpr (LangeWoerter)
    return x.fits_ulong_p();
  else
    return sgn(x) >= 0 && mpz_sizeinbase(x.get_mpz_t(), 2) <= 64;
}

// The low 64 bits of |x|.
inline Wort Als64(const mpz_class& x) {
  if constexpr (LangeWoerter) {
    return x.get_ui();
  } else {
    Wort w = 0;
    mpz_export(&w, nullptr, -1, sizeof w, 0, 0, x.get_mpz_t());
    return w;
  }
}

inline mpz_class Aus64(Wort w) {
  if constexpr (LangeWoerter) {
    return mpz_class(static_cast<unsigned long>(w));
  } else {
    mpz_class x;
    mpz_import(x.get_mpz_t(), 1, -1, sizeof w, 0, 0, &w);
    return x;
  }
}

}  // namespace zentavo::analyse
