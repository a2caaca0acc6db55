#pragma once
// The vector kernel: the arithmetic under every geometric decision.

#include <cstdint>

namespace zentavo::base {

// Extended precision: the 80-bit type with a 64-bit significand.
using Erweitert = long double;
static_assert(sizeof(Erweitert) >= 10 && __LDBL_MANT_DIG__ == 64, "long double must be the x87 extended type");

struct TVektor {
  double x = 0, y = 0, z = 0;
  // Components numbered 1, 2, 3.
  double& operator[](int i) { return i == 1 ? x : i == 2 ? y : z; }
  double operator[](int i) const { return i == 1 ? x : i == 2 ? y : z; }
};

// The one tolerance: the extended value nearest 1e-5.
inline constexpr Erweitert Toleranz = 1e-5L;
// Radians to degrees: the decimal constant, not the exact 180/pi.
inline constexpr Erweitert Gradfaktor = 57.29577951L;
// The extended value nearest pi/2.
inline constexpr Erweitert PiHalbe = 1.570796326794896619231321691639751442L;

// The cyclic successor of a coordinate number: 1 -> 2 -> 3 -> 1.
inline int Nachfolger(int i) {
  return i % 3 + 1;
}

void Differenz(TVektor a, TVektor b);        // DiffVektor := a - b
double Skalarprodukt(TVektor a, TVektor b);  // leaves Summe
double Betrag(TVektor v);                    // leaves Summe = v.v
void Kreuzprodukt(TVektor a, TVektor b);     // KreuzVektor := a x b
double Winkel(TVektor a, TVektor b);         // degrees, 0 to 90; leaves Summe
bool IstVielfaches(TVektor a, TVektor b);    // leaves Index1, Faktor
// Greatest common divisor of |a| and |b|; 1 when both are zero. 64 bits
// wide, so that large whole-numbered directions reduce too.
std::uint64_t ggT(std::int64_t a, std::int64_t b);

}  // namespace zentavo::base
