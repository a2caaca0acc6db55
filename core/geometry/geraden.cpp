/*
 * Sorts two lines into identical, parallel, skew or intersecting and logs the matching result. The
 * direction test picks the branch, and the branch only sets flags and values in the shared
 * Rechenstand. The block functions then read these, recomputing the difference and cross product
 * they need.
 */
#include <cmath>

#include "base/arithmetik.h"
#include "base/rechenstand.h"
#include "geometry/auswertung.h"
#include "geometry/logtexte.h"
#include "geometry/zahltext.h"

namespace zentavo::geometry {
using namespace zentavo::base;

namespace {

// Parallel directions: identical when U1 is a multiple of A1 - A2 as well.
void ParallelOderIdentisch(TVektor A1, TVektor U1, TVektor A2) {
  TRechenstand& R = Rechenstand;
  R.Parallel = 1;
  Differenz(A1, A2);
  if (IstVielfaches(R.DiffVektor, U1)) {
    R.Identisch = 1;
    R.Parallel = 0;
  }
}

void ParallelBlock(TVektor A1, TVektor U1, TVektor A2) {
  UrteilZeile(TLage::parallel, SatzGeradenParallel);
  Differenz(A1, A2);
  const double w = Winkel(U1, Rechenstand.DiffVektor);
  // The height of the right triangle whose hypotenuse is the difference of the base points: length
  // 5 at a sine of 3/5 gives 3.
  AbstandZeile(erw::sin(w / Gradfaktor) * Betrag(Rechenstand.DiffVektor));
}

void WindschiefBlock(TVektor A1, TVektor U1, TVektor A2, TVektor U2) {
  UrteilZeile(TLage::windschief, SatzGeradenWindschief);
  Differenz(A1, A2);
  Kreuzprodukt(U1, U2);
  const Erweitert Spat = Skalarprodukt(Rechenstand.KreuzVektor, Rechenstand.DiffVektor);
  // The triple product is a parallelepiped's volume and the cross product's length its base area,
  // so the quotient is the height between the lines.
  AbstandZeile(erw::fabs(Teilen(Spat, Betrag(Rechenstand.KreuzVektor))));
}

void SchnittBlock(TVektor U1, TVektor U2) {
  SchnittpunktZeile(MarkeSchnittpunkt, Rechenstand.Schnittpunkt);
  WinkelZeile(Winkel(U1, U2));
}

}  // namespace

void GeradeGerade(TVektor A1, TVektor U1, TVektor A2, TVektor U2) {
  TRechenstand& R = Rechenstand;
  // GeradenSchnitt and ParallelOderIdentisch do not clear all four flags, so one left from an
  // earlier call would log a second result.
  R.Identisch = R.Parallel = R.Windschief = R.Schnitt = 0;
  FallZeile(FallZweiGeraden);
  if (IstVielfaches(U1, U2))
    ParallelOderIdentisch(A1, U1, A2);
  else
    GeradenSchnitt(A1, U1, A2, U2);

  if (R.Identisch) UrteilZeile(TLage::identisch, SatzGeradenIdentisch);
  if (R.Parallel) ParallelBlock(A1, U1, A2);
  if (R.Windschief) WindschiefBlock(A1, U1, A2, U2);
  if (R.Schnitt) SchnittBlock(U1, U2);
}

void GeradenSchnitt(TVektor A1, TVektor U1, TVektor A2, TVektor U2) {
  TRechenstand& R = Rechenstand;
  // The first coordinate pair (j, k) with a determinant that is not zero.
  int j = 1, k = 2;
  for (R.Zaehler = 1; R.Zaehler <= 3; ++R.Zaehler) {
    j = R.Zaehler;
    k = R.Index1 = Nachfolger(j);
    R.Determinante = Ablegen(static_cast<Erweitert>(U2[j]) * U1[k] - static_cast<Erweitert>(U1[j]) * U2[k]);
    if (R.Determinante != 0) break;
  }
  if (R.Determinante == 0) {
    // Directions too large for the multiple test but exactly proportional.
    ParallelOderIdentisch(A1, U1, A2);
    return;
  }
  const Erweitert dj = static_cast<Erweitert>(A2[j]) - A1[j];
  const Erweitert dk = static_cast<Erweitert>(A2[k]) - A1[k];
  // Cramer's rule for A1 + r·U1 = A2 + s·U2 in coordinates j and k. With U1 = (1, 0, 0), U2 = (0,
  // 1, 0), dj = 2 and dk = -3, the determinant is -1, r = 2 and s = 3.
  R.ParamR = Ablegen((dk * U2[j] - dj * U2[k]) / R.Determinante);
  R.ParamS = Ablegen((dk * U1[j] - dj * U1[k]) / R.Determinante);

  const int m = R.Index2 = Nachfolger(k);
  // The pair (j, k) fixed r and s, so the coordinate m left over decides: the lines meet only if
  // it agrees too.
  const Erweitert Rest =
      static_cast<Erweitert>(R.ParamR) * U1[m] + A1[m] - A2[m] - static_cast<Erweitert>(R.ParamS) * U2[m];
  if (erw::fabs(Rest) < Toleranz) {
    for (int i = 1; i <= 3; ++i) R.Schnittpunkt[i] = Ablegen(static_cast<Erweitert>(R.ParamR) * U1[i] + A1[i]);
    R.Schnitt = 1;
  } else {
    R.Windschief = 1;
  }
}

}  // namespace zentavo::geometry
