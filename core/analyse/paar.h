#pragma once
// The geometry of a pair, over exact fractions or extended precision.
// Distances and the angle's cosine or sine come as squares, so that the
// exact path stays in fractions; the roots are drawn when the values are
// written.

#include <optional>
#include <utility>
#include <vector>

#include "analyse/analyse.h"
#include "analyse/vektoren.h"

namespace zentavo::analyse {

// An object's vectors as the log reads them: a point P; a line through P
// with direction U; a plane N.x = D, from the parametric form P, U, V (V
// the direction written first) with N = U x V and D = N.P as the log
// derives it.
template <class Z>
struct TWerte {
  TObjektArt Art = oaPunkt;
  bool Entartet = false;  // a line without direction, a plane without normal
  TVek<Z> P{}, U{}, V{}, N{};
  Z D{};
};

// The angle of a pair as the squares of its cosine or sine (Trig, the one
// the path writes) and of the other of the two (Gegen), which add up to 1.
// Near 0 and 90 degrees one of them lies so close to 1 that, rounded, it
// has lost the angle's digits; the other keeps them, as it comes from the
// cross product rather than from 1 - Trig, which cancels in extended
// precision.
template <class Z>
struct TWinkelquadrate {
  Z Trig{}, Gegen{};
  bool Sinus = false;  // Trig is the sine (line and plane), else the cosine
};

template <class Z>
struct TPaar {
  TLage Lage = TLage::entartet;
  std::optional<Z> AbstandQuadrat;
  std::optional<TWinkelquadrate<Z>> Winkel;
  std::optional<TVek<Z>> Schnittpunkt;
  std::optional<std::pair<TVek<Z>, TVek<Z>>> Schnittgerade;  // support point, direction
  std::vector<TVek<Z>> Lotfusspunkte;
  std::optional<TVek<Z>> Spiegelpunkt;
};

// The pair in the order typed; both objects not degenerate. Where Weg is
// given, it also gets the intermediate values a solution path shows.
template <class Z>
TPaar<Z> PaarRechnen(const TWerte<Z>& O1, const TWerte<Z>& O2, TWegwerte* Weg = nullptr);

// The planes of a pair as the path writes them; also where an object is
// degenerate.
template <class Z>
void WegObjekte(const TWerte<Z>& O1, const TWerte<Z>& O2, TWegwerte& Weg);

// Where a line meets the coordinate plane x_i = 0; none where it runs
// parallel to it.
template <class Z>
std::optional<TVek<Z>> Spurpunkt(const TWerte<Z>& Gerade, int i);

}  // namespace zentavo::analyse
