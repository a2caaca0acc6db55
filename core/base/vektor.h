#pragma once
// The vector kernel: the arithmetic under every geometric decision.

#include <cstdint>

#include "base/erweitert.h"

namespace zentavo::base {

struct TVektor {
  double x = 0, y = 0, z = 0;
  // Components numbered 1, 2, 3.
  double& operator[](int i) { return i == 1 ? x : i == 2 ? y : z; }
  double operator[](int i) const { return i == 1 ? x : i == 2 ? y : z; }
};

// The one tolerance: the extended value nearest 1e-5.
inline constexpr Erweitert Toleranz = Festwert(0xA7C5AC471B478423, -80);
// Radians to degrees: the extended value nearest the decimal constant
// 57.29577951, not the exact 180/pi.
inline constexpr Erweitert Gradfaktor = Festwert(0xE52EE0D2E91B8CF9, -58);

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
