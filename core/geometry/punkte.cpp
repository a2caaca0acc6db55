#include <cmath>

#include "base/arithmetik.h"
#include "base/rechenstand.h"
#include "geometry/auswertung.h"
#include "geometry/zahltext.h"

void PunktPunkt(TVektor P, TVektor Q) {
  Differenz(P, Q);
  FallZeile("Zwei Punkte");
  AbstandZeile(Betrag(Rechenstand.DiffVektor));
}

void PunktGerade(TVektor P, TVektor A, TVektor u) {
  // |A - P| times the sine of the angle between A - P and u.
  Differenz(A, P);
  const double w = Winkel(Rechenstand.DiffVektor, u);
  const Erweitert s = std::sin(w / Gradfaktor);
  const double Abstand = Ablegen(s * Betrag(Rechenstand.DiffVektor));
  FallZeile("Punkt-Gerade");
  if (Abstand < Toleranz)
    TextZeile("Der Punkt liegt auf der Geraden.");
  else
    AbstandZeile(Abstand);
}

void PunktEbene(TVektor P, TVektor N, double d) {
  const double S = Skalarprodukt(N, P);
  const double Abstand = Ablegen(Teilen(std::fabs(S - static_cast<Erweitert>(d)), Betrag(N)));
  FallZeile("Punkt-Ebene");
  if (Abstand < Toleranz)
    TextZeile("Der Punkt liegt in der Ebene.");
  else
    AbstandZeile(Abstand);
}
