/*
 * Measures the distance from a point to another point, a line or a plane, and reports a point
 * nearer than Toleranz as lying on the line or in the plane.
 */
#include <cmath>

#include "base/arithmetik.h"
#include "base/rechenstand.h"
#include "geometry/auswertung.h"
#include "geometry/logtexte.h"
#include "geometry/zahltext.h"

namespace zentavo::geometry {
using namespace zentavo::base;

void PunktPunkt(TVektor P, TVektor Q) {
  Differenz(P, Q);
  FallZeile(FallZweiPunkte);
  AbstandZeile(Betrag(Rechenstand.DiffVektor));
}

void PunktGerade(TVektor P, TVektor A, TVektor u) {
  // |A - P| times the sine of the angle between A - P and u.
  Differenz(A, P);
  const double w = Winkel(Rechenstand.DiffVektor, u);
  // Winkel gives degrees, and dividing by Gradfaktor turns them into the radians that the sine
  // takes.
  const Erweitert s = erw::sin(w / Gradfaktor);
  const double Abstand = Ablegen(s * Betrag(Rechenstand.DiffVektor));
  FallZeile(FallPunktGerade);
  if (Abstand < Toleranz) {
    UrteilZeile(TLage::auf, SatzPunktAufGerade);
  } else {
    AbstandZeile(Abstand);
    UrteilMelden(TLage::ausserhalb);
  }
}

void PunktEbene(TVektor P, TVektor N, double d) {
  const double S = Skalarprodukt(N, P);
  // Dividing by |N| allows normals of any length but zero: N = (0, 0, 2), d = 4 and P = (0, 0, 5)
  // give |10 - 4| / 2 = 3.
  const double Abstand = Ablegen(Teilen(erw::fabs(S - static_cast<Erweitert>(d)), Betrag(N)));
  FallZeile(FallPunktEbene);
  if (Abstand < Toleranz) {
    UrteilZeile(TLage::in, SatzPunktInEbene);
  } else {
    AbstandZeile(Abstand);
    UrteilMelden(TLage::ausserhalb);
  }
}

}  // namespace zentavo::geometry
