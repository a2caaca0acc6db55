/*
 * Classifies the line x = A + r·U against the plane N·x = D, leaving one of three flags set in the
 * shared state, and then writes the log lines for that flag.
 */
#include <cmath>

#include "base/arithmetik.h"
#include "base/rechenstand.h"
#include "geometry/auswertung.h"
#include "geometry/logtexte.h"
#include "geometry/zahltext.h"

namespace zentavo::geometry {
using namespace zentavo::base;

void GeradeEbene(TVektor A, TVektor U, TVektor N, double D) {
  TRechenstand& R = Rechenstand;
  R.Parallel = R.InEbene = R.Schnitt = 0;
  FallZeile(FallGeradeEbene);
  if (std::fabs(Skalarprodukt(N, U)) < Toleranz) {
    R.Parallel = 1;
    if (erw::fabs(Skalarprodukt(N, A) - static_cast<Erweitert>(D)) < Toleranz) {
      R.Parallel = 0;
      R.InEbene = 1;
    }
  } else {
    R.Schnitt = 1;
    // From N·(A + r·U) = D follows r = (D - N·A) / (N·U): D = 5, N·A = 1 and N·U = 2 give r = 2.
    const Erweitert Zaehler = D - static_cast<Erweitert>(Skalarprodukt(N, A));
    R.ParamR = Ablegen(Zaehler / Skalarprodukt(N, U));
    for (int i = 1; i <= 3; ++i) R.Schnittpunkt[i] = Ablegen(static_cast<Erweitert>(R.ParamR) * U[i] + A[i]);
  }

  if (R.Parallel) {
    UrteilZeile(TLage::parallel, SatzGeradeEbeneParallel);
    const Erweitert Abweichung = Skalarprodukt(N, A) - static_cast<Erweitert>(D);
    AbstandZeile(erw::fabs(Teilen(Abweichung, Betrag(N))));
  }
  if (R.InEbene) UrteilZeile(TLage::in, SatzGeradeInEbene);
  if (R.Schnitt) {
    SchnittpunktZeile(MarkeDurchstosspunkt, R.Schnittpunkt);
    // N is perpendicular to the plane, so a line along N, at 0° to it, gives 90°.
    WinkelZeile(90 - static_cast<Erweitert>(Winkel(N, U)));
  }
}

}  // namespace zentavo::geometry
