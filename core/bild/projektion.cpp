/*
 * Maps points of the scene to flat picture coordinates and those to pixels. Bildumriss sends the
 * whole scene through Projizieren to find its extent, Einpassen turns that extent into a scale and
 * offset, and Pixel applies them. Projizieren and Blickrichtung must change together, since the
 * view direction is the vector that the projection maps to (0, 0).
 */
#include "bild/projektion.h"

#include <algorithm>
#include <cmath>

namespace zentavo::bild {

TBildort Projizieren(const TAnsicht& A, const TOrt& p) {
  if (A.Schraeg) return {p[1] - p[0] / 2, p[2] - p[0] / 2};
  const double Grad = 3.14159265358979323846 / 180;
  const double sf = std::sin(A.Drehung * Grad), cf = std::cos(A.Drehung * Grad);
  const double st = std::sin(A.Neigung * Grad), ct = std::cos(A.Neigung * Grad);
  // Right: (−sin φ, cos φ, 0); up: (−sin θ cos φ, −sin θ sin φ, cos θ).
  return {-sf * p[0] + cf * p[1], -st * cf * p[0] - st * sf * p[1] + ct * p[2]};
}

TOrt Blickrichtung(const TAnsicht& A) {
  // Projizieren gives 1 − 2/2 = 0 in both coordinates here. Unlike the free view's result this is
  // no unit vector; its length is √6.
  if (A.Schraeg) return {2, 1, 1};
  const double Grad = 3.14159265358979323846 / 180;
  const double sf = std::sin(A.Drehung * Grad), cf = std::cos(A.Drehung * Grad);
  const double st = std::sin(A.Neigung * Grad), ct = std::cos(A.Neigung * Grad);
  return {ct * cf, ct * sf, st};
}

std::array<double, 4> Bildumriss(const TSzene& S, const TAnsicht& A) {
  double uMin = INFINITY, uMax = -INFINITY, vMin = INFINITY, vMax = -INFINITY;
  const auto BildDazu = [&](const TBildort& b) {
    // One infinite coordinate would stretch the extent without limit, so such points are left out.
    if (!std::isfinite(b[0]) || !std::isfinite(b[1])) return;
    uMin = std::min(uMin, b[0]);
    uMax = std::max(uMax, b[0]);
    vMin = std::min(vMin, b[1]);
    vMax = std::max(vMax, b[1]);
  };
  const auto Dazu = [&](const TOrt& p) { BildDazu(Projizieren(A, p)); };
  for (int i = 0; i < 3; ++i) {
    TOrt Von{0, 0, 0}, Bis{0, 0, 0};
    Von[i] = S.Achsen[i].Von;
    Bis[i] = S.Achsen[i].Bis;
    Dazu(Von);
    Dazu(Bis);
  }
  for (const TFlaeche& F : S.Flaechen)
    for (const TOrt& e : F.Ecken) Dazu(e);
  for (const TStrecke& s : S.Strecken) {
    Dazu(s.A);
    Dazu(s.B);
  }
  for (const TSzenenpunkt& p : S.Punkte) Dazu(p.Ort);
  // A sphere's picture reaches r·|row| of the linear projection either way.
  for (const TKugelbild& k : S.Kugeln) {
    std::array<double, 2> Zeile{0, 0};
    for (int i = 0; i < 3; ++i) {
      TOrt e{0, 0, 0};
      e[i] = 1;
      const TBildort b = Projizieren(A, e);
      // Sums the squares of each row's coefficients: obliquely 1/4 + 1 = 1.25, so a sphere of
      // radius 2 reaches about 2.24 either way.
      Zeile = {Zeile[0] + b[0] * b[0], Zeile[1] + b[1] * b[1]};
    }
    const TBildort m = Projizieren(A, k.Mitte);
    const double hu = k.Radius * std::sqrt(Zeile[0]), hv = k.Radius * std::sqrt(Zeile[1]);
    BildDazu({m[0] - hu, m[1] - hv});
    BildDazu({m[0] + hu, m[1] + hv});
  }
  // Without a finite point the minimum is still above the maximum; the extent then shrinks to the
  // origin.
  if (!(uMin <= uMax)) uMin = uMax = vMin = vMax = 0;
  return {uMin, uMax, vMin, vMax};
}

TEinpassung Einpassen(const TSzene& S, const TAnsicht& A, double Links, double Oben, double Breite, double Hoehe) {
  const auto [uMin, uMax, vMin, vMax] = Bildumriss(S, A);
  // Room for the labels: 24 pixels, at most a quarter of the side.
  const double Rand = std::min(24.0, std::min(Breite, Hoehe) / 4);
  // Keeps the divisions below finite when the scene has no width or height in the picture.
  const double du = std::max(uMax - uMin, 1e-9), dv = std::max(vMax - vMin, 1e-9);
  TEinpassung E;
  // The tighter direction decides: 400 × 300 pixels with a margin of 24 and an extent of 10 × 6
  // give min(35.2, 42) = 35.2.
  E.Massstab = std::max(std::min((Breite - 2 * Rand) / du, (Hoehe - 2 * Rand) / dv), 1e-12) * A.Zoom;
  E.x0 = Links + Breite / 2 - E.Massstab * (uMin + uMax) / 2;
  // The sign differs from x0 because y runs down; the middle of the extent lands on the
  // rectangle's centre.
  E.y0 = Oben + Hoehe / 2 + E.Massstab * (vMin + vMax) / 2;
  return E;
}

TBildort Pixel(const TEinpassung& E, const TBildort& uv) {
  return {E.x0 + E.Massstab * uv[0], E.y0 - E.Massstab * uv[1]};
}

}  // namespace zentavo::bild
